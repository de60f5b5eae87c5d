#pragma once

#include "engine/scene/Component.h"

#include <boost/describe/enum.hpp>

#include <memory>
#include <vector>

namespace fortsack {

class Material;
class Theme;

/// The themes of levels; a theme's name is also the folder of its start sections, final zones and enemies.
BOOST_DEFINE_ENUM_CLASS(ThemeType, Basic, Desert, Viking, Snowy, Plastic, Nice, Pointy, Golden)

/// Chooses the look of each level and paints the shared materials of the sand, bushes, floor and walls.
class ThemeManager : public Component {
public:
    /// The run scene's manager, published when it wakes.
    static inline Ref<ThemeManager> instance;
    /// The current theme, which units, powers and survival read; it outlives the scene.
    static inline ThemeType theme = ThemeType::Basic;

    void Describe(Fields& fields) override;
    /// Needs at least one theme.
    void Check() const override;
    void Wake() override { instance = this; }

    /// Picks and paints the theme of a level index: in the classic run a new theme every `themeLevels`
    /// levels, in survival a different one every fifth level.
    void SetTheme(int levelIndex);

    /// Whether the current theme grows bushes along cut edges; the basic look, painted before any theme is
    /// chosen, does.
    static bool ThemeHasBushTexture();

    /// The theme of the current level; none before the first is chosen.
    std::shared_ptr<const Theme> themeData;
    /// The theme's index before it is reduced to a type, which the admin screen shows and steps.
    int themeID = 0;

    /// How many themes there are, and the name of the theme of that id (ids wrap around them).
    int ThemeCount() const { return static_cast<int>(_themes.size()); }
    std::string ThemeName(int id) const;

private:
    int SurvivalThemeId(int levelIndex) const;
    void Paint(const Theme& chosen);

    std::vector<std::shared_ptr<const Theme>> _themes;
    std::shared_ptr<Material> _grass;
    std::shared_ptr<Material> _grassEdge;
    std::shared_ptr<Material> _bush;
    std::shared_ptr<Material> _backgroundFloor;
    std::shared_ptr<Material> _floor;
    std::shared_ptr<Material> _wall;
};

} // namespace fortsack
