/*
 * Runs the tab bar of the home. Opening the screen shows the bar, then hooks up the buttons and
 * opens the default tab; from there each click goes through OpenScreen, which closes the current
 * tab's screen before opening the next. Whether the bar is visible depends on two things that
 * RefreshBar joins: the home wanting it up, and at least two tabs having an active button.
 */
#include "app/home/NavBarScreen.h"

#include "ads/VexaAdManager.h"
#include "app/home/NavBarButton.h"
#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiRect.h"
#include "framework/scene/UiExtensions.h"
#include "framework/ui/DooberScreen.h"
#include "framework/ui/UIFrame.h"

#include <stdexcept>

namespace fortsack {

void NavBarInfo::Describe(Fields& fields) {
    fields.Required("screen", Screen);
    fields.Required("button", Button);
}

// Reads the type from the template's root, so a tab can be matched before its screen has been
// opened. A template without a screen on its root throws.
std::type_index NavBarInfo::ScreenType() const {
    const UIScreenBase* screen = Screen.Root().Find<UIScreenBase>();
    if (!screen)
        throw std::invalid_argument("A tab's screen template has no screen: " + Screen.Path());
    return screen->ScreenType();
}

void NavBarScreen::Describe(Fields& fields) {
    UIScreen<>::Describe(fields);
    fields.Inject(_uiFrame);
    fields.Required("root", _root);
    fields("navBarInfos", _navBarInfos);
    fields("defaultSelected", _defaultSelected);
    fields.Required("unitDooberTarget", _unitDooberTarget);
}

// Both arguments are ignored: whatever the currency, the answer is the one target's position.
std::optional<Vec2> NavBarScreen::GetScreenPosition(const CurrencyData* const&, const Camera*) {
    return RectExtensions::GetScreenPosition(*_unitDooberTarget);
}

void NavBarScreen::ShowNavBar() {
    if (DooberScreen* doobers = _uiFrame->GetScreen<DooberScreen>())
        doobers->RegisterDooberPositionProvider<const CurrencyData*>(this);
    _barShown = true;
    RefreshBar();
    // A bar shown again after being hidden marks the tab that is still current; on the first
    // opening there is none yet.
    if (_currentScreen)
        _currentScreen->Button->SetSelected(true);
}

void NavBarScreen::HideNavBar() {
    if (DooberScreen* doobers = _uiFrame->GetScreen<DooberScreen>())
        doobers->UnregisterDooberPositionProvider<const CurrencyData*>(this);
    // Cleared as well as hiding the root, so that a later RefreshBar from a button's validation
    // cannot bring the bar back.
    _barShown = false;
    _root->SetActive(false);
}

void NavBarScreen::bannerShow() {
    // On "huawei" the bar rises by the banner's own height instead.
    Util::bannerShow(&GetNode().Get<UiRect>(), BannerHeight, 0, 0);
}

void NavBarScreen::bannerClose() {
    Util::bannerClose(&GetNode().Get<UiRect>(), 0, 0);
}

void NavBarScreen::RefreshBar() {
    // With one game mode there is nowhere to go: a bar of a single tab, already chosen, would only be a
    // button that does nothing. A tab whose mode is switched off hides its button.
    int shownTabs = 0;
    for (const NavBarInfo& info : _navBarInfos)
        if (info.Button && info.Button->GetNode().IsActive())
            ++shownTabs;
    // Two active buttons show the bar, one hides it, and none count while the home has the bar
    // down.
    _root->SetActive(_barShown && shownTabs > 1);
}

bool NavBarScreen::IsBarShown() const {
    return _barShown;
}

void NavBarScreen::OnOpened() {
    // The handlers and _currentScreen point at the vector's own elements, so _navBarInfos must not
    // grow, shrink or be reassigned after this.
    for (const NavBarInfo& info : _navBarInfos)
        info.Button->OnClick.Set(this, [this, &info] { OpenScreen(info); });
    if (_navBarInfos.empty())
        return;
    // A chosen default must be one of the tabs, or opening throws; with none chosen, the first tab
    // opens.
    if (NavBarButton* preferred = _defaultSelected) {
        for (const NavBarInfo& info : _navBarInfos)
            if (info.Button.Get() == preferred) {
                OpenScreen(info);
                return;
            }
        throw std::invalid_argument("The bar's default tab is none of its tabs");
    }
    OpenScreen(_navBarInfos.front());
}

void NavBarScreen::OpenScreen(const NavBarInfo& info) {
    // Tabs are compared by address, so info must be an element of _navBarInfos and not a copy.
    if (_currentScreen == &info)
        return;
    if (_currentScreen) {
        _currentScreen->Button->SetSelected(false);
        // The old screen closes first because tabs can share a world: play and survival both close
        // it on leaving and open it on entering, and the reverse order could shut the world just
        // opened.
        _uiFrame->Close(_currentScreen->ScreenType());
    }
    _currentScreen = &info;
    info.Button->SetSelected(true);
    _uiFrame->Open(info.ScreenType());
}

bool NavBarScreen::HasTab(std::type_index type) const {
    for (const NavBarInfo& info : _navBarInfos)
        if (info.ScreenType() == type)
            return true;
    return false;
}

// Throws for an unknown type, so a caller unsure of the tab asks HasTab first.
const NavBarInfo& NavBarScreen::Find(std::type_index type) const {
    for (const NavBarInfo& info : _navBarInfos)
        if (info.ScreenType() == type)
            return info;
    throw std::invalid_argument("The bar has no tab of that screen");
}

template class Registered<NavBarScreen>;

} // namespace fortsack
