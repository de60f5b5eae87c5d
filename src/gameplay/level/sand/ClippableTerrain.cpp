#include "gameplay/level/sand/ClippableTerrain.h"

#include "engine/content/Registered.h"

namespace fortsack {

template class Registered<ClippableTerrain>;

} // namespace fortsack
