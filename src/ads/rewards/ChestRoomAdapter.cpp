/*
 * Runs one opening of the chest room, from drawing its rewards to the close action. Show shuffles
 * the default rewards and one best reward into a list, and the front of that list is what the next
 * opened chest pays. The first few entries can be owed: their key is spent and the chest is still
 * opening, so they are mirrored in a preference. Payment takes the front entry, lowers the owed
 * count and rewrites that preference. A stored record left by a stopped game is paid by
 * PayOwedRewards, which needs no room.
 */
#include "ads/rewards/ChestRoomAdapter.h"

#include "ads/AdsManager.h"
#include "ads/ChestRoomKeysManager.h"
#include "ads/EventString.h"
#include "ads/SkipitDisplay.h"
#include "ads/rewards/ChestRoomChests.h"
#include "ads/rewards/ChestRoomView.h"
#include "app/KvGameGlobals.h"
#include "app/KvPlayerData.h"
#include "engine/content/Records.h"
#include "engine/content/Registered.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "flow/upgrades/UpgradeScreen.h"
#include "framework/scene/SceneUtilities.h"
#include "services/LumoQuib.h"

#include <algorithm>

namespace fortsack {

template class Registered<ChestRoomAdapter>;

void ChestRoomAdapter::RewardInfo::Describe(Fields& fields) {
    fields("Sprite", Sprite);
    fields("Amount", Amount);
    fields("UpgradeKind", UpgradeKind);
}

namespace {
/// The cohort in which the added-units upgrade can be the best reward.
constexpr std::string_view AddedUnitsCohort = "ThirdIncremental";

// The room pays into the classic run's own upgrades, as stored, whatever survival or an admin override
// shows at the moment.
int StoredAttack() {
    return Preferences::GetInt("attack");
}
int StoredDefense() {
    return Preferences::GetInt("defense");
}
int StoredAddedGuys() {
    return Preferences::GetInt("addedGuys");
}

// A reward of a chest that a key opened and that isn't paid yet, as stored.
struct OwedReward {
    int Amount = 0;
    UpgradeEnum UpgradeKind = UpgradeEnum::None;

    // The one description serves both writing and reading the record. The sprite is left out,
    // because paying doesn't need it.
    void Describe(Fields& fields) {
        fields("Amount", Amount);
        fields("UpgradeKind", UpgradeKind);
    }
};

struct OwedRewards {
    std::vector<OwedReward> rewards;

    void Describe(Fields& fields) { fields("rewards", rewards); }
};

// No chest of the room pays more coins than this; a stored amount beyond it was not written by the game.
constexpr int MaxOwedAmount = 100000;

} // namespace

// Until a room has woken, the scene search answers, and its result isn't kept: each such call
// searches again.
ChestRoomAdapter* ChestRoomAdapter::Instance() {
    if (_instance)
        return _instance.Get();
    return Scenes::FindComponent<ChestRoomAdapter>(Search::All);
}

void ChestRoomAdapter::Describe(Fields& fields) {
    fields("canvasGroup", _canvasGroup);
    fields("chestRoomView", _chestRoomView);
    fields("rvButton", _rvButton);
    fields("noThanksButton", _noThanksButton);
    fields("defaultRewards", _defaultRewards);
    fields("defaultBestReward", _defaultBestReward);
    fields("guysUpgradeIcon", _guysUpgradeIcon);
    fields("skipitDisplay", _skipitDisplay);
    fields.Inject(_adsManager);
    fields.Action("OnNoThanksClicked", this, &ChestRoomAdapter::OnNoThanksClicked);
    fields.Action("OnRVClicked", this, &ChestRoomAdapter::OnRVClicked);
}

void ChestRoomAdapter::Wake() {
    // A duplicate leaves before it touches its canvas group or node, so only the room that holds
    // the instance sets itself up here.
    if (!_instance)
        _instance = this;
    else if (_instance.Get() != this) {
        Destroy();
        return;
    }
    if (_canvasGroup) {
        _canvasGroup->alpha = 0;
        _canvasGroup->interactable = false;
    }
    GetNode().SetActive(false);
}

void ChestRoomAdapter::WhenDestroyed() {
    _buttonTweens.Kill();
    _fade.Kill();
    // A duplicate that destroys itself also comes through here, and must not clear the reference
    // to the room that stays.
    if (_instance.Get() == this)
        _instance = nullptr;
}

// The rewards are drawn before the view opens, so the view can already ask for the best reward and
// the next one. A callback still held from an earlier Show is replaced without being run.
void ChestRoomAdapter::Show(std::function<void()> onClose) {
    _callback = std::move(onClose);
    InitRewards();
    GetNode().SetActive(true);
    if (CanvasGroup* group = _canvasGroup.Get()) {
        group->interactable = true;
        // The earlier fade ends first, or two tweens would write the same alpha. The new one
        // starts from the current alpha, not from 0.
        _fade.Kill();
        _fade = Tweens::To<float>([group] { return group->alpha; },
                                  [group](float alpha) { group->alpha = alpha; }, 1, FadeInSeconds)
                    .SetTarget(*group);
    }
    // Both buttons stay off until ShowButtons decides between them.
    SetActive(_rvButton, false);
    SetActive(_noThanksButton, false);
    if (_chestRoomView)
        _chestRoomView->OnOpen();
}

// Payment comes first, while the chests still know which of them await a reward, and the close
// action comes last, when the room is already inactive. A second Hide finds no action left and
// runs none.
void ChestRoomAdapter::Hide() {
    // A chest whose key was spent pays, even if the room closes before its lid is up.
    if (_chestRoomView)
        if (ChestRoom::ChestArea* chests = _chestRoomView->Chests())
            chests->PayOpeningChests();
    _fade.Kill();
    if (_canvasGroup)
        _canvasGroup->alpha = 0;
    GetNode().SetActive(false);
    // The action is taken first: whatever it opens next may show the room again.
    if (std::function<void()> callback = std::exchange(_callback, nullptr))
        callback();
}

void ChestRoomAdapter::ShowButtons() {
    // A decline button still pending from an earlier call is dropped, so the delay counts from
    // this offer.
    _buttonTweens.Kill();
    // The refill is offered only with a video to watch; without one the room can only be left, at once.
    const bool videoReady =
        _adsManager && _adsManager->IsRewardedVideoAvailable(EventString::scenario_rv_show_x(RefillScenario));
    SetActive(_rvButton, videoReady);
    SetActive(_noThanksButton, !videoReady);
    if (!videoReady)
        return;
    // The lambda holds its own reference to the button instead of going through the room.
    _buttonTweens = Tweens::DelayedCall(
                        NoThanksDelay, [button = _noThanksButton] { SetActive(button, true); }, true)
                        .SetTarget(*this);
}

void ChestRoomAdapter::HideButtons() {
    // Without this the delayed call could bring the decline button back after both were hidden.
    _buttonTweens.Kill();
    SetActive(_rvButton, false);
    SetActive(_noThanksButton, false);
}

void ChestRoomAdapter::OnNoThanksClicked() {
    Hide();
}

void ChestRoomAdapter::OnRVClicked() {
    if (!_adsManager)
        return;
    const std::string scenario = EventString::scenario_rv_click_x(RefillScenario);
    // The answer can arrive after the room is gone, so the callback holds a Ref and checks it
    // before use.
    auto done = [self = Ref<ChestRoomAdapter>(this)](bool success) {
        if (self)
            self->OnComplete(success);
    };
    // One callback serves both ways to earn the refill. When the skipit is used, no video is asked
    // for.
    if (_adsManager->TryUseSkipit(done, scenario, _skipitDisplay.Get()))
        return;
    _adsManager->ShowRewardedVideo(done, scenario);
}

void ChestRoomAdapter::OnComplete(bool success) {
    if (!success)
        return;
    HideButtons();
    if (_chestRoomView) {
        // Only the difference is added to the stored keys: with 1 usable key before and 3 after,
        // AddKeys gets 2. Adding the full count would count the remaining key twice.
        const int before = _chestRoomView->UsableKeys();
        _chestRoomView->FillUpKeys();
        // Held as keys until spent, like the ones the room opened with.
        ChestRoomKeysManager::AddKeys(_chestRoomView->UsableKeys() - before);
    }
}

// Answers a copy, which stays valid after PayNextReward has erased the entry.
std::optional<ChestRoomAdapter::RewardInfo> ChestRoomAdapter::NextReward() const {
    if (_rewardsLeft.empty())
        return std::nullopt;
    return _rewardsLeft.front();
}

void ChestRoomAdapter::CollectReward() {
    // The view is told even when nothing was left to pay, so the room can still move on.
    if (!PayNextReward())
        Log::Error("The chest room has no reward left to pay");
    if (_chestRoomView)
        _chestRoomView->OnChestOpened();
}

bool ChestRoomAdapter::PayNextReward() {
    if (_rewardsLeft.empty())
        return false;
    // Copied before the erase, which would leave a reference to the front entry pointing at
    // another reward.
    const RewardInfo reward = _rewardsLeft.front();
    _rewardsLeft.erase(_rewardsLeft.begin());
    Pay(reward);
    // Paid and no longer owed, in the same frame, so that the two are stored together.
    _owed = std::max(0, _owed - 1);
    // The list already starts at the following reward here, so the record holds just the ones
    // still owed. With two chests opening, the first payment takes the count from 2 to 1 and
    // stores one entry.
    StoreOwed();
    return true;
}

// Amount counts for coins only. An upgrade reward raises the stored level by one, whatever its
// amount.
void ChestRoomAdapter::Pay(const RewardInfo& reward) {
    switch (reward.UpgradeKind) {
    case UpgradeEnum::None: KvPlayerData::AddCoins(reward.Amount); break;
    case UpgradeEnum::Attack: KvPlayerData::attack(StoredAttack() + 1); break;
    case UpgradeEnum::Defense: KvPlayerData::defense(StoredDefense() + 1); break;
    case UpgradeEnum::Guys: KvPlayerData::addedGuys(StoredAddedGuys() + 1); break;
    }
}

void ChestRoomAdapter::OweNextReward() {
    // The count never passes the length of the list, which keeps the indexing in StoreOwed in
    // range. With one reward left and one owed, another call leaves it at 1.
    _owed = std::min(_owed + 1, static_cast<int>(_rewardsLeft.size()));
    StoreOwed();
}

void ChestRoomAdapter::StoreOwed() const {
    // No record at all stands for nothing owed, which is what PayOwedRewards tests first.
    if (_owed == 0) {
        Preferences::Delete(OwedKey);
        return;
    }
    OwedRewards owed;
    for (int i = 0; i < _owed; ++i)
        owed.rewards.push_back({_rewardsLeft[static_cast<std::size_t>(i)].Amount,
                                _rewardsLeft[static_cast<std::size_t>(i)].UpgradeKind});
    Preferences::SetString(OwedKey, WriteRecord(owed));
}

void ChestRoomAdapter::PayOwedRewards() {
    if (!Preferences::Has(OwedKey))
        return;
    OwedRewards owed;
    try {
        ReadRecord(Preferences::GetString(OwedKey), OwedKey, owed);
    } catch (const std::exception& error) {
        Log::Error("The chest room's unpaid rewards can't be read and are dropped: {}", error.what());
        // Reading may have filled part of the list before it failed, so none of it is paid.
        owed.rewards.clear();
    }
    for (const OwedReward& reward : owed.rewards) {
        // A stored amount is taken as far as it is sane.
        Pay({nullptr, std::clamp(reward.Amount, 0, MaxOwedAmount), reward.UpgradeKind});
        Log::Info("A chest of the room opened before the game stopped pays now: {} {}", reward.Amount,
                  EnumName(reward.UpgradeKind));
    }
    // Removed also after a failed read, so a broken record is reported once and not at each start.
    Preferences::Delete(OwedKey);
}

// Attack is chosen only while it trails defense, so the two rise in turn: below both caps, levels
// 3 and 4 give attack, then 4 and 4 give defense. Added units come up only once neither of these
// applies, and only in their cohort. None makes InitRewards fall back to the default best reward.
UpgradeEnum ChestRoomAdapter::GetNextUpgradeToUnlock() const {
    const int attack = StoredAttack();
    const int defense = StoredDefense();
    if (attack < KvGameGlobals::upgradeMaxAttack && attack < defense)
        return UpgradeEnum::Attack;
    if (defense < KvGameGlobals::upgradeMaxDefense)
        return UpgradeEnum::Defense;
    if (LumoQuib::GetPlayerCohort() == AddedUnitsCohort &&
        StoredAddedGuys() < KvGameGlobals::upgradeMaxAddedGuys)
        return UpgradeEnum::Guys;
    return UpgradeEnum::None;
}

void ChestRoomAdapter::InitRewards() {
    _owed = 0;
    if (_chestRoomView)
        _chestRoomView->keysUsed = 0;
    const UpgradeEnum best = GetNextUpgradeToUnlock();
    if (best == UpgradeEnum::None) {
        _bestReward = _defaultBestReward;
    } else {
        // The amount of 1 also makes the chest reveal this reward with its big template, the one
        // without an amount above one.
        _bestReward = RewardInfo{nullptr, 1, best};
        const UpgradeScreen* upgrades = UpgradeScreen::view.Get();
        // The picture shows the level the reward leads to, one above the stored one. Without an
        // upgrade screen the sprite stays null and the reward still pays.
        if (best == UpgradeEnum::Defense && upgrades)
            _bestReward.Sprite = upgrades->DefenseSprite(StoredDefense() + 1);
        else if (best == UpgradeEnum::Attack && upgrades)
            _bestReward.Sprite = upgrades->AttackSprite(StoredAttack() + 1);
        else if (best == UpgradeEnum::Guys)
            _bestReward.Sprite = _guysUpgradeIcon;
    }
    // Works on a copy, so the configured defaults keep their order and length for the next
    // opening.
    _rewardsLeft = _defaultRewards;
    _rewardsLeft.push_back(_bestReward);
    // Shuffles from the back: each round swaps the last of the first n entries with one drawn from
    // them, then leaves it in place. A list of one entry needs no round.
    for (int n = static_cast<int>(_rewardsLeft.size()); n >= 2; --n)
        std::swap(_rewardsLeft[Random::Range(0, n)], _rewardsLeft[n - 1]);
}

} // namespace fortsack
