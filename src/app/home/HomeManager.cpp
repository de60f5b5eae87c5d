/*
 * Opens the navigation bar and the reward screen, then shows or hides the bar as game modes start,
 * end and unlock. `Open` must run before the signals matter, since it both stores the bar and adds
 * the listeners. The level index decides whether the bar is shown at the start and after a mode
 * ends.
 */
#include "app/home/HomeManager.h"

#include "ads/QNAdInnerCore.h"
#include "app/KvPlayerData.h"
#include "app/home/NavBarScreen.h"
#include "engine/content/Registered.h"
#include "framework/ui/DooberScreen.h"
#include "framework/ui/UIFrame.h"

#include <stdexcept>

namespace fortsack {

void HomeManager::Describe(Fields& fields) {
    fields.Inject(_uiFrame);
    fields.Inject(_signalHub);
}

void HomeManager::WhenDestroyed() {
    // The listeners capture this manager, so they are removed before it goes; the hub itself may
    // already be gone.
    if (SignalHub* hub = _signalHub)
        hub->RemoveAllListeners(this);
}

void HomeManager::Open() {
    _navBarScreen = _uiFrame->Open<NavBarScreen>();
    _uiFrame->Open<DooberScreen>();
    _signalHub->Get<GameModeStartSignal>().AddListener(this,
                                                       [this](GameMode mode) { OnGameModeStart(mode); });
    _signalHub->Get<GameModeEndSignal>().AddListener(this, [this](GameMode mode) { OnGameModeEnd(mode); });
    _signalHub->Get<GameModeUnlockedSignal>().AddListener(
        this, [this](GameMode mode) { OnGameModeUnlocked(mode); });
    if (KvPlayerData::levelIndex() < FirstLevelWithBar) {
        if (NavBarScreen* bar = _navBarScreen)
            bar->HideNavBar();
        // Without the bar along the bottom, the first levels carry the banner and the small native ad.
        QNAdInnerCore& ads = QNAdInnerCore::Instance();
        ads.ShowBannerAd();
        ads.ShowMiniNative("");
    }
}

bool HomeManager::IsHomeUp() const {
    const NavBarScreen* bar = _navBarScreen;
    const NavBarInfo* tab = bar ? bar->CurrentScreen() : nullptr;
    // Both the bar and the screen of its current tab must be open; a bar alone doesn't count as
    // the home.
    return tab && _uiFrame->IsOpen<NavBarScreen>() && _uiFrame->IsOpen(tab->ScreenType());
}

void HomeManager::OnGameModeStart(GameMode) {
    if (NavBarScreen* bar = _navBarScreen)
        bar->HideNavBar();
}

void HomeManager::OnGameModeEnd(GameMode) {
    // In the first levels the bar stays hidden after a mode ends, just as `Open` left it.
    if (NavBarScreen* bar = _navBarScreen; bar && KvPlayerData::levelIndex() >= FirstLevelWithBar)
        bar->ShowNavBar();
}

void HomeManager::OnGameModeUnlocked(GameMode mode) {
    switch (mode) {
    case GameMode::Main:
    case GameMode::Raid: return;
    case GameMode::Survival:
        // Unlocking survival shows the bar whatever the level index is.
        if (NavBarScreen* bar = _navBarScreen)
            bar->ShowNavBar();
        return;
    }
    // Reached only by a value that is none of the modes above.
    throw std::out_of_range("mode");
}

template class Registered<HomeManager>;

} // namespace fortsack
