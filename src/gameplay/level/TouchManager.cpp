/*
 * Instantiates `Registered` for the touch manager, whose members are in its header.
 */
#include "gameplay/level/TouchManager.h"

#include "engine/content/Registered.h"

namespace fortsack {

template class Registered<TouchManager>;

} // namespace fortsack
