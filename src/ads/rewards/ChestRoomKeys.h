#pragma once

#include "engine/content/Template.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace fortsack {

class Sprite;
class UiImage;

namespace ChestRoom {

/// One key of the chest room's row: bright with a glow while usable, dimmed once used.
class KeyVisual : public Component {
public:
    void Describe(Fields& fields) override;

    void Enable();
    void Disable();
    /// Makes a used key usable; false when it already was.
    bool CanBeEnable();
    /// Uses a usable key; false when it was already used.
    bool CanBeDisable();
    /// Drops the image references.
    void Dispose();

    bool isKeyEnable = false;

private:
    void FindImage();

    Ref<UiImage> _image;
    std::shared_ptr<Sprite> _keyEnable;
    std::shared_ptr<Sprite> _keyDisable;
    Color _disableColor{0.35f, 0.38f, 0.45f, 1};
    Ref<UiImage> _fadeLight;
};

/// The row of keys: made on the first opening, refilled by later ones and by the refill video.
class KeyArea : public Component {
public:
    void Describe(Fields& fields) override;

    /// Makes n keys usable: used keys first, in order, then new keys for what is still wanted.
    void SetKeys(int n);
    bool IsAKeyAvailable() const;
    /// Uses the first usable key; false when none is.
    bool UseAKey();
    /// Drops every key's references and forgets the keys.
    void Dispose();

    const std::vector<Ref<KeyVisual>>& Keys() const { return _keys; }

private:
    Template _keyPrefab;
    std::vector<Ref<KeyVisual>> _keys;
};

} // namespace ChestRoom
} // namespace fortsack
