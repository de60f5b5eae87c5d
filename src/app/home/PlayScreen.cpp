#include "app/home/PlayScreen.h"

#include "app/KvPlayerData.h"
#include "app/audio/SoundManager.h"
#include "engine/content/Registered.h"
#include "flow/KvGameManager.h"
#include "flow/upgrades/UpgradeScreen.h"

namespace {
/// The level index from which the play tab opens on the upgrade screen.
constexpr int UpgradesFromLevelIndex = 2;
} // namespace

namespace fortsack {

void PlayScreen::OnOpening() {
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayMenuMusic();
    if (KvGameManager* run = KvGameManager::instance) {
        KvGameManager::isSurvival = false;
        // From the third level on the way into a waiting level goes through the upgrade screen.
        if (UpgradeScreen::view && run->state == GameState::mainMenu &&
            KvPlayerData::levelIndex() >= UpgradesFromLevelIndex)
            run->ShowUpgradeScreen();
    }
}

template class Registered<PlayScreen>;

} // namespace fortsack
