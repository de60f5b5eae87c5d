/*
 * Shows the number of held chest-room keys as a row of filled and empty slots, redrawn at each
 * pickup that the key manager announces.
 */
#include "ads/KeyCanvas.h"

#include "ads/ChestRoomKeysManager.h"
#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "framework/scene/SceneUtilities.h"

namespace fortsack {

template class Registered<KeyCanvas>;

void KeyCanvas::Describe(Fields& fields) {
    fields("DisabledKeys", _disabledKeys);
    fields("EnableKeys", _enableKeys);
    fields("Root", _root);
}

void KeyCanvas::Wake() {
    SetActive(_root, false);
    // This call may be the one that finds the manager. Without a manager the overlay stays hidden,
    // as nothing else here shows it.
    if (ChestRoomKeysManager* keys = ChestRoomKeysManager::Instance())
        keys->OnKeyCollected.Add(this, &KeyCanvas::OnKeyCollected);
}

void KeyCanvas::OnKeyCollected() {
    ChestRoomKeysManager* keys = ChestRoomKeysManager::Instance();
    const int held = keys ? keys->CurrentKeys() : 0;
    for (std::size_t i = 0; i < _disabledKeys.size(); ++i) {
        // With 2 keys held and 3 slots, slots 0 and 1 are filled and slot 2 stays empty. Keys
        // beyond the last slot are not drawn.
        const bool filled = static_cast<int>(i) < held;
        SetActive(_disabledKeys[i], !filled);
        // The two lists are authored side by side; a shorter list of filled slots is not read past its end.
        if (i < _enableKeys.size())
            SetActive(_enableKeys[i], filled);
    }
    SetActive(_root, true);
    // The delayed call captures the root itself and not this component.
    Tweens::DelayedCall(
        ShowSeconds, [root = _root] { SetActive(root, false); }, true)
        .SetTarget(*this);
}

} // namespace fortsack
