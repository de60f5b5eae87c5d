/*
 * Runs one opening of the chest room, from filling the grid to hiding it again. OnOpen sets up the
 * chests, the best reward and the keys; UseAKey then pays for a chest and starts its opening,
 * OpenChest picks and collects its reward, and OnChestOpened decides whether play goes on, the
 * buttons are offered or the room closes. ChestRoomAdapter is looked up afresh at each step and
 * may be absent, in which case the part that needs it is left out.
 */
#include "ads/rewards/ChestRoomView.h"

#include "ads/ChestRoomKeysManager.h"
#include "ads/rewards/ChestRoomAdapter.h"
#include "ads/rewards/ChestRoomChests.h"
#include "ads/rewards/ChestRoomKeys.h"
#include "app/feedback/HapticManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"

#include <algorithm>

namespace fortsack {

template class Registered<ChestRoom::BestRewardArea>;
template class Registered<ChestRoom::ChestRoomView>;

namespace ChestRoom {

void BestRewardArea::Describe(Fields& fields) {
    fields("image", _image);
}

void BestRewardArea::SetUp(std::shared_ptr<Sprite> sprite, const Color& color) {
    if (UiImage* image = _image.Get()) {
        image->SetSprite(std::move(sprite));
        image->SetColor(color);
    }
}

void ChestRoomView::Describe(Fields& fields) {
    fields("chestArea", _chestArea);
    fields("keyArea", _keyArea);
    fields("bestRewardArea", _bestRewardArea);
    fields("audioSource", _audioSource);
    fields("audioClips", _audioClips);
    fields("keysMax", _keysMax);
    fields("chestsMax", _chestsMax);
}

void ChestRoomView::WhenDestroyed() {
    // The delayed close captures this view, so it must not outlive it.
    _close.Kill();
}

void ChestRoomView::OnOpen() {
    _lastChestHasOpened = false;
    if (_chestArea)
        _chestArea->FillGrid(_chestsMax, *this);
    if (_bestRewardArea)
        if (const ChestRoomAdapter* adapter = ChestRoomAdapter::Instance())
            _bestRewardArea->SetUp(adapter->BestReward().Sprite, Color{1, 1, 1, 1});
    FillUpKeys();
}

void ChestRoomView::FillUpKeys() {
    if (_keyArea)
        _keyArea->SetKeys(_keysMax);
}

// The row's key goes first: when none is usable the call ends before a reward is owed or the key
// manager is charged.
void ChestRoomView::UseAKey(Chest& chest) {
    if (!_keyArea || !_keyArea->UseAKey())
        return;
    // Owed and spent in one frame, so that a game stopped now pays this chest at its next start.
    if (ChestRoomAdapter* adapter = ChestRoomAdapter::Instance())
        adapter->OweNextReward();
    ChestRoomKeysManager::SpendKey();
    chest.OpenChest();
}

int ChestRoomView::UsableKeys() const {
    int usable = 0;
    // Empty references and disabled keys add 0, a usable key adds 1.
    if (_keyArea)
        for (const Ref<KeyVisual>& key : _keyArea->Keys())
            usable += key && key->isKeyEnable;
    return usable;
}

void ChestRoomView::OpenChest(Chest& chest) {
    _currentChest = &chest;
    // The content is set before PlayCollect collects the reward. With no next reward the chest
    // keeps the content it had.
    if (ChestRoomAdapter* adapter = ChestRoomAdapter::Instance())
        if (std::optional<ChestRoomAdapter::RewardInfo> reward = adapter->NextReward())
            chest.content = *reward;
    PlayCollect();
}

void ChestRoomView::PlayCollect() {
    if (HapticManager* haptics = HapticManager::instance)
        haptics->Vibrate(HapticTypes::MediumImpact);
    if (ChestRoomAdapter* adapter = ChestRoomAdapter::Instance())
        adapter->CollectReward();
    if (_audioSource && !_audioClips.empty()) {
        const int last = static_cast<int>(_audioClips.size()) - 1;
        // Each further chest plays the next clip, and the last clip repeats once they run out:
        // with three clips, counts 0, 1, 2 and 3 play clips 0, 1, 2 and 2. The count is raised
        // afterwards so that it starts at clip 0.
        _audioSource->PlayOneShot(_audioClips[static_cast<std::size_t>(std::min(keysUsed, last))]);
    }
    ++keysUsed;
}

void ChestRoomView::OnChestOpened() {
    if (_chestArea && _chestArea->IsChestAvailable()) {
        if (_keyArea && _keyArea->IsAKeyAvailable())
            return;
        if (ChestRoomAdapter* adapter = ChestRoomAdapter::Instance())
            adapter->ShowButtons();
        return;
    }
    // Reached only with no chest left; the flag keeps a repeated call from scheduling a second
    // close.
    if (_lastChestHasOpened)
        return;
    _lastChestHasOpened = true;
    _close = Tweens::DelayedCall(
                 CloseDelay,
                 [this] {
                     if (_chestArea)
                         _chestArea->Clean();
                     if (ChestRoomAdapter* adapter = ChestRoomAdapter::Instance())
                         adapter->Hide();
                 },
                 true)
                 .SetTarget(*this);
}

Node* ChestRoomView::Root() const {
    // Null before the first chest is opened and again after DisposeManaged.
    return _currentChest ? &_currentChest->GetNode() : nullptr;
}

void ChestRoomView::DisposeManaged() {
    if (_chestArea) {
        _chestArea->Clean();
        _chestArea->Dispose();
    }
    if (_keyArea)
        _keyArea->Dispose();
    _currentChest = nullptr;
}

} // namespace ChestRoom
} // namespace fortsack
