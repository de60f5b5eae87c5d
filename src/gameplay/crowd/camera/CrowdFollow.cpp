#include "gameplay/crowd/camera/CrowdFollow.h"

#include "engine/content/Registered.h"

namespace fortsack {

template class Registered<CrowdFollow>;

} // namespace fortsack
