#pragma once

#include "engine/scene/Routine.h"
#include "flow/screens/ViewScript.h"

namespace fortsack {

class AdsManager;
class Animator;
class Button;
class LeaderBoardScript;
class ParticleSystem;
class Text;

/// After a survival win: the soldiers brought home join the run's score, an interstitial plays, the next
/// survival level is prepared and the leaderboard climbs; its next control moves the run on.
class SurvivalLevelCompletedScreen : public ViewScript {
public:
    static inline Ref<SurvivalLevelCompletedScreen> view;
    static constexpr float DefaultDelay = 1.2f;

    void Describe(Fields& fields) override;
    void Wake() override;
    void WhenDestroyed() override;
    void Show() override;
    void Hide() override;

    void NextButtonTapped();
    /// Whether the next control shows, which the run's tap entry asks before it moves on.
    bool TapObjectActive() const;

    float delay = DefaultDelay;
    int fromScore = 0, toScore = 0;

private:
    void DelayedShow();
    void InterstitialDone();
    void SaveCoins();
    void ShowLeaderboard();
    void ShowNextButton();

    Ref<Node> _tapObject;
    Ref<ParticleSystem> _confetti;
    Ref<Text> _levelText;
    Ref<Animator> _ribbon;
    Ref<LeaderBoardScript> _leaderBoard;
    Ref<Text> _collectedGuysText;
    AdsManager* _adsManager = nullptr;
};

/// After a survival loss: a held extra life replays the level, else one revive for a video with a
/// five-second countdown, else the end of the run with its score, the best score and the leaderboard.
class SurvivalGameOverScreen : public ViewScript {
public:
    static inline Ref<SurvivalGameOverScreen> view;
    static constexpr float CountdownSeconds = 5;

    void Describe(Fields& fields) override;
    void Wake() override;
    void WhenDestroyed() override;
    void Show() override;
    void Hide() override;

    void OnReviveClicked();
    void ShowRVResult(bool success);
    void ShowLeaderboard();
    void RestartButtonTapped();

    float lerpValue = 0;
    float reviveClickTime = 0;

private:
    Routine GameOverExtraLife_CR();
    Routine GameOverBoostExtraLife_CR();
    void StopRoutines();
    void DestroyReviveNative();

    Ref<LeaderBoardScript> _leaderboard;
    Ref<Button> _reviveButton, _retryButton;
    Ref<Text> _headingLabel, _troopsLabel, _bestLabel, _countdownLabel;
    Ref<Animator> _ribbonAnim, _reviveAnim;
    AdsManager* _adsManager = nullptr;
    /// The natives this screen has placed and not yet taken away.
    bool _reviveNative = false;
    bool _settingNative = false;
};

} // namespace fortsack
