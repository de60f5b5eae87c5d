/*
 * Gives the terrain's world position as x and y, dropping z, and answers every clip request with
 * false.
 */
#include "gameplay/level/sand/ClippableTerrain.h"

#include "engine/content/Registered.h"
#include "engine/scene/Node.h"

namespace fortsack {

template class Registered<ClippableTerrain>;

Vec2 ClippableTerrain::GetPosition() const {
    return Vec2(GetNode().Position());
}

bool ClippableTerrain::ExecuteClip(IClip& /*shape*/, int /*fingerId*/) {
    return false;
}

} // namespace fortsack
