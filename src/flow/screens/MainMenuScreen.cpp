/*
 * Shows the main menu and decides whether its city and survival buttons are locked. The decision
 * joins the player's level index, compared with remotely tuned thresholds, and a stored flag per
 * mode, which Wake loads from the preferences. Show fills in the hints and then sets the two
 * buttons; for a city reached but not yet opened it also schedules UnlockCity, which plays the
 * burst and stores the flag. The tool taps use the same thresholds, so a hint appears only while
 * the level is too low. Show and Hide also switch the flying gems off and on as a pair.
 */
#include "flow/screens/MainMenuScreen.h"

#include "app/KvPlayerData.h"
#include "engine/content/Registered.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "flow/AdminSettingsView.h"
#include "flow/KvGameManager.h"
#include "flow/SurvivalScreen.h"
#include "flow/rewards/GemUIAnimator.h"
#include "flow/screens/RunTexts.h"
#include "flow/screens/RunWidgets.h"
#include "framework/ui/StarParty.h"
#include "meta/city/CityManager.h"
#include "services/LumoQuib.h"
#include "services/analytics/KvCohorts.h"

namespace fortsack {

template class Registered<MainMenuScreen>;

namespace {

constexpr const char* UnlockCityCall = "UnlockCity";

/// The hint's text, in capitals as the hints are set; only Latin letters change case.
std::string UnlockHint(int level) {
    std::string text = RunText("tool-unlock-level", "Unlocks after Level {0}", level);
    // In UTF-8 the bytes of other scripts lie outside a to z, so going byte by byte leaves them
    // whole.
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

void SetActive(Component* component, bool on) {
    if (component)
        component->GetNode().SetActive(on);
}

// False when no admin screen exists.
bool SelfPlaying() {
    const AdminSettingsView* admin = AdminSettingsView::view;
    return admin && admin->selfPlayingButton.changed;
}

} // namespace

void MainMenuScreen::Describe(Fields& fields) {
    ViewScript::Describe(fields);
    fields("survivalButton", _survivalButton);
    fields("cityButton", _cityButton);
    fields("survivalTool", _survivalTool);
    fields("cityTool", _cityTool);
    fields("cityParty", _cityParty);
    fields("survivalParty", _survivalParty);
    fields("survivalToolLabel", _survivalToolLabel);
    fields("cityToolLabel", _cityToolLabel);
    fields.Action("ClassicButtonTapped", this, &MainMenuScreen::ClassicButtonTapped);
    fields.Action("SettingsButtonTapped", this, &MainMenuScreen::SettingsButtonTapped);
    fields.Action("SurvivalToolTapped", this, &MainMenuScreen::SurvivalToolTapped);
    fields.Action("CityToolTapped", this, &MainMenuScreen::CityToolTapped);
}

void MainMenuScreen::Wake() {
    view = this;
    ViewScript::Wake();
    // Only a stored 1 counts as open.
    cityUnlocked = Preferences::GetInt(CityUnlockedKey) == 1;
    survivalUnlocked = Preferences::GetInt(SurvivalUnlockedKey) == 1;
}

void MainMenuScreen::Show() {
    if (Text* label = _survivalToolLabel)
        label->SetText(UnlockHint(SurvivalScreen::remoteTune.unlocksAtLevel));
    if (Text* label = _cityToolLabel)
        label->SetText(UnlockHint(CityManager::remoteTune.unlocksAfterLevel));
    if (ToolTipScript* tool = _survivalTool)
        tool->Hide();
    if (ToolTipScript* tool = _cityTool)
        tool->Hide();
    // The cohort decides whether the survival button is there at all; ShowSurvivalButton below
    // only sets its lock.
    SetActive(_survivalButton.Get(), KvCohorts::SurvivalAvailable());
    LumoQuib::ShowGDPRBanner();
    ViewScript::Show();
    // The flying gems would cross the menu's buttons.
    if (GemUIAnimator* gems = GemUIAnimator::instance)
        gems->Hide();
    ShowCityButton();
    ShowSurvivalButton();
}

// Picks one of three states. With a threshold of 10, index 9 is locked; index 10 opens at once if
// the flag is stored, else it's drawn locked and UnlockCity opens it after UnlockDelay. The level
// is tested first, so a threshold raised above the player's index locks the city again despite a
// stored flag.
void MainMenuScreen::ShowCityButton() {
    LockedButton* button = _cityButton;
    if (!button)
        return;
    if (KvPlayerData::levelIndex() < CityManager::remoteTune.unlocksAfterLevel) {
        button->Lock();
    } else if (cityUnlocked) {
        button->Unlock();
    } else {
        button->Lock();
        CallAfter(UnlockCityCall, UnlockDelay, [this] { UnlockCity(); });
    }
}

void MainMenuScreen::ShowSurvivalButton() {
    LockedButton* button = _survivalButton;
    if (!button)
        return;
    // The same as index >= threshold in whole numbers: with a threshold of 5, index 5 passes and
    // index 4 doesn't.
    if (KvPlayerData::levelIndex() > SurvivalScreen::remoteTune.unlocksAtLevel - 1) {
        // The bot has no eye for the burst; it opens the mode at once.
        if (SelfPlaying()) {
            survivalUnlocked = true;
            // Stored as well as set, so the mode is still open when Wake next reads the flags.
            Preferences::SetInt(SurvivalUnlockedKey, 1);
        }
        if (survivalUnlocked)
            button->Unlock();
        else
            button->Lock();
    } else {
        button->Lock();
    }
}

void MainMenuScreen::Hide() {
    ViewScript::Hide();
    // Undoes the hiding done in Show; any way out of the menu that skipped Hide would leave the
    // gems hidden.
    if (GemUIAnimator* gems = GemUIAnimator::instance)
        gems->Show();
}

void MainMenuScreen::ClassicButtonTapped() {
    Hide();
    if (KvGameManager* run = KvGameManager::instance)
        run->ResetLevel();
}

void MainMenuScreen::SettingsButtonTapped() {
    if (KvGameManager* run = KvGameManager::instance)
        run->SettingsButtonTapped();
}

void MainMenuScreen::SurvivalToolTapped() {
    // From the threshold on the tap brings no hint, as its text would name a level already
    // reached.
    if (KvPlayerData::levelIndex() >= SurvivalScreen::remoteTune.unlocksAtLevel)
        return;
    if (ToolTipScript* tool = _survivalTool)
        tool->Show();
    // Each tool tap closes the other's hint, so the two never stand open together.
    if (ToolTipScript* tool = _cityTool)
        tool->Hide();
}

void MainMenuScreen::CityToolTapped() {
    if (KvPlayerData::levelIndex() >= CityManager::remoteTune.unlocksAfterLevel)
        return;
    if (ToolTipScript* tool = _cityTool)
        tool->Show();
    if (ToolTipScript* tool = _survivalTool)
        tool->Hide();
}

void MainMenuScreen::UnlockCity() {
    if (StarParty* party = _cityParty)
        party->Show();
    // Both copies are written even when no party or button is bound. The field makes the next Show
    // open the button directly, without a second burst; the preference does so after a restart.
    cityUnlocked = true;
    Preferences::SetInt(CityUnlockedKey, 1);
    if (LockedButton* button = _cityButton)
        button->Unlock();
}

void MainMenuScreen::UnlockSurvival() {
    if (StarParty* party = _survivalParty)
        party->Show();
    survivalUnlocked = true;
    Preferences::SetInt(SurvivalUnlockedKey, 1);
    if (LockedButton* button = _survivalButton)
        button->Unlock();
}

} // namespace fortsack
