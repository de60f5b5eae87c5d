#pragma once

#include "flow/screens/ViewScript.h"

namespace fortsack {

class AdsManager;
class Animator;
class BonusRVScript;
class LeaderBoardScript;
class ParticleSystem;
class SkipitDisplay;
class Text;

/// The won classic level: after a pause the ribbon and the level's coins with the bonus multiplier's offer,
/// the coins banked into the player's purse, the leaderboard's climb, then the next-level control that
/// moves the run on.
class LevelCompletedScreen : public ViewScript {
public:
    static inline Ref<LevelCompletedScreen> view;

    void Describe(Fields& fields) override;
    void Wake() override;
    void Start() override;
    void Show() override;
    /// Cancels the pending steps of the timeline, except the banking, which still runs.
    void Hide() override;

    /// The picker's watch button: a video for the coins times the multiplier.
    void ShowRV(float multiplier);
    /// The player declined the bonus multiplier: the coins are banked as they are.
    void CancelRV();
    /// The bonus video's end.
    void ShowRVResult(bool success);
    /// Settles the win at once, for a run that leaves the screen before its timeline has: the coins are
    /// banked without a bonus and the level moves on, each only if that hasn't happened yet.
    void SettleWin();
    void NextButtonTapped();
    /// Reports the next-level click, for the control bound to it.
    void destoryNative();

    /// The next-level control has appeared; only then does a tap move the run on.
    bool TapObjectActive() const;

    /// Seconds before the screen's content shows.
    float delay = 1.2f;
    /// The bonus chosen on the picker; 1 with none.
    float bonusMultiplier = 1;
    /// The leaderboard's score before and after this level.
    int fromScore = 0;
    int toScore = 0;
    /// The board ranks troops saved, or else coins ever collected.
    bool isTroopsLeaderBoard = true;

private:
    void DelayedShow();
    void InterstitialDone();
    void SaveCoins();
    void ShowLeaderboard();
    void ShowNextButton();
    /// Moves the player on to the next level, once per shown screen whichever road gets here first.
    void AdvanceLevel();

    Ref<Node> _tapObject;
    Ref<ParticleSystem> _confetti;
    Ref<Node> _restartButton;
    Ref<BonusRVScript> _bonusRV;
    Ref<LeaderBoardScript> _leaderBoard;
    Ref<SkipitDisplay> _skipitDisplay;
    Ref<Text> _collectedGuysText;
    AdsManager* _adsManager = nullptr;
    Ref<Node> _totalGems;
    Ref<Text> _levelText;
    Ref<Text> _collectedCoinsText;
    Ref<Animator> _ribbon;
    /// Where another game's promotion would stand until the leaderboard takes the space.
    Ref<Node> _fakeCP;
    bool _levelAdvanced = false;
    bool _coinsBanked = false;
};

} // namespace fortsack
