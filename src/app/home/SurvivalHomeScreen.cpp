/*
 * Enters survival when the tab opens and leaves it when the tab closes. The static isSurvival flag
 * carries the mode between the two, and the work on the run is skipped when there is no game
 * manager instance.
 */
#include "app/home/SurvivalHomeScreen.h"

#include "app/audio/SoundManager.h"
#include "engine/content/Registered.h"
#include "flow/GameInstaller.h"
#include "flow/KvGameManager.h"
#include "flow/SurvivalScreen.h"
#include "flow/upgrades/UpgradeScreen.h"

namespace fortsack {

void SurvivalHomeScreen::Describe(Fields& fields) {
    UIScreenBase::Describe(fields);
    fields.Inject(_gameManager);
}

void SurvivalHomeScreen::OnOpening() {
    if (Game::GameManager* world = _gameManager)
        world->Open();
    if (!KvGameManager::instance)
        return;
    if (UpgradeScreen* upgrades = UpgradeScreen::view)
        upgrades->Hide();
    // Set before Init, so that the lobby is set up with the mode already on.
    KvGameManager::isSurvival = true;
    SurvivalScreen::Init();
}

void SurvivalHomeScreen::OnClosing() {
    KvGameManager* run = KvGameManager::instance;
    // If survival has already been left by other means, the level is not reset a second time.
    if (run && KvGameManager::isSurvival) {
        // Cleared before ResetLevel, which must run with survival off.
        KvGameManager::isSurvival = false;
        if (SurvivalScreen* lobby = SurvivalScreen::view)
            lobby->Hide();
        SurvivalScreen::ShowIndicators(false);
        // The classic level comes back in place of the survival one.
        run->ResetLevel();
    }
    if (Game::GameManager* world = _gameManager)
        world->Close();
}

template class Registered<SurvivalHomeScreen>;

} // namespace fortsack
