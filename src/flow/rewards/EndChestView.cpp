/*
 * Runs the chest screen from the offer to the payout. Show presents the choices, and a tap on
 * either chest ends in Open, which draws the reward at once and pays it after a short delay. A
 * delayed Close then hands control back to the run. The isOpening flag blocks further taps
 * meanwhile, and a failed video clears it so that the player can choose again.
 */
#include "flow/rewards/EndChestView.h"

#include "ads/AdsManager.h"
#include "ads/SkipitDisplay.h"
#include "app/KvPlayerData.h"
#include "engine/animation/Animator.h"
#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "flow/KvGameManager.h"
#include "flow/rewards/EndChestManager.h"
#include "flow/rewards/GemUIAnimator.h"

#include <fmt/format.h>

namespace fortsack {

template class Registered<EndChestView>;

void EndChestView::Describe(Fields& fields) {
    ViewScript::Describe(fields);
    fields("Anim", _anim);
    fields("GreyChestAnim", _greyChestAnim);
    fields("GoldenChestAnim", _goldenChestAnim);
    fields("RewardQuantity", _rewardQuantity);
    fields("skipitDisplay", _skipitDisplay);
    fields("videoObjects", _videoObjects);
    fields("noVideoObjects", _noVideoObjects);
    fields.Inject(_adsManager);
    fields.Action("OnRVClicked", this, &EndChestView::OnRVClicked);
    fields.Action("OnNoThanksClicked", this, &EndChestView::OnNoThanksClicked);
}

void EndChestView::Wake() {
    ViewScript::Wake();
    instance = this;
}

void EndChestView::WhenDestroyed() {
    // The delayed callbacks capture this view, so none may outlive it. A reward already drawn but
    // not yet paid stays stored as owed for EndChestManager::Restore.
    _currentTween.Kill();
    _openTween.Kill();
    _rewardTween.Kill();
}

void EndChestView::Show() {
    ViewScript::Show();
    // The chest is on screen now: the same level-up must not offer it again.
    EndChestManager::ClearLevelUp();
    // Stays hidden until the delayed call in Open, so an amount from an earlier chest doesn't
    // show.
    if (_rewardQuantity)
        _rewardQuantity->GetNode().SetActive(false);
    isOpening = false;
    // Having no ads manager counts as having no video, which leaves the grey chest alone.
    ShowChoices(_adsManager && _adsManager->IsRewardedVideoAvailable(std::string(OfferScenario)));
    if (_anim)
        _anim->Rewind();
    Schedule(ChestsInAfter, [this] {
        if (_anim)
            _anim->Restart();
    });
    if (GemUIAnimator* gems = GemUIAnimator::instance)
        gems->CleanUpLevel();
}

void EndChestView::OnRVClicked() {
    if (isOpening)
        return;
    // Set before the ad calls: if the callback ran at once with a failure, setting the flag
    // afterwards would block both chests.
    isOpening = true;
    if (!_adsManager) {
        OnRVDone(false);
        return;
    }
    auto done = [this](bool success) { OnRVDone(success); };
    if (_adsManager->TryUseSkipit(done, std::string(Scenario), _skipitDisplay.Get()))
        return;
    _adsManager->ShowRewardedVideo(done, std::string(Scenario));
}

void EndChestView::OnRVDone(bool success) {
    if (!success) {
        // Both chests stay on offer: the golden one's button spins while the next video loads.
        isOpening = false;
        return;
    }
    _currentTween.Kill();
    OpenGoldenChest();
    Schedule(CloseAfter, [this] { Close(); });
}

void EndChestView::OnNoThanksClicked() {
    if (isOpening)
        return;
    isOpening = true;
    // Cancels the chests' entrance if it is still pending; otherwise it would restart the
    // animation that is rewound here.
    _currentTween.Kill();
    if (_anim)
        _anim->Rewind();
    _openTween.Kill();
    // Needs its own tween, because Schedule below kills _currentTween and would cancel the
    // opening. The chest opens at 0.5 s, the reward shows at 0.5 + 0.75 = 1.25 s and the screen
    // closes at 2.75 s.
    _openTween = Tweens::DelayedCall(
                     GreyOpensAfter, [this] { OpenGreyChest(); }, true)
                     .SetTarget(*this);
    Schedule(CloseAfter, [this] { Close(); });
}

void EndChestView::OpenGoldenChest() {
    Open(_goldenChestAnim.Get(), true, GoldenGems);
}

void EndChestView::OpenGreyChest() {
    Open(_greyChestAnim.Get(), false, GreyGems);
}

// The gems argument sets just the size of the burst. The text and the coins both use the amount
// drawn by GetReward, which may differ.
void EndChestView::Open(Animator* chest, bool usedRV, int gems) {
    if (chest)
        chest->SetTrigger("ChestOpens");
    const int amount = EndChestManager::GetReward(usedRV);
    if (_rewardQuantity)
        _rewardQuantity->SetText(fmt::format("+{}", amount));
    _rewardTween.Kill();
    _rewardTween = Tweens::DelayedCall(
                       RewardShowsAfter,
                       [this, amount, gems] {
                           if (_rewardQuantity)
                               _rewardQuantity->GetNode().SetActive(true);
                           if (GemUIAnimator* layer = GemUIAnimator::instance)
                               layer->Blast(gems);
                           KvPlayerData::AddCoins(amount);
                           // Clears the debt once the coins are added; left in place, it would
                           // make Restore pay the same reward again at the next start.
                           EndChestManager::Paid();
                       },
                       true)
                       .SetTarget(*this);
}

void EndChestView::Close() {
    _currentTween.Kill();
    Hide();
    if (KvGameManager* run = KvGameManager::instance)
        run->OnEndChestViewDone();
}

void EndChestView::ShowChoices(bool videoReady) {
    for (Node* node : _videoObjects)
        if (node)
            node->SetActive(videoReady);
    for (Node* node : _noVideoObjects)
        if (node)
            node->SetActive(!videoReady);
}

void EndChestView::Schedule(float seconds, std::function<void()> callback) {
    // One slot holds the entrance and the close, so the latest request wins.
    _currentTween.Kill();
    _currentTween = Tweens::DelayedCall(seconds, std::move(callback), true).SetTarget(*this);
}

} // namespace fortsack
