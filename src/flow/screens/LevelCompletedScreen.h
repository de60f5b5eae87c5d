#pragma once

#include "flow/screens/ViewScript.h"

namespace fortsack {

class Animator;
class Text;

/// The won classic level: after a pause the ribbon and the level's coins, banked into the player's purse,
/// then the next-level control that moves the run on.
class LevelCompletedScreen : public ViewScript {
public:
    static inline Ref<LevelCompletedScreen> view;

    void Describe(Fields& fields) override;
    void Wake() override;
    void Show() override;
    /// Cancels the pending steps of the timeline, except the banking, which still runs.
    void Hide() override;

    /// The player declined the bonus multiplier: the coins are banked as they are.
    void CancelRV();
    /// The bonus video's end.
    void ShowRVResult(bool success);
    void NextButtonTapped();
    /// Reports the next-level click, for the control bound to it.
    void destoryNative();

    /// The next-level control has appeared; only then does a tap move the run on.
    bool TapObjectActive() const;

    /// Seconds before the screen's content shows.
    float delay = 1.2f;
    /// The bonus chosen on the picker; 1 with none.
    float bonusMultiplier = 1;

private:
    void DelayedShow();
    void InterstitialDone();
    void SaveCoins();
    void ShowNextButton();
    /// Moves the player on to the next level, once per shown screen whichever road gets here first.
    void AdvanceLevel();

    Ref<Node> _tapObject;
    Ref<Node> _totalGems;
    Ref<Text> _levelText;
    Ref<Text> _collectedCoinsText;
    Ref<Animator> _ribbon;
    bool _levelAdvanced = false;
    bool _coinsBanked = false;
};

} // namespace fortsack
