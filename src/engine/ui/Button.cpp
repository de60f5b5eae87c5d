/*
 * Turns pointer events into clicks and keeps the tint and sunken offset of its parts in step with
 * its state. Events and setters change a flag, then one refresh works out the whole look from the
 * flags. A click runs the calls authored in content first, then the code listeners.
 */
#include "engine/ui/Button.h"

#include "engine/content/Registered.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"

namespace fortsack {

template class Registered<Button>;

void Button::Describe(Fields& fields) {
    fields("id", _id);
    fields("interactable", _interactable);
    fields("target", _target);
    fields("normalColor", _normalColor);
    fields("pressedColor", _pressedColor);
    fields("disabledColor", _disabledColor);
    fields("sink", _sink);
    fields("sinkDepth", _sinkDepth);
    fields("onClick", _onClick);
}

void Button::Wake() {
    if (!_target)
        _target = GetNode().Find<UiGraphic>();
    RefreshLook();
}

void Button::WhenDisabled() {
    SetPressed(false);
    RefreshLook();
}

const std::string& Button::Id() const {
    return _id.empty() ? GetNode().name : _id;
}

bool Button::IsInteractable() const {
    if (!_interactable || !IsLive())
        return false;
    // Looks upwards for a group that blocks input, up to and including the nearest node with a
    // Canvas; groups above that have no say.
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        if (const CanvasGroup* group = node->Find<CanvasGroup>();
            group && group->IsEnabled() && !group->interactable)
            return false;
        if (node->Find<Canvas>())
            break;
    }
    return true;
}

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable)
        SetPressed(false);
    RefreshLook();
}

void Button::PointerDown(const PointerEvent&) {
    if (IsInteractable())
        SetPressed(true);
}

// Releases without asking whether the button is interactable, so one blocked during a press
// doesn't stay down.
void Button::PointerUp(const PointerEvent&) {
    SetPressed(false);
}

void Button::PointerClick(const PointerEvent&) {
    if (IsInteractable())
        Click();
}

void Button::Click() {
    for (const Call& call : _onClick)
        call.Run(GetNode());
    clicked();
}

void Button::SetPressed(bool pressed) {
    _pressed = pressed;
    RefreshLook();
}

void Button::RefreshLook() {
    const bool interactable = IsInteractable();
    if (UiGraphic* target = _target)
        target->SetTint(!interactable ? _disabledColor : _pressed ? _pressedColor : _normalColor);
    const bool sink = _pressed && interactable;
    // The shift is relative, so _sunk remembers whether it has been applied and repeated refreshes
    // don't add up. With a depth of 4, a face at y 10 goes to 6 and returns to 10.
    if (UiRect* face = _sink; face && sink != _sunk) {
        face->SetPosition(face->Position() + Vec2(0, sink ? -_sinkDepth : _sinkDepth));
        _sunk = sink;
    }
}

} // namespace fortsack
