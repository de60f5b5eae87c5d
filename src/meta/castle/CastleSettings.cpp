/*
 * Binds the castle's switch to the field name "enabled".
 */
#include "meta/castle/CastleSettings.h"

#include "engine/content/Registered.h"

namespace fortsack {

void CastleSettings::Describe(Fields& fields) {
    fields("enabled", enabled);
}

} // namespace fortsack
