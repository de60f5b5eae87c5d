#pragma once

#include "engine/tween/Tween.h"
#include "flow/screens/ViewScript.h"

#include <vector>

namespace fortsack {

class AdsManager;
class Animator;
class SkipitDisplay;
class Text;
class TweenAnimation;

/// The screen of a levelled-up end chest: a golden chest opened by a rewarded video and a grey one opened by
/// declining it. Either pays the gem currency, then the run moves on.
class EndChestView final : public ViewScript {
public:
    static constexpr float ChestsInAfter = 0.3f;
    static constexpr float GreyOpensAfter = 0.5f;
    static constexpr float RewardShowsAfter = 0.75f;
    static constexpr float CloseAfter = 2.75f;
    static constexpr int GoldenGems = 25;
    static constexpr int GreyGems = 10;
    static constexpr std::string_view Scenario = "scenario_rv_click_12";
    /// Asked as the chests come in, so that the golden chest is offered only with a video to watch.
    static constexpr std::string_view OfferScenario = "scenario_rv_show_12";

    static inline Ref<EndChestView> instance;

    void Describe(Fields& fields) override;
    void Wake() override;
    void WhenDestroyed() override;
    void Show() override;

    /// The golden chest: offers the video.
    void OnRVClicked();
    /// The video's outcome: opens the golden chest, or lets the player choose again.
    void OnRVDone(bool success);
    /// The grey chest: opens without a video.
    void OnNoThanksClicked();
    void OpenGoldenChest();
    void OpenGreyChest();
    /// Hides the screen and lets the run go on to the next level.
    void Close();

    bool isOpening = false;

private:
    void Open(Animator* chest, bool usedRV, int gems);
    /// Shows the golden chest and its choices with a video ready, and the grey chest alone without one.
    void ShowChoices(bool videoReady);
    /// Calls back after unscaled seconds, replacing the pending call.
    void Schedule(float seconds, std::function<void()> callback);

    Ref<TweenAnimation> _anim;
    Ref<Animator> _greyChestAnim;
    Ref<Animator> _goldenChestAnim;
    Ref<Text> _rewardQuantity;
    Ref<SkipitDisplay> _skipitDisplay;
    std::vector<Ref<Node>> _videoObjects;
    std::vector<Ref<Node>> _noVideoObjects;
    AdsManager* _adsManager = nullptr;
    Tween _currentTween;
    Tween _openTween;
    Tween _rewardTween;
};

} // namespace fortsack
