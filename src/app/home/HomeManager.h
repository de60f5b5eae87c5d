#pragma once

#include "engine/scene/Component.h"
#include "framework/signals/Signals.h"

namespace fortsack {

class NavBarScreen;
class SignalHub;
class UIFrame;

/// The hub between the game modes: opens the navigation bar and keeps it out of the way while a mode runs
/// and during the first two levels.
class HomeManager : public Component {
public:
    void Describe(Fields& fields) override;
    void WhenDestroyed() override;

    /// One frame after the home scene was installed.
    void Open();

    void OnGameModeStart(GameMode mode);
    void OnGameModeEnd(GameMode mode);
    void OnGameModeUnlocked(GameMode mode);

    /// The bar shows from this level index on.
    static constexpr int FirstLevelWithBar = 2;

    NavBarScreen* GetNavBarScreen() const { return _navBarScreen; }
    /// The bar is open and so is its tab's screen: the home takes input.
    bool IsHomeUp() const;

private:
    Ref<UIFrame> _uiFrame;
    Ref<SignalHub> _signalHub;
    Ref<NavBarScreen> _navBarScreen;
};

} // namespace fortsack
