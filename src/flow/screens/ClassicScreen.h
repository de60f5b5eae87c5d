#pragma once

#include "engine/math/Math.h"
#include "flow/screens/ViewScript.h"

#include <string>

namespace fortsack {

class AdsManager;
class Animator;
class LevelProgressScript;
class Text;

/// The classic start screen over a built level: its number, a banner for a new world, a boss or a bonus
/// level, the ten-level progress bar, the offers of extra soldiers, and the hint that a drag starts it.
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
    void UpgradeButtonTapped();
    void SettingsButtonTapped();
    /// Where a bought unit lands: a random point of a disc below the crowd's spawn.
    static Vec3 BoostSpawnPosition();
    /// The video for the extra soldiers of the rewarded boost.
    void ShowRV(int bonusGuys);
    /// The video's end: the soldiers come when it was watched, and the level starts either way.
    void ShowRVResult(bool success);

    int bonusGuys = 0;

private:
    /// One extra soldier of a boost, where bought soldiers land.
    static void AddBoostUnit();
    Routine Spawn_Units_CR(int amount);
    Routine Spawn_CR();

    Ref<Node> _tapLabel;
    Ref<Node> _boostButton;
    Ref<Node> _boostButtonWithGems;
    Ref<LevelProgressScript> _levelProgress;
    AdsManager* _adsManager = nullptr;
    Ref<Node> _levelInfoBanner;
    Ref<Text> _levelInfoLabel;
    Ref<Text> _levelLabel;
    Ref<Animator> _ribbon;
};

} // namespace fortsack
