/*
 * Holds a set of overrides for level, strength, sizes, colours, theme and display, and keeps the
 * rows that show them in step. `Wake` binds each child row to the `OverrideButton` member that its
 * name picks from a table, and from then on a row is found by the address of that state. A tap or
 * a typed colour changes one override, then `UpdateButtons` rebuilds indices, captions, materials
 * and theme from all of them, with a default wherever an override is off. Most steppers refresh
 * just their own row; those for level and theme run the whole update.
 */
#include "flow/AdminSettingsView.h"

#include "app/KvGameGlobals.h"
#include "app/KvPlayerData.h"
#include "app/quality/OptimizeFPS.h"
#include "engine/content/Registered.h"
#include "engine/core/EnumNames.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "flow/KvGameManager.h"
#include "flow/settings/AdminButtonScript.h"
#include "gameplay/level/ThemeManager.h"
#include "gameplay/level/powers/PowerType.h"
#include "gameplay/level/sections/Theme.h"
#include "services/LumoQuib.h"

#include <fmt/format.h>

#include <algorithm>

namespace fortsack {

namespace {

/// Every override by its member name, which a row names to show it.
constexpr std::pair<std::string_view, AdminSettingsView::OverrideButton AdminSettingsView::*> Overrides[] = {
    {"levelButton", &AdminSettingsView::levelButton},
    {"attackButton", &AdminSettingsView::attackButton},
    {"defenseButton", &AdminSettingsView::defenseButton},
    {"addedGuysButton", &AdminSettingsView::addedGuysButton},
    {"guySizeButton", &AdminSettingsView::guySizeButton},
    {"badGuySizeButton", &AdminSettingsView::badGuySizeButton},
    {"guyArmyButton", &AdminSettingsView::guyArmyButton},
    {"badGuyArmyButton", &AdminSettingsView::badGuyArmyButton},
    {"themeButton", &AdminSettingsView::themeButton},
    {"bossButton", &AdminSettingsView::bossButton},
    {"guyColorButton", &AdminSettingsView::guyColorButton},
    {"badGuyColorButton", &AdminSettingsView::badGuyColorButton},
    {"grassTopColorButton", &AdminSettingsView::grassTopColorButton},
    {"grassEdgeColorButton", &AdminSettingsView::grassEdgeColorButton},
    {"bushColorButton", &AdminSettingsView::bushColorButton},
    {"floorColorButton", &AdminSettingsView::floorColorButton},
    {"backGroundColorButton", &AdminSettingsView::backGroundColorButton},
    {"wallColorButton", &AdminSettingsView::wallColorButton},
    {"cameraAngleButton", &AdminSettingsView::cameraAngleButton},
    {"UIButton", &AdminSettingsView::UIButton},
    {"fingerButton", &AdminSettingsView::fingerOverride},
    {"qualityButton", &AdminSettingsView::qualityButton},
    {"fpsButton", &AdminSettingsView::fpsButton},
    {"selfPlayingButton", &AdminSettingsView::selfPlayingButton},
    {"powerButton", &AdminSettingsView::powerButton},
};

// Brings any index into 0 to count - 1, negative ones too, where `%` alone would keep the sign:
// Wrap(-1, 5) is (-1 + 5) % 5 = 4, and Wrap(5, 5) is 0. `count` must be above zero.
int Wrap(int index, int count) {
    return ((index % count) + count) % count;
}

// At least 1 even without a manager or themes, because `Wrap` divides by it.
int ThemeCount() {
    const ThemeManager* themes = ThemeManager::instance;
    return themes ? std::max(1, themes->ThemeCount()) : 1;
}

} // namespace

void AdminSettingsView::Describe(Fields& fields) {
    ViewScript::Describe(fields);
    fields("guyColor", guyColor);
    fields("badGuyColor", badGuyColor);
    fields("guyMaterial", guyMaterial);
    fields("badGuyMaterial", badGuyMaterial);
    fields.Action("ResetAllButtonTapped", this, &AdminSettingsView::ResetAllButtonTapped);
    fields.Action("ShowCohortButtonTapped", this, &AdminSettingsView::ShowCohortButtonTapped);
    fields.Action("Hide", this, &AdminSettingsView::Hide);
    fields.Action("NextLevel", this, &AdminSettingsView::NextLevel);
    fields.Action("PreviousLevel", this, &AdminSettingsView::PreviousLevel);
    fields.Action("NextTheme", this, &AdminSettingsView::NextTheme);
    fields.Action("PreviousTheme", this, &AdminSettingsView::PreviousTheme);
    fields.Action("NextAttack", this, &AdminSettingsView::NextAttack);
    fields.Action("PreviousAttack", this, &AdminSettingsView::PreviousAttack);
    fields.Action("NextDefense", this, &AdminSettingsView::NextDefense);
    fields.Action("PreviousDefense", this, &AdminSettingsView::PreviousDefense);
    fields.Action("NextAddedGuys", this, &AdminSettingsView::NextAddedGuys);
    fields.Action("PreviousAddedGuys", this, &AdminSettingsView::PreviousAddedGuys);
    fields.Action("NextGuySize", this, &AdminSettingsView::NextGuySize);
    fields.Action("PreviousGuySize", this, &AdminSettingsView::PreviousGuySize);
    fields.Action("NextBadGuySize", this, &AdminSettingsView::NextBadGuySize);
    fields.Action("PreviousBadGuySize", this, &AdminSettingsView::PreviousBadGuySize);
    fields.Action("NextGuyArmy", this, &AdminSettingsView::NextGuyArmy);
    fields.Action("PreviousGuyArmy", this, &AdminSettingsView::PreviousGuyArmy);
    fields.Action("NextBadGuyArmy", this, &AdminSettingsView::NextBadGuyArmy);
    fields.Action("PreviousBadGuyArmy", this, &AdminSettingsView::PreviousBadGuyArmy);
    fields.Action("NextBoss", this, &AdminSettingsView::NextBoss);
    fields.Action("PreviousBoss", this, &AdminSettingsView::PreviousBoss);
    fields.Action("NextPower", this, &AdminSettingsView::NextPower);
    fields.Action("PreviousPower", this, &AdminSettingsView::PreviousPower);
    fields.Action("NextQuality", this, &AdminSettingsView::NextQuality);
    fields.Action("PreviousQuality", this, &AdminSettingsView::PreviousQuality);
}

// Gives the address of this view's own member, so the result lives as long as the view does. Table
// names may differ from member names: "fingerButton" leads to `fingerOverride`. An unknown name
// gives null.
AdminSettingsView::OverrideButton* AdminSettingsView::Find(std::string_view name) {
    for (const auto& [overrideName, member] : Overrides)
        if (overrideName == name)
            return &(this->*member);
    return nullptr;
}

// Looks at the table alone, not at the state of an override or whether a row shows it.
bool AdminSettingsView::HasOverride(std::string_view name) {
    return std::ranges::any_of(Overrides, [name](const auto& entry) { return entry.first == name; });
}

void AdminSettingsView::Wake() {
    view = this;
    ViewScript::Wake();
    _rows.clear();
    // A row with an unknown name is still kept in `_rows`, though not bound here, so `Start`
    // initialises it and a full reset reaches it like the others.
    for (AdminButtonScript* row : GetNode().AllInChildren<AdminButtonScript>(Search::All)) {
        if (OverrideButton* state = Find(row->OverrideName()))
            row->Bind(*state);
        _rows.emplace_back(*row);
    }
}

// Overrides are cleared at the start unless `creativesManagerOn` is set, in which case their state
// is left as it is. The last update runs after every row's `Init`, so that captions and colours
// are written to initialised rows.
void AdminSettingsView::Start() {
    if (!KvGameGlobals::creativesManagerOn)
        ResetAllButtonTapped();
    for (const Ref<AdminButtonScript>& row : _rows)
        if (AdminButtonScript* script = row)
            script->Init();
    UpdateButtons();
}

void AdminSettingsView::Show() {
    ViewScript::Show();
    UpdateButtons();
}

// Compares addresses, not contents, so `button` must be the view's own member; a copy would match
// no row. References to rows that are gone read as null and are passed over. Null means that no
// row shows this override, and callers then write to the state directly or skip the display.
AdminButtonScript* AdminSettingsView::Row(const OverrideButton& button) const {
    for (const Ref<AdminButtonScript>& row : _rows)
        if (AdminButtonScript* script = row; script && script->State() == &button)
            return script;
    return nullptr;
}

// Toggles the override without choosing a value: the update that follows keeps the index it had,
// which is the default last shown while it was off.
void AdminSettingsView::ButtonTapped(AdminButtonScript& button) {
    button.SetChanged(!button.Changed());
    UpdateButtons();
}

void AdminSettingsView::ResetButtonTapped(AdminButtonScript& button) {
    button.SetChanged(false);
    UpdateButtons();
}

void AdminSettingsView::ShowCohortButtonTapped() {
    LumoQuib::ShowCohortDebugMenu();
}

// Clears every row before the single update, so that the defaults are worked out once, with all
// the rows' overrides off.
void AdminSettingsView::ResetAllButtonTapped() {
    for (const Ref<AdminButtonScript>& row : _rows)
        if (AdminButtonScript* script = row)
            script->SetChanged(false);
    UpdateButtons();
}

void AdminSettingsView::InputFieldChanged(AdminButtonScript& button, const std::string& text) {
    // An unbound row reads as transparent black both before and after, so it counts as unchanged
    // and is not switched on.
    const Color before = button.State() ? button.State()->color : Color{0, 0, 0, 0};
    button.SetColor(text);
    const Color after = button.State() ? button.State()->color : Color{0, 0, 0, 0};
    const bool same =
        before.r == after.r && before.g == after.g && before.b == after.b && before.a == after.a;
    // Text that leaves the colour as it was does not switch the override on. A new colour must
    // switch it on before `UpdateButtons`, which would otherwise put the default colour back over
    // it.
    if (!button.Changed() && !same)
        button.SetChanged(true);
    UpdateButtons();
}

// Sets the index, the value looked up from it for the size and army lists, and the caption,
// without switching the override on. The list position is wrapped for the lookup only: with five
// entries, index 6 reads entry 1 while 6 itself is passed on as the index.
void AdminSettingsView::SetIndex(OverrideButton& button, int index) {
    if (&button == &guySizeButton || &button == &badGuySizeButton)
        button.value =
            guySizeList[static_cast<std::size_t>(Wrap(index, static_cast<int>(guySizeList.size())))];
    else if (&button == &guyArmyButton || &button == &badGuyArmyButton)
        button.value = static_cast<float>(
            armySizeList[static_cast<std::size_t>(Wrap(index, static_cast<int>(armySizeList.size())))]);
    if (AdminButtonScript* row = Row(button))
        row->SetIndex(index);
    else
        button.index = index;
    // Comes last, because the caption is made from the index and value just set.
    UpdateCaption(button);
}

// Switches the override on before setting the index: the army, boss and power captions read
// `changed`, and would show their default text if the order were turned round.
void AdminSettingsView::Step(OverrideButton& button, int index) {
    if (AdminButtonScript* row = Row(button))
        row->SetChanged(true);
    else
        button.changed = true;
    SetIndex(button, index);
}

// Picks the text by the address of the override. Colour and on-off overrides match no case and
// leave before a caption is set; `UpdateButtons` writes the on-off captions itself.
void AdminSettingsView::UpdateCaption(const OverrideButton& button) {
    AdminButtonScript* row = Row(button);
    if (!row)
        return;
    const int index = button.index;
    std::string caption;
    // Levels are shown counting from one, so index 0 reads "LEVEL: 1". Widening to 64 bits before
    // adding keeps the largest int from overflowing.
    if (&button == &levelButton)
        caption = fmt::format("LEVEL: {}", std::int64_t{index} + 1);
    else if (&button == &attackButton)
        caption = fmt::format("ATTACK: {}", index);
    else if (&button == &defenseButton)
        caption = fmt::format("DEFENSE: {}", index);
    else if (&button == &addedGuysButton)
        caption = fmt::format("AddedGuys: {}", index);
    else if (&button == &guySizeButton)
        caption = fmt::format("GUY SCALE: {:.2f}", button.value);
    else if (&button == &badGuySizeButton)
        caption = fmt::format("BAD GUY SCALE: {:.2f}", button.value);
    else if (&button == &guyArmyButton)
        caption = button.changed ? fmt::format("GUY ARMY: {}", button.value) : "DEFAULT GUY ARMY";
    else if (&button == &badGuyArmyButton)
        caption = button.changed ? fmt::format("Bad Guy Army: {}", button.value) : "DEFAULT BAD GUY ARMY";
    else if (&button == &bossButton)
        caption = button.changed ? "BOSS: " + EnumName(static_cast<ThemeType>(Wrap(index, BossTypeCount)))
                                 : "DEFAULT BATTLE";
    else if (&button == &powerButton)
        caption = button.changed ? "Power: " + EnumName(static_cast<PowerType>(Wrap(index, PowerTypeCount)))
                                 : "No Power";
    else if (&button == &themeButton) {
        // Without a manager the theme's number stands in for its name.
        const ThemeManager* themes = ThemeManager::instance;
        const std::string name = themes ? themes->ThemeName(index) : std::to_string(index);
        caption = "THEME: " + name;
    } else if (&button == &qualityButton)
        caption =
            "QUALITY: " + EnumName(static_cast<OptimizeFPS::Quality>(std::clamp(index, 0, QualityCount - 1)));
    else
        return;
    row->SetCaption(caption);
}

// Brings everything shown into line with the overrides. Defaults are written into the indices
// themselves, so the first step from off continues from the value on show: with a player's attack
// of 7, the next step gives 8 if the cap allows it.
void AdminSettingsView::UpdateButtons() {
    // 1. The progress overrides show the player's own values while they are off.
    SetIndex(levelButton, levelButton.changed ? levelButton.index : KvPlayerData::levelIndex());
    SetIndex(attackButton, attackButton.changed ? attackButton.index : KvPlayerData::attack());
    SetIndex(defenseButton, defenseButton.changed ? defenseButton.index : KvPlayerData::defense());
    SetIndex(addedGuysButton, addedGuysButton.changed ? addedGuysButton.index : KvPlayerData::addedGuys());
    // 2. Lists show their default place while off; the boss the theme's own, quality the game's own.
    SetIndex(guySizeButton, guySizeButton.changed ? guySizeButton.index : DefaultSizeIndex);
    SetIndex(badGuySizeButton, badGuySizeButton.changed ? badGuySizeButton.index : DefaultSizeIndex);
    SetIndex(guyArmyButton, guyArmyButton.changed ? guyArmyButton.index : DefaultArmyIndex);
    SetIndex(badGuyArmyButton, badGuyArmyButton.changed ? badGuyArmyButton.index : DefaultArmyIndex);
    // The theme's number serves as the boss index. While the override is off the caption reads
    // "DEFAULT BATTLE", but the first step moves on from that number.
    SetIndex(bossButton, bossButton.changed ? bossButton.index : static_cast<int>(ThemeManager::theme));
    const OptimizeFPS* fps = OptimizeFPS::instance;
    // Without an `OptimizeFPS` the default is the quality whose value is zero.
    SetIndex(qualityButton, qualityButton.changed
                                ? qualityButton.index
                                : static_cast<int>(fps ? fps->quality : OptimizeFPS::Quality{}));
    // 3. The sides' colours.
    for (auto [button, authored] : {std::pair{&guyColorButton, guyColor}, {&badGuyColorButton, badGuyColor}})
        if (AdminButtonScript* row = Row(*button))
            row->SetColor(button->changed ? button->color : authored);
        else if (!button->changed)
            button->color = authored;
    // Follows the loop above, which settles the colours: an override that is off takes the
    // authored colour even when it has no row, so the materials never wait on a row being there.
    if (guyMaterial)
        guyMaterial->color = guyColorButton.color;
    if (badGuyMaterial)
        badGuyMaterial->color = badGuyColorButton.color;
    // 4. The theme shows the manager's, and the power none, while off.
    const ThemeManager* themes = ThemeManager::instance;
    SetIndex(themeButton, themeButton.changed ? themeButton.index : (themes ? themes->themeID : 0));
    // Index 0 is a place in the power list as well as the default; `changed` alone tells "No
    // Power" from the power at 0.
    SetIndex(powerButton, powerButton.changed ? powerButton.index : 0);
    // 5. The theme's colours show the current theme's while off.
    if (themes && themes->themeData) {
        // These colours go to rows only. Unlike the sides' colours, an override without a row
        // keeps the colour it had.
        const Theme& theme = *themes->themeData;
        for (auto [button, current] : {std::pair{&grassTopColorButton, theme.GrassTop()},
                                       {&grassEdgeColorButton, theme.GrassEdge()},
                                       {&bushColorButton, theme.Bush()},
                                       {&floorColorButton, theme.Floor()},
                                       {&backGroundColorButton, theme.FloorBackground()},
                                       {&wallColorButton, theme.Wall()}})
            if (AdminButtonScript* row = Row(*button))
                row->SetColor(button->changed ? button->color : current);
    }
    // 6. The on-off overrides.
    for (auto [button, on, off] : {std::tuple{&cameraAngleButton, "LOW CAMERA", "DEFAULT CAMERA"},
                                   {&UIButton, "UI HIDDEN", "UI VISIBLE"},
                                   {&fingerOverride, "FINGER ON", "NO FINGER"},
                                   {&fpsButton, "FPS ON", "FPS OFF"},
                                   {&selfPlayingButton, "Selfplaying ON", "Selfplaying OFF"}})
        if (AdminButtonScript* row = Row(*button))
            row->SetCaption(button->changed ? on : off);
    // Copies the on-off state into a separate member, so it is right only as of the last update.
    fingerButton = fingerOverride.changed;
    // 7. A self-playing game shows no ads.
    if (selfPlayingButton.changed)
        KvPlayerData::no_ads(true);
    // 8. Repaint: in force the override's index is the theme. Off, that index is the theme's own id, which
    // read as a level would paint another theme; the level being played gives the theme back.
    if (ThemeManager* manager = ThemeManager::instance) {
        // The survival level is brought down by one to give an index counted from zero: survival
        // level 3 becomes 2.
        const int level =
            KvGameManager::isSurvival ? KvPlayerData::survivalLevel() - 1 : KvPlayerData::levelIndex();
        manager->SetTheme(themeButton.changed ? themeButton.index : level);
    }
}

// Has no upper limit, while the step back stops at index 0, shown as level 1. `Step` switches the
// override on first, so the update keeps the new index instead of the player's level.
void AdminSettingsView::NextLevel() {
    Step(levelButton, levelButton.index + 1);
    UpdateButtons();
}

void AdminSettingsView::PreviousLevel() {
    Step(levelButton, std::max(0, levelButton.index - 1));
    UpdateButtons();
}

// Goes round the themes: with four of them, index 3 is followed by 0.
void AdminSettingsView::NextTheme() {
    Step(themeButton, Wrap(themeButton.index + 1, ThemeCount()));
    // Set ahead of the update, which reads the theme's colours for the rows before it reaches its
    // own `SetTheme` call at the end.
    if (ThemeManager* manager = ThemeManager::instance)
        manager->SetTheme(themeButton.index);
    UpdateButtons();
}

void AdminSettingsView::PreviousTheme() {
    Step(themeButton, Wrap(themeButton.index - 1, ThemeCount()));
    // The same order as in `NextTheme`, for the same reason.
    if (ThemeManager* manager = ThemeManager::instance)
        manager->SetTheme(themeButton.index);
    UpdateButtons();
}

// Stops at the cap. An index already above it, as the player's own value might be, comes down to
// it: with a cap of 10, a step up from 12 gives 10. `Step` refreshes this row's caption, so no
// full update follows.
void AdminSettingsView::NextAttack() {
    Step(attackButton, std::min(KvGameGlobals::upgradeMaxAttack, attackButton.index + 1));
}

// Stops at zero, so the override cannot turn negative.
void AdminSettingsView::PreviousAttack() {
    Step(attackButton, std::max(0, attackButton.index - 1));
}

void AdminSettingsView::NextDefense() {
    Step(defenseButton, std::min(KvGameGlobals::upgradeMaxDefense, defenseButton.index + 1));
}

void AdminSettingsView::PreviousDefense() {
    Step(defenseButton, std::max(0, defenseButton.index - 1));
}

void AdminSettingsView::NextAddedGuys() {
    Step(addedGuysButton, std::min(KvGameGlobals::upgradeMaxAddedGuys, addedGuysButton.index + 1));
}

void AdminSettingsView::PreviousAddedGuys() {
    Step(addedGuysButton, std::max(0, addedGuysButton.index - 1));
}

// Wraps here as well as in `SetIndex`, so that the stored index stays a true place in the list
// instead of growing with each tap.
void AdminSettingsView::NextGuySize() {
    Step(guySizeButton, Wrap(guySizeButton.index + 1, static_cast<int>(guySizeList.size())));
}

// From the first entry this goes to the last: with five sizes, index 0 gives Wrap(-1, 5) = 4.
void AdminSettingsView::PreviousGuySize() {
    Step(guySizeButton, Wrap(guySizeButton.index - 1, static_cast<int>(guySizeList.size())));
}

void AdminSettingsView::NextBadGuySize() {
    Step(badGuySizeButton, Wrap(badGuySizeButton.index + 1, static_cast<int>(guySizeList.size())));
}

void AdminSettingsView::PreviousBadGuySize() {
    Step(badGuySizeButton, Wrap(badGuySizeButton.index - 1, static_cast<int>(guySizeList.size())));
}

// While the override is off the index rests at `DefaultArmyIndex`, so the first step takes the
// entry after it, not the first in the list.
void AdminSettingsView::NextGuyArmy() {
    Step(guyArmyButton, Wrap(guyArmyButton.index + 1, static_cast<int>(armySizeList.size())));
}

void AdminSettingsView::PreviousGuyArmy() {
    Step(guyArmyButton, Wrap(guyArmyButton.index - 1, static_cast<int>(armySizeList.size())));
}

// Both sides share one list of army sizes but keep separate indices, so stepping one leaves the
// other alone.
void AdminSettingsView::NextBadGuyArmy() {
    Step(badGuyArmyButton, Wrap(badGuyArmyButton.index + 1, static_cast<int>(armySizeList.size())));
}

void AdminSettingsView::PreviousBadGuyArmy() {
    Step(badGuyArmyButton, Wrap(badGuyArmyButton.index - 1, static_cast<int>(armySizeList.size())));
}

// Wraps at `BossTypeCount`, the same count that the caption uses, so the name shown matches the
// stored index.
void AdminSettingsView::NextBoss() {
    Step(bossButton, Wrap(bossButton.index + 1, BossTypeCount));
}

void AdminSettingsView::PreviousBoss() {
    Step(bossButton, Wrap(bossButton.index - 1, BossTypeCount));
}

// The first step from off goes from 0 to 1. The power at 0 comes into force by tapping the row
// itself or by stepping all the way round.
void AdminSettingsView::NextPower() {
    Step(powerButton, Wrap(powerButton.index + 1, PowerTypeCount));
}

void AdminSettingsView::PreviousPower() {
    Step(powerButton, Wrap(powerButton.index - 1, PowerTypeCount));
}

// Quality stops at both ends instead of wrapping, in line with the clamp in its caption. The step
// records the choice in the override; `OptimizeFPS` is only read here, for the default.
void AdminSettingsView::NextQuality() {
    Step(qualityButton, std::min(QualityCount - 1, qualityButton.index + 1));
}

void AdminSettingsView::PreviousQuality() {
    Step(qualityButton, std::max(0, qualityButton.index - 1));
}

// An explicit instantiation, which makes the compiler generate the template's members for this
// class here even if nothing else uses them.
template class Registered<AdminSettingsView>;

} // namespace fortsack
