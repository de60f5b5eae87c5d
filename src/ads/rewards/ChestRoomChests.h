#pragma once

#include "ads/rewards/ChestRoomAdapter.h"
#include "engine/content/Template.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace fortsack {

class Animator;
class Button;
class Node;
class Text;
class UiImage;

namespace ChestRoom {

class ChestRoomView;

/// A closed chest's look: shown, giggling now and then while it waits, and its opening.
class ChestVisual : public Component {
public:
    static constexpr const char* reset = "Show";
    static constexpr const char* open = "Open";
    static constexpr const char* giggle = "Giggle";

    void Describe(Fields& fields) override;
    void WhenDestroyed() override;

    /// Shows the chest closed and starts its idle giggles, the first one delay + `timeBetweenLoop` later.
    void SetUp(float delay);
    /// Stops the giggles and plays the opening, whose end calls the chest back.
    void Open();
    void Clean();

    bool isAlive = false;

private:
    void Giggle();

    Ref<Animator> _animator;
    float _timeBetweenLoop = 2;
    Tween _loop;
};

/// What a chest held, revealed over it once open: the reward's picture, and its amount when above one.
class ChestHidder : public Component {
public:
    static constexpr const char* open = "Open";

    void Describe(Fields& fields) override;
    void Set(const ChestRoomAdapter::RewardInfo& reward);
    void Open();

private:
    Ref<Animator> _animator;
    Ref<Text> _text;
    Ref<UiImage> _image;
};

/// One chest of the room: a tap spends a key and opens it; its reward shows once the lid is up.
class Chest : public Component {
public:
    void Describe(Fields& fields) override;

    /// Closes the chest, drops what it revealed before and listens to its button again.
    void SetUp(float delay, ChestRoomView& view);
    void OnClick();
    /// Plays the opening; taps no longer reach the chest.
    void OpenChest();
    /// The opening has ended: the reward is picked, paid and revealed.
    void ChestOpened();
    /// Whether a key was spent on the chest and its reward is still to pay.
    bool AwaitsReward() const { return isOpen && !_paid; }
    /// Pays the chest's reward now, for a room that closes while the chest is still opening.
    void PayNow();
    void ShowContent(const ChestRoomAdapter::RewardInfo& reward);
    void Clean();
    void SetUpRewardVisual(const ChestRoomAdapter::RewardInfo& reward) { content = reward; }

    bool isOpen = false;
    /// The reward this chest pays.
    ChestRoomAdapter::RewardInfo content;

private:
    Ref<ChestVisual> _chestVisual;
    Template _chestHidderBig;
    Template _chestHidderText;
    Ref<ChestHidder> _chestHidder;
    Ref<Button> _button;
    Ref<ChestRoomView> _chestRoomView;
    /// The chest's reward has been paid in this opening of the room.
    bool _paid = false;
};

/// Sits on a chest's animated node, where the opening clip's closing event lands.
class ChestAnimationTrigger : public Component {
public:
    void Describe(Fields& fields) override;
    void ChestOpened();

private:
    Ref<Chest> _chest;
};

/// The grid of chests: made on the first opening and reused by later ones.
class ChestArea : public Component {
public:
    /// Seconds between the giggles of neighbouring chests, so they don't move together.
    static constexpr float GiggleStagger = 0.1f;

    void Describe(Fields& fields) override;

    /// Makes the grid hold at least n chests and closes every one.
    void FillGrid(int n, ChestRoomView& view);
    bool IsChestAvailable() const;
    /// Pays every chest that a key opened and whose opening hasn't ended.
    void PayOpeningChests();
    void Clean();
    bool isInitialized() const { return !_chests.empty(); }

    const std::vector<Ref<Chest>>& Chests() const { return _chests; }
    /// Forgets the chests.
    void Dispose() { _chests.clear(); }

private:
    Template _chest;
    Ref<Node> _chestGrid;
    std::vector<Ref<Chest>> _chests;
};

} // namespace ChestRoom
} // namespace fortsack
