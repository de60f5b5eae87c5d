/*
 * Opening the screen is what records it as displayed, so a player who leaves without tapping the
 * button still counts as having seen it. The button opens the heroes' tab through the navigation
 * bar, then closes this screen.
 */
#include "gameplay/level/heroes/HeroesUnlockScreen.h"

#include "app/home/NavBarScreen.h"
#include "engine/content/Registered.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIFrame.h"
#include "gameplay/level/heroes/HeroesScreen.h"

namespace fortsack {

void HeroesUnlockScreen::Describe(Fields& fields) {
    UIScreen<>::Describe(fields);
    fields.Required("continueButton", continueButton);
    fields.Inject(_uiFrame);
}

void HeroesUnlockScreen::Wake() {
    continueButton->clicked.Set(this, [this] { OnContinueClicked(); });
}

bool HeroesUnlockScreen::WasDisplayed() {
    return Preferences::GetInt(DisplayedKey) == 1;
}

void HeroesUnlockScreen::WasDisplayed(bool displayed) {
    Preferences::SetInt(DisplayedKey, displayed ? 1 : 0);
    Preferences::Flush();
}

void HeroesUnlockScreen::OnOpened() {
    WasDisplayed(true);
}

void HeroesUnlockScreen::OnContinueClicked() {
    UIFrame* frame = _uiFrame;
    if (!frame)
        return;
    // With no bar, or a bar without that tab, the tap only closes the screen.
    if (NavBarScreen* bar = frame->GetScreen<NavBarScreen>(); bar && bar->HasTab(typeid(HeroesScreen)))
        bar->Open<HeroesScreen>();
    UI_Close();
}

template class Registered<HeroesUnlockScreen>;

} // namespace fortsack
