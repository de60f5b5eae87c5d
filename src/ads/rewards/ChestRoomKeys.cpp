/*
 * Keeps the row of keys and tells whether one is left to spend. Each key carries its own usable
 * flag, and the row holds no separate count: it searches the keys from the front whenever it is
 * asked. Filling the row wakes used keys before it makes new ones, and spending a key only dims
 * it, so the same objects serve again.
 */
#include "ads/rewards/ChestRoomKeys.h"

#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"

namespace fortsack {

template class Registered<ChestRoom::KeyVisual>;
template class Registered<ChestRoom::KeyArea>;

namespace ChestRoom {

// KeyVisual

void KeyVisual::Describe(Fields& fields) {
    fields("image", _image);
    fields("keyEnable", _keyEnable);
    fields("keyDisable", _keyDisable);
    fields("disableColor", _disableColor);
    fields("fadeLight", _fadeLight);
}

// Looked up on first use when none was assigned, and again after Dispose has dropped the
// reference.
void KeyVisual::FindImage() {
    if (!_image)
        _image = GetNode().Find<UiImage>();
}

void KeyVisual::Enable() {
    FindImage();
    if (UiImage* image = _image.Get()) {
        image->SetSprite(_keyEnable);
        image->SetColor(Color{1, 1, 1, 1});
    }
    // The flag changes even when the key has no image, so the count of usable keys doesn't depend
    // on the pictures.
    isKeyEnable = true;
    if (_fadeLight)
        _fadeLight->SetEnabled(true);
}

void KeyVisual::Disable() {
    FindImage();
    if (UiImage* image = _image.Get()) {
        image->SetSprite(_keyDisable);
        image->SetColor(_disableColor);
    }
    isKeyEnable = false;
    if (_fadeLight)
        _fadeLight->SetEnabled(false);
}

// Not a mere test: it enables the key when it answers true.
bool KeyVisual::CanBeEnable() {
    if (isKeyEnable)
        return false;
    Enable();
    return true;
}

bool KeyVisual::CanBeDisable() {
    if (!isKeyEnable)
        return false;
    Disable();
    return true;
}

void KeyVisual::Dispose() {
    _image = nullptr;
    _fadeLight = nullptr;
}

// KeyArea

void KeyArea::Describe(Fields& fields) {
    fields("keyPrefab", _keyPrefab);
}

// An empty row asked for 3 makes 3 keys. A row of 3 usable keys asked for 3 stays as it is, and
// zero or less changes nothing.
void KeyArea::SetKeys(int n) {
    for (const Ref<KeyVisual>& key : _keys) {
        if (n <= 0)
            break;
        if (key && !key->isKeyEnable) {
            key->Enable();
            --n;
        }
    }
    // The row grows only by what exceeds its length, so a refill never adds keys beside the usable ones.
    for (int missing = n - static_cast<int>(_keys.size()); missing > 0 && _keyPrefab; --missing)
        if (KeyVisual* key = _keyPrefab.Instantiate(&GetNode()).Find<KeyVisual>()) {
            // Only an instance that has a KeyVisual joins the row.
            _keys.emplace_back(key);
            key->Enable();
        }
}

// Tests the same condition as UseAKey, so a true answer means that the next UseAKey succeeds, as
// long as no key changes in between.
bool KeyArea::IsAKeyAvailable() const {
    for (const Ref<KeyVisual>& key : _keys)
        if (key && key->isKeyEnable)
            return true;
    return false;
}

bool KeyArea::UseAKey() {
    for (const Ref<KeyVisual>& key : _keys)
        if (key && key->isKeyEnable) {
            key->Disable();
            return true;
        }
    return false;
}

// Lets go of references only; the key nodes are not destroyed here.
void KeyArea::Dispose() {
    for (const Ref<KeyVisual>& key : _keys)
        if (key)
            key->Dispose();
    _keys.clear();
}

} // namespace ChestRoom
} // namespace fortsack
