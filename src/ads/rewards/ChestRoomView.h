#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace fortsack {

class AudioClip;
class AudioSource;
class Node;
class Sprite;
class UiImage;

namespace ChestRoom {

class Chest;
class ChestArea;
class KeyArea;

/// The picture of the best reward on offer in this opening of the room.
class BestRewardArea : public Component {
public:
    void Describe(Fields& fields) override;
    void SetUp(std::shared_ptr<Sprite> sprite, const Color& color);

private:
    Ref<UiImage> _image;
};

/// The chest room's picture: its grid of chests, its row of keys and the best reward, and what follows each
/// opened chest.
class ChestRoomView : public Component {
public:
    /// How long the room stays once the last chest has opened, in seconds of real time.
    static constexpr float CloseDelay = 1;

    void Describe(Fields& fields) override;
    void WhenDestroyed() override;

    /// Closes every chest, shows the best reward and gives the keys.
    void OnOpen();
    /// Makes `keysMax` keys usable, adding keys only where too few exist.
    void FillUpKeys();
    /// The keys of the row that can still open a chest.
    int UsableKeys() const;
    /// Spends a key on the chest and opens it, when a key is usable.
    void UseAKey(Chest& chest);
    /// The chest's lid is up: picks and pays its reward.
    void OpenChest(Chest& chest);
    /// Offers a refill once keys run out with chests left, or closes the room once every chest is open.
    void OnChestOpened();
    /// The chest being opened.
    Node* Root() const;
    /// Cleans the areas and drops their references.
    void DisposeManaged();

    KeyArea* Keys() const { return _keyArea.Get(); }
    ChestArea* Chests() const { return _chestArea.Get(); }

    /// Chests opened in this opening of the room.
    int keysUsed = 0;

private:
    void PlayCollect();

    Ref<Chest> _currentChest;
    Ref<ChestArea> _chestArea;
    Ref<KeyArea> _keyArea;
    Ref<BestRewardArea> _bestRewardArea;
    Ref<AudioSource> _audioSource;
    std::vector<std::shared_ptr<AudioClip>> _audioClips;
    int _keysMax = 3;
    int _chestsMax = 9;
    bool _lastChestHasOpened = false;
    Tween _close;
};

} // namespace ChestRoom
} // namespace fortsack
