#include "gameplay/level/sand/DiggableSand.h"

#include "engine/content/Registered.h"

namespace fortsack {

template class Registered<DiggableSand>;

} // namespace fortsack
