/*
 * Shows a hand image at the touch point by listening to the touch manager's down, moved and up
 * events; Follow places it, and lifting the finger hides it.
 */
#include "gameplay/level/tutorial/AdHand.h"

#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiRect.h"
#include "gameplay/level/input/TouchManager.h"

namespace fortsack {

template class Registered<AdHand>;

void AdHand::Describe(Fields& fields) {
    fields("input", _input);
    fields.Required("hand", _hand);
}

void AdHand::Wake() {
    if (!_input)
        _input = TouchManager::instance;
    if (TouchManager* input = _input) {
        // Removing first keeps a repeated Wake from subscribing twice.
        input->OnTouchDown.Remove(this);
        input->OnTouchMoved.Remove(this);
        input->OnTouchUp.Remove(this);
        input->OnTouchDown.Add(this, [this] { Follow(); });
        input->OnTouchMoved.Add(this, [this] { Follow(); });
        input->OnTouchUp.Add(this, [this] { _hand->GetNode().SetActive(false); });
    }
    _hand->GetNode().SetActive(false);
}

void AdHand::WhenDestroyed() {
    // The handlers capture `this`, so they must not outlive the component.
    if (TouchManager* input = _input) {
        input->OnTouchDown.Remove(this);
        input->OnTouchMoved.Remove(this);
        input->OnTouchUp.Remove(this);
    }
}

void AdHand::Follow() {
    _hand->GetNode().SetActive(true);
    // The hand's position is its offset from its anchor point inside the parent's rectangle.
    if (const Node* parent = _hand->GetNode().Parent())
        if (const UiRect* area = parent->Find<UiRect>()) {
            const Rect local = area->LocalRect();
            // With a parent rectangle from (-100, -50) sized 200 by 100 and an anchor of (0, 0),
            // the anchor point is (-100, -50); a touch at (10, 20) gives the offset (110, 70).
            const Vec2 anchor = local.min + local.Size() * _hand->AnchorMin();
            _hand->SetPosition(area->PixelToLocal(_input->CurrentPixelPosition) - anchor);
        }
}

} // namespace fortsack
