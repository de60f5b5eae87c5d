#include "services/AppVersion.h"

namespace fortsack {

std::string_view AppVersion() {
    return FORTSACK_VERSION;
}

} // namespace fortsack
