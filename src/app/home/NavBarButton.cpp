/*
 * Turns two flags, locked and selected, into what the player sees: each setter stores its flag,
 * and UpdateState then pushes both. A press on the inner button is passed on as OnClick.
 */
#include "app/home/NavBarButton.h"

#include "engine/animation/Animator.h"
#include "engine/content/Registered.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace fortsack {

void NavBarButton::Describe(Fields& fields) {
    fields.Required("button", _button);
    fields("animator", _animator);
    fields("lockText", _lockText);
}

void NavBarButton::Wake() {
    _button->clicked.Set(this, [this] { OnClick(); });
}

// The requirement is a level index counted from 0, so 15 reads "LVL 16"; unlocking empties the
// label.
void NavBarButton::SetLocked(bool value, int levelReq) {
    IsLocked = value;
    if (_lockText)
        _lockText->SetText(value ? fmt::format("LVL {}", levelReq + 1) : "");
    UpdateState();
}

void NavBarButton::SetSelected(bool value) {
    IsSelected = value;
    UpdateState();
}

void NavBarButton::UpdateState() {
    _button->SetInteractable(!IsLocked);
    if (Animator* animator = _animator) {
        animator->SetBool(Locked, IsLocked);
        animator->SetBool(Selected, IsSelected);
    }
}

template class Registered<NavBarButton>;

} // namespace fortsack
