/*
 * Offers extra units in two ways, for a video or for gems, and hands the purchase to
 * ClassicScreen. Enabling either control prepares its offer anew: one draws an amount behind a
 * flickering label, the other works out a price and whether the player can pay it. The values
 * stored then are the ones a tap uses, and a tap disables the button.
 */
#include "flow/screens/GoodGuyBoost.h"

#include "app/KvGameGlobals.h"
#include "app/KvPlayerData.h"
#include "app/feedback/HapticManager.h"
#include "engine/content/Registered.h"
#include "engine/math/Random.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/KvGameManager.h"
#include "flow/screens/ClassicScreen.h"

#include <algorithm>

namespace fortsack {

template class Registered<GoodGuyBoost>;
template class Registered<GoodGuyBoostWithGems>;

namespace {

constexpr const char* FlickerRoutine = "Flicker";
/// The remote spread runs from the amount down by these steps and back.
constexpr int SpreadSteps[] = {7, 5, 3, 0, 3, 5, 7};
constexpr int SmallestSpreadTop = 7;

// Needs a non-empty list; WhenEnabled returns early on an empty one, before the flicker can draw.
int Draw(const std::vector<int>& values) {
    return values[static_cast<std::size_t>(Random::Range(0, static_cast<int>(values.size())))];
}

} // namespace

void GoodGuyBoost::Describe(Fields& fields) {
    fields("label", _label);
    fields("button", _button);
    fields.Action("ButtonTapped", this, &GoodGuyBoost::ButtonTapped);
}

// An amount of 10 gives 3, 5, 7, 10, 7, 5, 3, so in an even draw each lower value is twice as
// likely as the top. An amount of 4 is raised to 7, which keeps the smallest value at 0 instead of
// below it.
std::vector<int> GoodGuyBoost::Values() {
    const std::optional<AdditionalUnitsRVSettings> remote = KvGameManager::AdditionalUnitsRvSettings();
    if (!remote || !remote->enabled)
        return KvGameGlobals::goodGuyBoosts;
    const int top = std::max(SmallestSpreadTop, remote->amountOfUnits);
    std::vector<int> values;
    for (const int step : SpreadSteps)
        values.push_back(top - step);
    return values;
}

void GoodGuyBoost::WhenEnabled() {
    std::vector<int> values = Values();
    if (values.empty())
        return;
    StartRoutine(FlickerRoutine, Flicker(std::move(values)));
}

void GoodGuyBoost::ShowValue(int value) {
    if (Text* label = _label)
        label->SetText("+" + std::to_string(value));
}

// The list is taken by value so that it lives in the routine across its waits. The real amount is
// drawn before the first wait, so a tap during the flicker already has it; the numbers flashed
// meanwhile are for show.
Routine GoodGuyBoost::Flicker(std::vector<int> values) {
    boost = Draw(values);
    if (Button* button = _button)
        button->SetInteractable(true);
    for (float shown = 0; shown < FlickerSeconds; shown += FlickerStep) {
        ShowValue(Draw(values));
        if (HapticManager* haptics = HapticManager::instance)
            haptics->Vibrate(HapticTypes::LightImpact);
        co_await WaitSeconds(FlickerStep);
    }
    ShowValue(boost);
}

void GoodGuyBoost::ButtonTapped() {
    ShowValue(boost);
    // Stopping the flicker keeps it from writing another random number over the amount just shown.
    StopRoutine(FlickerRoutine);
    if (ClassicScreen* screen = ClassicScreen::view)
        screen->ShowRV(boost);
    if (Button* button = _button)
        button->SetInteractable(false);
}

void GoodGuyBoostWithGems::Describe(Fields& fields) {
    fields("pulse", _pulse);
    fields("unitAmountText", _unitAmountText);
    fields("costText", _costText);
    fields("button", _button);
    fields.Action("ButtonTapped", this, &GoodGuyBoostWithGems::ButtonTapped);
}

void GoodGuyBoostWithGems::WhenEnabled() {
    const UnitsWithGemsSettings settings =
        KvGameManager::UnitsWithGemsSettings().value_or(UnitsWithGemsSettings{}).Checked();
    _amount = settings.amountOfUnits;
    if (Text* amount = _unitAmountText)
        amount->SetText("+" + std::to_string(_amount));
    // Kept for the tap, so the price charged is the one on the label.
    cost = settings.CostAt(KvPlayerData::levelIndex());
    if (Text* price = _costText)
        price->SetText(std::to_string(cost));
    const bool affordable = KvPlayerData::coins() >= cost;
    if (Button* button = _button)
        button->SetInteractable(affordable);
    if (TweenAnimation* pulse = _pulse) {
        if (affordable)
            pulse->Restart();
        else
            pulse->Rewind();
    }
}

void GoodGuyBoostWithGems::ButtonTapped() {
    // Checked again because the coins may have changed since the button was enabled; this also
    // keeps the subtraction below from going negative.
    if (KvPlayerData::coins() < cost)
        return;
    if (ClassicScreen* screen = ClassicScreen::view)
        screen->SpawnUnits(_amount);
    KvPlayerData::coins(KvPlayerData::coins() - cost);
    if (Button* button = _button)
        button->SetInteractable(false);
}

} // namespace fortsack
