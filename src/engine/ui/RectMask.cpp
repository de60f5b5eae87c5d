/*
 * Registers RectMask, which adds no members of its own to Component.
 */
#include "engine/ui/RectMask.h"

#include "engine/content/Registered.h"

namespace fortsack {

template class Registered<RectMask>;

} // namespace fortsack
