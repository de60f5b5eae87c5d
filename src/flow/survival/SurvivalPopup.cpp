/*
 * Announces once that survival mode is open, then sends the run on its way. `Due` decides whether
 * to show it, `Show` stores that it was shown, and both buttons end in the same step of
 * `KvGameManager`.
 */
#include "flow/survival/SurvivalPopup.h"

#include "app/KvPlayerData.h"
#include "engine/animation/Animator.h"
#include "engine/content/Registered.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "flow/KvGameManager.h"
#include "flow/SurvivalScreen.h"
#include "flow/screens/RunTexts.h"
#include "services/analytics/KvCohorts.h"

namespace fortsack {

template class Registered<SurvivalPopup>;

bool SurvivalPopup::PopupDisplayed() {
    return Preferences::GetInt(DisplayedKey) == 1;
}

void SurvivalPopup::PopupDisplayed(bool shown) {
    Preferences::SetInt(DisplayedKey, shown ? 1 : 0);
}

bool SurvivalPopup::Due() {
    // With an unlock level of 10, a level index of 9 is still too early and 10 is the first that
    // counts.
    return KvCohorts::SurvivalAvailable() &&
           KvPlayerData::levelIndex() > SurvivalScreen::remoteTune.unlocksAtLevel - 1 && !PopupDisplayed();
}

void SurvivalPopup::Describe(Fields& fields) {
    ViewScript::Describe(fields);
    fields("label", _label);
    fields("animator", _animator);
    fields.Action("OKButtonTapped", this, &SurvivalPopup::OKButtonTapped);
    fields.Action("CloseButtonTapped", this, &SurvivalPopup::CloseButtonTapped);
}

void SurvivalPopup::Wake() {
    view = this;
    ViewScript::Wake();
}

void SurvivalPopup::WhenDestroyed() {
    // Another popup may have taken over `view` by now, and its entry must stay.
    if (view.Get() == this)
        view = nullptr;
}

void SurvivalPopup::Show() {
    ViewScript::Show();
    // Stored on showing rather than on closing, so leaving the game with the popup open still
    // counts as having seen it.
    PopupDisplayed(true);
    if (Text* label = _label)
        label->SetText(
            RunText("survival-unlocked", "You have unlocked Survival Mode. How long can you last?"));
    if (Animator* animator = _animator)
        animator->Play("Bounce");
}

void SurvivalPopup::OKButtonTapped() {
    // After the first tap the popup is hidden, so a second one can't move the run on twice.
    if (!active)
        return;
    Hide();
    if (KvGameManager* run = KvGameManager::instance)
        run->OnEndChestViewDone();
}

void SurvivalPopup::CloseButtonTapped() {
    OKButtonTapped();
}

} // namespace fortsack
