#pragma once

#include "flow/screens/ViewScript.h"

namespace fortsack {

class LockedButton;
class StarParty;
class Text;
class ToolTipScript;

/// The run's own main menu, reached from the upgrade screen's menu button: classic play, the settings, and
/// the survival and city modes behind their level locks, each with a hint of the level that opens it and a
/// burst of stars when it first opens.
class MainMenuScreen : public ViewScript {
public:
    static inline Ref<MainMenuScreen> view;

    /// Preference keys of the stored unlocks: 1 once the burst has played.
    static constexpr const char* CityUnlockedKey = "mainCityUnlocked";
    static constexpr const char* SurvivalUnlockedKey = "mainSurvivalUnlocked";
    /// The wait before a newly opened mode's burst, so that it plays once the menu has arrived.
    static constexpr float UnlockDelay = 1;

    void Describe(Fields& fields) override;
    void Wake() override;
    void Show() override;
    void Hide() override;

    /// Leaves the menu for the classic level that waits.
    void ClassicButtonTapped();
    void SettingsButtonTapped();
    /// A tap on a locked mode tells the level that opens it.
    void SurvivalToolTapped();
    void CityToolTapped();
    /// The burst of a newly opened mode; the mode stays open from then on.
    void UnlockCity();
    void UnlockSurvival();

    /// The modes whose opening burst has played, as stored.
    bool cityUnlocked = false;
    bool survivalUnlocked = false;

private:
    void ShowCityButton();
    void ShowSurvivalButton();

    Ref<LockedButton> _survivalButton;
    Ref<LockedButton> _cityButton;
    Ref<ToolTipScript> _survivalTool;
    Ref<ToolTipScript> _cityTool;
    Ref<StarParty> _cityParty;
    Ref<StarParty> _survivalParty;
    Ref<Text> _survivalToolLabel;
    Ref<Text> _cityToolLabel;
};

} // namespace fortsack
