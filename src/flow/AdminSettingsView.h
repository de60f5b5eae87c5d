#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "flow/screens/ViewScript.h"

#include <array>
#include <memory>
#include <string_view>

namespace fortsack {

class AdminButtonScript;
class Material;

/// The admin screen of the run, a tuning menu for tests and for recording advertising material. Each of its
/// overrides is either in force ("changed") or not, with an index and, for colours, a colour; gameplay reads
/// them through `view`. Each override is shown and stored by its row on the screen (`AdminButtonScript`).
/// Outside the creatives mode every override is switched off each time the game starts.
class AdminSettingsView : public ViewScript {
public:
    /// The state of one override, as the rest of the game reads it.
    struct OverrideButton {
        bool changed = false;
        /// The override's value, or its place in a list.
        int index = 0;
        /// The looked-up value of an override that picks from a list, such as a size.
        float value = 1;
        /// The colour of a colour override.
        Color color{0, 0, 0, 0};
    };
    using ColorButton = OverrideButton;

    /// The unit scales that the size overrides step through.
    static constexpr std::array<float, 10> guySizeList{0.5f, 0.75f, 1, 1.25f, 1.5f, 2, 2.25f, 2.5f, 2.75f, 3};
    /// The crowd sizes that the army overrides step through.
    static constexpr std::array<int, 10> armySizeList{1, 3, 5, 10, 20, 40, 80, 100, 150, 200};
    /// The list places shown while the size and army overrides are off: a scale of 1 and 20 units.
    static constexpr int DefaultSizeIndex = 2;
    static constexpr int DefaultArmyIndex = 4;
    static constexpr int QualityCount = 3;
    static constexpr int BossTypeCount = 8;
    /// The power types, `none` among them.
    static constexpr int PowerTypeCount = 8;

    void Describe(Fields& fields) override;
    void Wake() override;
    void Start() override;
    void Show() override;

    static inline Ref<AdminSettingsView> view;
    /// Shows a finger marker under each touch; mirrors `fingerOverride`.
    static inline bool fingerButton = false;

    /// The override of that member name, such as "levelButton"; none for an unknown name.
    OverrideButton* Find(std::string_view name);
    /// Whether an override has that member name.
    static bool HasOverride(std::string_view name);

    /// A row's on-off tap and its reset.
    void ButtonTapped(AdminButtonScript& button);
    void ResetButtonTapped(AdminButtonScript& button);
    /// Switches every override off.
    void ResetAllButtonTapped();
    /// Opens the publisher's menu of the player's cohort.
    void ShowCohortButtonTapped();
    /// A colour typed into a row: it takes it, and comes into force if the colour changed.
    void InputFieldChanged(AdminButtonScript& button, const std::string& text);
    /// Brings every override's shown value and caption up to date, and repaints the theme.
    void UpdateButtons();

    /// The next and previous steps of each stepping override; each puts its override in force.
    void NextLevel();
    void PreviousLevel();
    void NextTheme();
    void PreviousTheme();
    void NextAttack();
    void PreviousAttack();
    void NextDefense();
    void PreviousDefense();
    void NextAddedGuys();
    void PreviousAddedGuys();
    void NextGuySize();
    void PreviousGuySize();
    void NextBadGuySize();
    void PreviousBadGuySize();
    void NextGuyArmy();
    void PreviousGuyArmy();
    void NextBadGuyArmy();
    void PreviousBadGuyArmy();
    void NextBoss();
    void PreviousBoss();
    void NextPower();
    void PreviousPower();
    void NextQuality();
    void PreviousQuality();

    OverrideButton levelButton;
    OverrideButton attackButton;
    OverrideButton defenseButton;
    OverrideButton addedGuysButton;
    OverrideButton guySizeButton;
    OverrideButton badGuySizeButton;
    OverrideButton guyArmyButton;
    OverrideButton badGuyArmyButton;
    OverrideButton themeButton;
    /// Puts the boss of the theme type in `index` into every final zone.
    OverrideButton bossButton;
    ColorButton guyColorButton;
    ColorButton badGuyColorButton;
    ColorButton grassTopColorButton;
    ColorButton grassEdgeColorButton;
    ColorButton bushColorButton;
    ColorButton floorColorButton;
    ColorButton backGroundColorButton;
    ColorButton wallColorButton;
    /// Puts the run camera low over the track.
    OverrideButton cameraAngleButton;
    OverrideButton UIButton;
    OverrideButton fingerOverride;
    OverrideButton qualityButton;
    OverrideButton fpsButton;
    /// Lets the game play itself.
    OverrideButton selfPlayingButton;
    OverrideButton powerButton;

    /// The colours of each side's blood, and of the sides when their colour overrides are off.
    Color guyColor = Color::Hex(0x2F8CFF);
    Color badGuyColor = Color::Hex(0xF0443A);
    /// The materials that every unit of a side wears in its colour.
    std::shared_ptr<Material> guyMaterial;
    std::shared_ptr<Material> badGuyMaterial;

private:
    AdminButtonScript* Row(const OverrideButton& button) const;
    /// Sets a stepping override's index, and its caption.
    void SetIndex(OverrideButton& button, int index);
    void Step(OverrideButton& button, int index);
    void UpdateCaption(const OverrideButton& button);

    std::vector<Ref<AdminButtonScript>> _rows;
};

} // namespace fortsack
