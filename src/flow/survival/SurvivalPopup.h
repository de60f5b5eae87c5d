#pragma once

#include "flow/screens/ViewScript.h"

namespace fortsack {

class Animator;
class Text;

/// The one-time announcement that survival mode is open, in the chain after a classic win.
class SurvivalPopup : public ViewScript {
public:
    static inline Ref<SurvivalPopup> view;
    static constexpr const char* DisplayedKey = "mainSurvivalUnlocked";

    /// The popup was shown once, stored.
    static bool PopupDisplayed();
    static void PopupDisplayed(bool shown);
    /// Survival exists, the classic level has passed its unlock and the popup was never shown.
    static bool Due();

    void Describe(Fields& fields) override;
    void Wake() override;
    void WhenDestroyed() override;
    void Show() override;

    /// Both close it, and the run goes on to the next level.
    void OKButtonTapped();
    void CloseButtonTapped();

private:
    Ref<Text> _label;
    Ref<Animator> _animator;
};

} // namespace fortsack
