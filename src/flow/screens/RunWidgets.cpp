/*
 * Three small widgets for the run's screens: a button that greys itself out, a hint that fades
 * away, and a player name that can be edited in place. Each finds its parts through references
 * bound in `Describe` and skips the ones that are unset. The hint keeps a single fade going by
 * stopping and starting it under one routine name. The name editor keeps no copy of the name: it
 * reads and writes it through `KvPlayerData`.
 */
#include "flow/screens/RunWidgets.h"

#include "app/KvPlayerData.h"
#include "commons/interpolation/Easing.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiImage.h"

namespace fortsack {

template class Registered<LockedButton>;
template class Registered<ToolTipScript>;
template class Registered<EditNameScript>;

namespace {
constexpr const char* ShowRoutineName = "Show_CR";
} // namespace

void LockedButton::Describe(Fields& fields) {
    fields("label", _label);
    fields("icon", _icon);
    fields("button", _button);
}

void LockedButton::Lock() {
    Button* button = _button;
    if (!button)
        return;
    button->SetInteractable(false);
    if (UiImage* icon = _icon)
        icon->SetColor(button->DisabledColor());
    if (Text* label = _label)
        label->SetColor(button->DisabledColor());
}

void LockedButton::Unlock() {
    Button* button = _button;
    if (!button)
        return;
    button->SetInteractable(true);
    if (UiImage* icon = _icon)
        icon->SetColor(button->NormalColor());
    if (Text* label = _label)
        label->SetColor(button->NormalColor());
}

void ToolTipScript::Describe(Fields& fields) {
    fields("canvasGroup", _canvasGroup);
}

void ToolTipScript::Start() {
    Hide();
}

void ToolTipScript::Hide() {
    StopRoutine(ShowRoutineName);
    if (CanvasGroup* group = _canvasGroup)
        group->alpha = 0;
}

void ToolTipScript::Show() {
    if (!GetNode().IsActiveInHierarchy())
        return;
    // A second `Show` during a fade has to end the first one, or both routines would write the
    // same alpha.
    StopRoutine(ShowRoutineName);
    StartRoutine(ShowRoutineName, ShowRoutine());
}

Routine ToolTipScript::ShowRoutine() {
    // Over full, so that the first moments of the fade still read as fully shown.
    constexpr float Overbright = 2;
    if (CanvasGroup* group = _canvasGroup)
        group->alpha = Overbright;
    co_await WaitSeconds(HoldSeconds);
    // The wait comes first, so each step adds the delta of a frame that has run. `t` can pass 1 on
    // the last step and is capped there, which makes the final alpha exactly 0; halfway, at t =
    // 0.5, it is 0.5.
    for (float t = 0; t <= 1;) {
        co_await WaitEndOfFrame();
        t += Time::Delta() / FadeSeconds;
        if (CanvasGroup* group = _canvasGroup)
            group->alpha = EasingUtility::EaseInOutCubic(1, 0, std::min(t, 1.f));
    }
}

void EditNameScript::Describe(Fields& fields) {
    fields("field", _field);
    fields("userLabel", _userLabel);
    fields.Action("StartEdit", this, &EditNameScript::StartEdit);
    fields.Action("SaveField", this, &EditNameScript::SaveField);
}

void EditNameScript::Start() {
    const std::string name = KvPlayerData::username();
    if (Text* label = _userLabel)
        label->SetText(name);
    if (TextField* field = _field) {
        field->SetText(name);
        field->GetNode().SetActive(false);
    }
}

void EditNameScript::StartEdit() {
    if (TextField* field = _field) {
        field->GetNode().SetActive(true);
        // The keyboard comes up with the field, ready for the name.
        field->Focus();
    }
}

void EditNameScript::SaveField() {
    TextField* field = _field;
    if (!field)
        return;
    KvPlayerData::username(field->GetText());
    field->GetNode().SetActive(false);
    // The label takes the name back from `KvPlayerData` rather than from the field, so it shows
    // what was kept.
    if (Text* label = _userLabel)
        label->SetText(KvPlayerData::username());
}

} // namespace fortsack
