#pragma once

#include "framework/ui/UIScreen.h"

namespace fortsack {

class Button;
class UIFrame;

/// Tells the player, once ever, that the heroes have come, and takes them to the heroes' tab.
class HeroesUnlockScreen : public UIScreen<> {
public:
    static constexpr const char* DisplayedKey = "heroes_unlocked";

    void Describe(Fields& fields) override;
    void Wake() override;

    /// Whether the screen was ever shown; stored at once when set.
    static bool WasDisplayed();
    static void WasDisplayed(bool displayed);

    Ref<Button> continueButton;

protected:
    void OnOpened() override;

private:
    void OnContinueClicked();

    Ref<UIFrame> _uiFrame;
};

} // namespace fortsack
