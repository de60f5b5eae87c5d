/*
 * Names a material's fields for `Describe` and holds the shared default.
 */
#include "engine/render/Material.h"

#include "engine/content/Registered.h"

namespace fortsack {

template class Registered<Material>;

void Material::Describe(Fields& fields) {
    fields("color", color);
    fields("emission", emission);
    fields("unlit", unlit);
    fields("transparent", transparent);
    fields("castsShadow", castsShadow);
    fields("receivesShadow", receivesShadow);
}

const Material& Material::Default() {
    // Built on first call; its address then stays the same, and batches are grouped by address.
    static const auto material = std::make_shared<Material>();
    return *material;
}

} // namespace fortsack
