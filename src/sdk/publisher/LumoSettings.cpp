/*
 * Names the fields that the publisher SDK's settings consist of, and loads the asset that holds
 * them.
 */
#include "sdk/publisher/LumoSettings.h"

#include "engine/content/Content.h"
#include "engine/content/Registered.h"

namespace fortsack {

void ProductDescriptor::Describe(Fields& fields) {
    fields("ProductId", ProductId);
}

void LumoSettings::Describe(Fields& fields) {
    fields("Products", Products);
    fields("NoAdsBundleId", NoAdsBundleId);
}

// Asks `Content` at every call and keeps nothing here; the caller shares ownership of what it
// gets.
std::shared_ptr<LumoSettings> LumoSettings::Load() {
    return Content::Load<LumoSettings>("LumoSettings");
}

template class Registered<LumoSettings>;

} // namespace fortsack
