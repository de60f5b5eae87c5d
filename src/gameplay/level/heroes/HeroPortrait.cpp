/*
 * Keeps a hero card in step with its power data and reports taps to whoever listens. `Init` hands
 * over the data, and each later change of state ends in `Refresh`, which redraws the whole card
 * and passes the flags to the animator. The two text helpers at the top also serve the heroes
 * screen.
 */
#include "gameplay/level/heroes/HeroPortrait.h"

#include "engine/animation/Animator.h"
#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "gameplay/level/heroes/MultiImageFill.h"
#include "gameplay/level/powers/MissionData.h"
#include "gameplay/level/powers/PowerData.h"
#include "services/localization/LocalizationManager.h"

#include <fmt/format.h>

namespace fortsack {

// Templates are read at run time, so a malformed one, or one asking for a third value, throws and
// is returned unfilled. Values the template doesn't mention are ignored: "Level {0}" with 3 gives
// "Level 3".
std::string FillTemplate(std::string_view text, int first, int second) {
    try {
        return fmt::format(fmt::runtime(text), first, second);
    } catch (const fmt::format_error&) {
        return std::string(text);
    }
}

std::string HeroLevelText(int level) {
    return FillTemplate(LocalizationManager::GetLocalizedValue("hero-level", "Level {0}"), level);
}

void HeroPortrait::Describe(Fields& fields) {
    fields("heroName", heroName);
    fields("heroPortrait", heroPortrait);
    fields("currentLevel", currentLevel);
    fields("missionProgressionBar", missionProgressionBar);
    fields("missionProgressionText", missionProgressionText);
    fields.Required("activationButton", activationButton);
}

void HeroPortrait::Wake() {
    _animator = GetNode().Find<Animator>();
    // The button is a required field and is used without a check, unlike the optional texts and
    // images.
    activationButton->clicked.Set(this, [this] { OnHeroActivated(*this); });
}

void HeroPortrait::Init(std::shared_ptr<PowerData> data) {
    _powerData = std::move(data);
    _isLocked = _powerData && _powerData->IsLocked();
    Refresh();
}

void HeroPortrait::Refresh() {
    // Without data nothing is drawn, not even the animator's flags. Flags set before `Init` are
    // kept and reach the animator with the refresh that `Init` makes.
    const PowerData* data = _powerData.get();
    if (!data)
        return;
    if (Text* name = heroName)
        name->SetText(data->GetPowerName());
    if (Text* level = currentLevel)
        level->SetText(HeroLevelText(data->CurrentLevel()));
    // Read from the data again on each refresh, so a hero unlocked since the last one gets its
    // enabled portrait without another `Init`.
    _isLocked = data->IsLocked();
    if (UiImage* portrait = heroPortrait)
        portrait->SetSprite(_isLocked ? data->heroSettings.heroPortraitDisabled
                                      : data->heroSettings.heroPortraitEnabled);
    // A hero without an unlock mission leaves the bar and text as they were. Progress reads like
    // "3 / 10".
    if (const MissionData* mission = data->MissionToUnlock()) {
        if (MultiImageFill* bar = missionProgressionBar)
            bar->FillAmount(mission->MissionPercent());
        if (Text* progress = missionProgressionText)
            progress->SetText(fmt::format("{0} / {1}", mission->CurrentValue(), mission->valueToReach));
    }
    if (Animator* animator = _animator) {
        animator->SetBool("IsActive", _isActive);
        animator->SetBool("IsSelected", _isSelected);
        animator->SetBool("IsLocked", _isLocked);
    }
}

void HeroPortrait::IsActive(bool value) {
    _isActive = value;
    Refresh();
}

void HeroPortrait::IsSelected(bool value) {
    _isSelected = value;
    Refresh();
}

void HeroPortrait::IsLocked(bool value) {
    _isLocked = value;
    Refresh();
}

template class Registered<HeroPortrait>;

} // namespace fortsack
