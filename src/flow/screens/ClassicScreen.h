#pragma once

#include "engine/math/Math.h"
#include "flow/screens/ViewScript.h"

#include <string>

namespace fortsack {

class Animator;
class Text;

/// The classic start screen over a built level: its number, a banner for a new world, a boss or a bonus
/// level, and the hint that a drag starts it.
class ClassicScreen : public ViewScript {
public:
    static inline Ref<ClassicScreen> view;

    /// The levels of one world.
    static constexpr int ThemeLevels = 10;

    void Describe(Fields& fields) override;
    void Wake() override;
    void Start() override;
    void Show() override;
    void Hide() override;

    /// The banner's text for a level index: a new world, a boss level or a bonus level; empty for none.
    static std::string LevelInfo(int levelIndex);
    /// The level starts from a tap only while the hint shows.
    bool TapLabelActive() const;
    /// Adds bought units to the starting crowd one by one, then starts the level. The spawns run on this
    /// screen's own object, which stays on when the screen hides, so a level that starts meanwhile still
    /// gets them all.
    void SpawnUnits(int amount);
    /// Where a bought unit lands: a random point of a disc below the crowd's spawn.
    static Vec3 BoostSpawnPosition();

private:
    Routine Spawn_Units_CR(int amount);

    Ref<Node> _tapLabel;
    Ref<Node> _levelInfoBanner;
    Ref<Text> _levelInfoLabel;
    Ref<Text> _levelLabel;
    Ref<Animator> _ribbon;
};

} // namespace fortsack
