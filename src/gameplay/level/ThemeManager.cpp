/*
 * Turns a level index into a theme and recolours the shared materials to match. `SetTheme` takes
 * the id from the admin override, the level index or, in survival, a kept random draw, then stores
 * it and hands the chosen theme to `Paint`. `Check` rejects an empty list and null entries, which
 * `SetTheme` relies on when it indexes and dereferences. The static `theme` also picks the folder
 * of the final zone, so it must be set before a level is built.
 */
#include "gameplay/level/ThemeManager.h"

#include "app/KvGameGlobals.h"
#include "engine/content/Registered.h"
#include "engine/core/EnumNames.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "flow/AdminSettingsView.h"
#include "flow/KvGameManager.h"
#include "flow/SurvivalScreen.h"
#include "framework/log/GameLog.h"
#include "gameplay/level/sections/Theme.h"

#include <boost/describe/enum.hpp>
#include <boost/mp11/algorithm.hpp>

#include <stdexcept>

namespace fortsack {

namespace {

constexpr int ThemeTypeCount =
    static_cast<int>(boost::mp11::mp_size<boost::describe::describe_enumerators<ThemeType>>::value);
// A survival run changes its theme every this many levels.
constexpr int SurvivalThemeLevels = 5;

// The admin screen's colour where its override is on, else the theme's.
Color Overridden(AdminSettingsView::ColorButton AdminSettingsView::*button, Color authored) {
    const AdminSettingsView* admin = AdminSettingsView::view;
    return admin && (admin->*button).changed ? (admin->*button).color : authored;
}

// A material that content leaves out is null and is skipped.
void SetColor(const std::shared_ptr<Material>& material, Color color) {
    if (material)
        material->color = color;
}

} // namespace

void ThemeManager::Describe(Fields& fields) {
    fields.Required("themes", _themes);
    fields("grass", _grass);
    fields("grassEdge", _grassEdge);
    fields("bush", _bush);
    fields("backgroundFloor", _backgroundFloor);
    fields("floor", _floor);
    fields("wall", _wall);
}

void ThemeManager::Check() const {
    if (_themes.empty())
        throw std::invalid_argument("themes: a theme manager needs at least one theme");
    for (const std::shared_ptr<const Theme>& each : _themes)
        if (!each)
            throw std::invalid_argument("themes: every entry is a theme");
}

// Level 0 resets the run to theme 0, levels 5, 10, 15 and so on draw until the result differs from
// the current theme, and the levels between keep it. The id is static state, so a second call for
// level 5 draws again.
int ThemeManager::SurvivalThemeId(int levelIndex) const {
    if (levelIndex == 0)
        SurvivalScreen::themeID = 0;
    else if (levelIndex % SurvivalThemeLevels == 0) {
        int drawn = SurvivalScreen::themeID;
        while (drawn == SurvivalScreen::themeID)
            drawn = Random::Range(0, ThemeTypeCount);
        SurvivalScreen::themeID = drawn;
    }
    return SurvivalScreen::themeID;
}

void ThemeManager::SetTheme(int levelIndex) {
    const AdminSettingsView* admin = AdminSettingsView::view;
    int id = admin && admin->themeButton.changed ? admin->themeButton.index
                                                 : levelIndex / KvGameGlobals::themeLevels;
    // Tested last, so in survival the drawn theme also replaces an admin choice.
    if (KvGameManager::isSurvival)
        id = SurvivalThemeId(levelIndex);
    themeID = id;
    // The type wraps at the number of enumerators, the data at the length of the list: with a list
    // of three, id 9 gives type 1 but entry 0. They agree when the list holds one entry per type
    // in enum order.
    theme = static_cast<ThemeType>(id % ThemeTypeCount);
    themeData = _themes[id % _themes.size()];
    Paint(*themeData);
    GameLog::Log("---- Set Theme:" + themeData->Path().substr(themeData->Path().rfind('/') + 1) + " ----");
}

void ThemeManager::Paint(const Theme& chosen) {
    SetColor(_grass, Overridden(&AdminSettingsView::grassTopColorButton, chosen.GrassTop()));
    SetColor(_grassEdge, Overridden(&AdminSettingsView::grassEdgeColorButton, chosen.GrassEdge()));
    SetColor(_bush, Overridden(&AdminSettingsView::bushColorButton, chosen.Bush()));
    SetColor(_floor, Overridden(&AdminSettingsView::floorColorButton, chosen.Floor()));
    SetColor(_backgroundFloor,
             Overridden(&AdminSettingsView::backGroundColorButton, chosen.FloorBackground()));
    SetColor(_wall, Overridden(&AdminSettingsView::wallColorButton, chosen.Wall()));
}

std::string ThemeManager::ThemeName(int id) const {
    if (_themes.empty())
        return {};
    const std::string& path = _themes[static_cast<std::size_t>(id) % _themes.size()]->Path();
    // Without a slash `rfind` gives `npos`, and adding one wraps to 0, which keeps the whole path.
    return path.substr(path.rfind('/') + 1);
}

bool ThemeManager::ThemeHasBushTexture() {
    const ThemeManager* manager = instance;
    return !manager || !manager->themeData || manager->themeData->BushTexture() != nullptr;
}

template class Registered<ThemeManager>;

} // namespace fortsack
