/*
 * The version is whatever FORTSACK_VERSION stands for at build time; the identifier is written
 * here.
 */
#include "services/AppVersion.h"

namespace fortsack {

std::string_view AppVersion() {
    return FORTSACK_VERSION;
}

std::string_view AppIdentifier() {
    return "com.orvel.brightmoor";
}

} // namespace fortsack
