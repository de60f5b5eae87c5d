#include "app/home/PlayScreen.h"

#include "app/KvPlayerData.h"
#include "app/audio/SoundManager.h"
#include "engine/content/Registered.h"
#include "flow/GameInstaller.h"
#include "flow/KvGameManager.h"
#include "flow/screens/ClassicScreen.h"
#include "flow/upgrades/UpgradeScreen.h"

namespace {
/// The level index from which the play tab opens on the upgrade screen.
constexpr int UpgradesFromLevelIndex = 2;
} // namespace

namespace fortsack {

void PlayScreen::Describe(Fields& fields) {
    UIScreenBase::Describe(fields);
    fields.Inject(_gameManager);
}

void PlayScreen::OnOpening() {
    if (Game::GameManager* world = _gameManager)
        world->Open();
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayMenuMusic();
    KvGameManager* run = KvGameManager::instance;
    if (!run)
        return;
    KvGameManager::isSurvival = false;
    // Only a level that waits to start changes screens: a run in play keeps its own. A level left waiting
    // on the upgrade screen for another tab gets that screen back, which closing this tab hid.
    if (run->state == GameState::upgrade) {
        if (UpgradeScreen::view)
            run->ShowUpgradeScreen();
        return;
    }
    if (run->state != GameState::mainMenu)
        return;
    if (KvPlayerData::levelIndex() >= UpgradesFromLevelIndex) {
        // From the third level on, the way into a waiting level goes through the upgrade screen.
        if (UpgradeScreen::view)
            run->ShowUpgradeScreen();
        return;
    }
    if (UpgradeScreen* upgrades = UpgradeScreen::view)
        upgrades->Hide();
    if (ClassicScreen* start = ClassicScreen::view)
        start->Show();
}

void PlayScreen::OnClosing() {
    if (Game::GameManager* world = _gameManager)
        world->Close();
    if (KvGameManager::instance) {
        if (UpgradeScreen* upgrades = UpgradeScreen::view)
            upgrades->Hide();
        if (ClassicScreen* start = ClassicScreen::view)
            start->Hide();
    }
}

template class Registered<PlayScreen>;

} // namespace fortsack
