/*
 * Binds a theme's colours and bush mesh to their content field names.
 */
#include "gameplay/level/sections/Theme.h"

#include "engine/content/Registered.h"
#include "engine/render/Mesh.h"

namespace fortsack {

void Theme::Describe(Fields& fields) {
    fields.Required("grassTop", _grassTop);
    fields.Required("grassEdge", _grassEdge);
    fields.Required("bush", _bush);
    // The one optional field, since a theme may go without bushes.
    fields("bushTexture", _bushTexture);
    fields.Required("floor", _floor);
    fields.Required("floorBackground", _floorBackground);
    fields.Required("wall", _wall);
}

template class Registered<Theme>;

} // namespace fortsack
