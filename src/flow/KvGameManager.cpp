#include "flow/KvGameManager.h"

namespace fortsack {

void KvGameManager::RestartButtonTapped(std::string_view /*interstitialScenario*/) {
    // Levels are not built yet, so there is nothing to build again.
}

} // namespace fortsack
