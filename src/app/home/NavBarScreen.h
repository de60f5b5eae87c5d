#pragma once

#include "engine/content/Template.h"
#include "framework/ui/Doobers.h"
#include "framework/ui/UIScreen.h"

#include <typeindex>
#include <vector>

namespace fortsack {

class CurrencyData;
class NavBarButton;
class UIFrame;
class UiRect;

/// One tab of the bar: the screen it opens and its button.
struct NavBarInfo {
    Template Screen;
    Ref<NavBarButton> Button;

    void Describe(Fields& fields);
    /// The type of the tab's screen, by which the UI frame opens it.
    std::type_index ScreenType() const;
};

/// The home's bottom navigation bar: one button per tab, one tab open at a time. Each tab is a screen of
/// the UI frame that brings its game mode to the front when it opens.
class NavBarScreen : public UIScreen<>, public IDooberPositionProviderOf<const CurrencyData*> {
public:
    void Describe(Fields& fields) override;

    /// Rewards of any currency fly to the bar while it shows.
    std::optional<Vec2> GetScreenPosition(const CurrencyData* const& currency, const Camera* camera) override;
    int DooberProviderPriority() const override { return -1; }
    using IDooberPositionProviderOf<const CurrencyData*>::GetScreenPosition;

    void ShowNavBar();
    void HideNavBar();
    /// Closes the open tab's screen and opens this one's; the open tab again does nothing.
    void OpenScreen(const NavBarInfo& info);
    /// Opens the tab whose screen is of type T. Throws when the bar has none.
    template <class T>
    void Open() {
        OpenScreen(Find(typeid(T)));
    }
    /// Whether the bar has a tab whose screen is of this type.
    bool HasTab(std::type_index type) const;
    const NavBarInfo& Find(std::type_index type) const;

    /// Lifts the bar above a banner along the bottom, and lets it down again.
    void bannerShow();
    void bannerClose();
    /// Canvas units that the bar rises for a banner.
    static constexpr float BannerHeight = 89;

    /// Shows the bar while the home has it up and more than one tab's button shows.
    void RefreshBar();
    /// Whether the home has the bar up; a bar of a single tab stays out of sight even then.
    bool IsBarShown() const;
    const NavBarInfo* CurrentScreen() const { return _currentScreen; }

protected:
    void OnOpening() override { ShowNavBar(); }
    void OnOpened() override;
    void OnClosing() override { HideNavBar(); }

private:
    Ref<UIFrame> _uiFrame;
    Ref<Node> _root;
    std::vector<NavBarInfo> _navBarInfos;
    bool _barShown = false;
    Ref<NavBarButton> _defaultSelected;
    Ref<UiRect> _unitDooberTarget;
    const NavBarInfo* _currentScreen = nullptr;
};

} // namespace fortsack
