#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace fortsack {

class AdsManager;
class CanvasGroup;
class Node;
class SkipitDisplay;
class Sprite;

namespace ChestRoom {
class ChestRoomView;
}

/// What a chest-room reward gives: coins, or one level of an upgrade.
enum class UpgradeEnum { None = 0, Attack = 1, Defense = 2, Guys = 3 };
BOOST_DESCRIBE_ENUM(UpgradeEnum, None, Attack, Defense, Guys)

/// A reward's picture.
using RewardSprite = std::shared_ptr<Sprite>;

/// The chest room, opened after a won level with enough keys: its rewards, the key-refill video and the
/// decline button. `ChestRoomView` draws the chests and the keys.
class ChestRoomAdapter : public Component {
public:
    /// One reward of the room: coins (`Amount` of them) or one level of the upgrade it names.
    struct RewardInfo {
        RewardSprite Sprite;
        int Amount = 0;
        UpgradeEnum UpgradeKind = UpgradeEnum::None;

        void Describe(Fields& fields);
    };

    /// How long the decline button waits after the refill offer shows, in seconds of real time.
    static constexpr float NoThanksDelay = 3;
    /// How long the room takes to fade in, in seconds.
    static constexpr float FadeInSeconds = 0.5f;
    /// The video scenario of the key refill.
    static constexpr int RefillScenario = 6;

    /// The room: the one set, else the first found in the loaded scenes.
    static ChestRoomAdapter* Instance();

    void Describe(Fields& fields) override;
    /// A second room removes itself; the first hides until shown.
    void Wake() override;
    void WhenDestroyed() override;

    /// Draws this opening's rewards and opens the room; onClose runs when it closes.
    void Show(std::function<void()> onClose);
    /// Closes the room and runs the close action.
    void Hide();
    /// Offers the key refill, and the decline button a moment later.
    void ShowButtons();
    void HideButtons();
    void OnNoThanksClicked();
    /// Asks for the refill video; the keys come back once it is earned.
    void OnRVClicked();
    void OnComplete(bool success);

    /// The preference that holds the rewards of chests opened and not yet paid, so that a game stopped in
    /// the room pays them at its next start.
    static constexpr std::string_view OwedKey = "Lumo_ChestRoom_Owed";

    /// The reward the next opened chest pays, if any is left.
    std::optional<RewardInfo> NextReward() const;
    /// A key has opened one more chest: its reward is owed from now on, stored until it is paid.
    void OweNextReward();
    /// Pays what a stopped game left owed, and forgets it.
    static void PayOwedRewards();
    /// Pays the next reward, drops it and lets the view decide what follows.
    void CollectReward();
    /// Pays the next reward and drops it; false when none is left.
    bool PayNextReward();
    /// Gives one reward: coins, or a level of an upgrade.
    static void Pay(const RewardInfo& reward);
    /// The upgrade that the best reward gives, from the stored classic upgrade levels.
    UpgradeEnum GetNextUpgradeToUnlock() const;
    const RewardInfo& BestReward() const { return _bestReward; }
    /// The rewards still to pay, next first.
    const std::vector<RewardInfo>& RewardsLeft() const { return _rewardsLeft; }

private:
    /// Stores the rewards of the chests opened and not yet paid.
    void StoreOwed() const;
    void InitRewards();

    Ref<CanvasGroup> _canvasGroup;
    Ref<ChestRoom::ChestRoomView> _chestRoomView;
    Ref<Node> _rvButton;
    Ref<Node> _noThanksButton;
    std::vector<RewardInfo> _defaultRewards;
    // The first of `_rewardsLeft` that keys have opened and that are not paid yet.
    int _owed = 0;
    RewardInfo _defaultBestReward;
    RewardSprite _guysUpgradeIcon;
    Ref<SkipitDisplay> _skipitDisplay;
    Ref<AdsManager> _adsManager;

    Tween _buttonTweens;
    Tween _fade;
    std::function<void()> _callback;
    RewardInfo _bestReward;
    std::vector<RewardInfo> _rewardsLeft;

    static inline Ref<ChestRoomAdapter> _instance;
};

} // namespace fortsack
