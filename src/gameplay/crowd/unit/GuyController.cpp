/*
 * Registers the unit's component type with the engine's content system.
 */
#include "gameplay/crowd/unit/GuyController.h"

#include "engine/content/Registered.h"

namespace fortsack {

template class Registered<GuyController>;

} // namespace fortsack
