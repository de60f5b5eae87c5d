/*
 * Drives the chests from the tap to the revealed reward. A tap checks for a key, marks the chest
 * open and hands it to the room view; the end of the opening clip comes back through the animation
 * trigger and settles the payment. Between those two moments the chest awaits its reward, and a
 * closing room can pay it early instead. The open and paid flags together make sure that only one
 * of the two paths pays. Chests are reused, so their set-up must undo everything the last opening
 * left behind.
 */
#include "ads/rewards/ChestRoomChests.h"

#include "ads/rewards/ChestRoomKeys.h"
#include "ads/rewards/ChestRoomView.h"
#include "engine/animation/Animator.h"
#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

#include <string>

namespace fortsack {

template class Registered<ChestRoom::ChestVisual>;
template class Registered<ChestRoom::ChestHidder>;
template class Registered<ChestRoom::Chest>;
template class Registered<ChestRoom::ChestAnimationTrigger>;
template class Registered<ChestRoom::ChestArea>;

namespace ChestRoom {

// ChestVisual

void ChestVisual::Describe(Fields& fields) {
    fields("animator", _animator);
    fields("timeBetweenLoop", _timeBetweenLoop);
}

void ChestVisual::WhenDestroyed() {
    // The pending call holds a bare pointer to this object, so it must not outlive it.
    _loop.Kill();
}

void ChestVisual::SetUp(float delay) {
    if (Animator* animator = _animator.Get()) {
        // Triggers left over from the last opening are cleared first, so that they can't fire
        // after the chest is shown closed.
        animator->ResetTrigger(giggle);
        animator->ResetTrigger(open);
        animator->SetTrigger(reset);
    }
    // A reused chest drops the loop of its last opening before starting its own.
    _loop.Kill();
    isAlive = true;
    // With the default loop time of 2, the third chest of the grid gets a delay of 0.2 and first
    // giggles after 2.2 seconds.
    _loop = Tweens::DelayedCall(
                delay + _timeBetweenLoop, [this] { Giggle(); }, true)
                .SetTarget(*this);
}

void ChestVisual::Giggle() {
    if (!isAlive || !_animator)
        return;
    _animator->SetTrigger(giggle);
    // Each giggle schedules the next one, so the loop ends by itself once the chest is no longer
    // alive or has no animator.
    _loop = Tweens::DelayedCall(
                _timeBetweenLoop, [this] { Giggle(); }, true)
                .SetTarget(*this);
}

void ChestVisual::Open() {
    isAlive = false;
    _loop.Kill();
    if (_animator)
        _animator->SetTrigger(open);
}

void ChestVisual::Clean() {
    isAlive = false;
    _loop.Kill();
}

// ChestHidder

void ChestHidder::Describe(Fields& fields) {
    fields("animator", _animator);
    fields("text", _text);
    fields("image", _image);
}

void ChestHidder::Set(const ChestRoomAdapter::RewardInfo& reward) {
    if (_image) {
        _image->SetSprite(reward.Sprite);
        // White shows the sprite in its own colours, whatever tint the image had.
        _image->SetColor(Color{1, 1, 1, 1});
    }
    if (_text)
        _text->SetText(std::to_string(reward.Amount));
}

void ChestHidder::Open() {
    if (_animator)
        _animator->SetTrigger(open);
}

// Chest

void Chest::Describe(Fields& fields) {
    fields("chestVisual", _chestVisual);
    fields("chestHidderBig", _chestHidderBig);
    fields("chestHidderText", _chestHidderText);
    fields("button", _button);
    fields("chestRoomView", _chestRoomView);
}

void Chest::SetUp(float delay, ChestRoomView& view) {
    if (!_chestRoomView)
        _chestRoomView = &view;
    if (!_button)
        _button = GetNode().Find<Button>();
    if (Button* button = _button.Get()) {
        // Set-up runs again for each opening of the room. Clearing first keeps a single handler on
        // the button, and also drops handlers that others have added.
        button->clicked.Clear();
        button->clicked.Add(this, &Chest::OnClick);
    }
    // The reveal of the last opening goes with it.
    if (ChestHidder* old = _chestHidder.Get())
        old->GetNode().Destroy();
    _chestHidder = nullptr;
    if (_chestVisual)
        _chestVisual->SetUp(delay);
    // The two flags are reset together: clearing only the paid one would make an open chest await
    // a second reward.
    isOpen = false;
    _paid = false;
}

void Chest::OnClick() {
    if (isOpen || !_chestRoomView)
        return;
    const KeyArea* keys = _chestRoomView->Keys();
    if (!keys || !keys->IsAKeyAvailable())
        return;
    // Set before the view is called, so a further tap is ignored and the chest already counts as
    // taken while it opens.
    isOpen = true;
    _chestRoomView->UseAKey(*this);
}

void Chest::OpenChest() {
    if (_button)
        _button->clicked.Remove(this);
    if (_chestVisual)
        _chestVisual->Open();
}

void Chest::ChestOpened() {
    // Paid once, also when the room paid it early on closing and the clip's event comes after.
    if (!AwaitsReward())
        return;
    // Marked before the view is called, so a call that comes back here during the payment can't
    // pay again.
    _paid = true;
    if (_chestRoomView)
        _chestRoomView->OpenChest(*this);
    // Shows whatever content holds once the view has returned, so the reward must have been put
    // there by then.
    ShowContent(content);
}

void Chest::PayNow() {
    if (!AwaitsReward())
        return;
    _paid = true;
    // Goes to PayNextReward rather than CollectReward, so the view isn't asked what follows while
    // the room is closing. Nothing is revealed either.
    if (ChestRoomAdapter* adapter = ChestRoomAdapter::Instance())
        if (std::optional<ChestRoomAdapter::RewardInfo> reward = adapter->NextReward()) {
            content = *reward;
            adapter->PayNextReward();
        }
}

void Chest::ShowContent(const ChestRoomAdapter::RewardInfo& reward) {
    // An amount of 50 uses the template with text; an amount of 1, as every upgrade drawn as the
    // best reward has, uses the big one.
    const Template& reveal = reward.Amount > 1 ? _chestHidderText : _chestHidderBig;
    if (!reveal)
        return;
    // At most one reveal exists per chest; the old node goes before its reference is overwritten.
    if (ChestHidder* old = _chestHidder.Get())
        old->GetNode().Destroy();
    _chestHidder = reveal.Instantiate(&GetNode()).Find<ChestHidder>();
    if (ChestHidder* hidder = _chestHidder.Get()) {
        hidder->Set(reward);
        hidder->Open();
    }
}

void Chest::Clean() {
    if (_chestVisual)
        _chestVisual->Clean();
}

// ChestAnimationTrigger

void ChestAnimationTrigger::Describe(Fields& fields) {
    fields("chest", _chest);
    fields.Action("ChestOpened", this, &ChestAnimationTrigger::ChestOpened);
}

void ChestAnimationTrigger::ChestOpened() {
    if (_chest)
        _chest->ChestOpened();
}

// ChestArea

void ChestArea::Describe(Fields& fields) {
    fields("chest", _chest);
    fields("chestGrid", _chestGrid);
}

// Only the shortfall is made: a grid of 6 asked for 9 adds 3, and one asked for 4 keeps its 6.
// Every chest is then set up, old and new, with its index deciding the giggle delay.
void ChestArea::FillGrid(int n, ChestRoomView& view) {
    Node* grid = _chestGrid ? _chestGrid.Get() : &GetNode();
    for (int i = static_cast<int>(_chests.size()); i < n && _chest; ++i)
        if (Chest* chest = _chest.Instantiate(grid).Find<Chest>())
            _chests.emplace_back(chest);
    for (std::size_t i = 0; i < _chests.size(); ++i)
        if (Chest* chest = _chests[i].Get())
            chest->SetUp(GiggleStagger * static_cast<float>(i), view);
}

// A chest counts as taken from the tap on, not from the end of its opening.
bool ChestArea::IsChestAvailable() const {
    for (const Ref<Chest>& chest : _chests)
        if (chest && !chest->isOpen)
            return true;
    return false;
}

// PayNow passes over chests that are closed or already paid. The others take the front rewards in
// grid order, not in the order they were tapped.
void ChestArea::PayOpeningChests() {
    for (const Ref<Chest>& chest : _chests)
        if (chest)
            chest->PayNow();
}

void ChestArea::Clean() {
    for (const Ref<Chest>& chest : _chests)
        if (chest)
            chest->Clean();
}

} // namespace ChestRoom
} // namespace fortsack
