#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "gameplay/crowd/unit/GuyTypes.h"
#include "gameplay/level/database/StartType.h"

#include <boost/describe/enum.hpp>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fortsack {

class BattleZone;
class BloodSplat;
class GuyController;
class LevelData;
class LevelDataSet;
class RandomLevelList;
class Section;

/// The final zones of a theme, by template name.
BOOST_DEFINE_ENUM_CLASS(EndtType, FinalBattleZone, FinalBattleZoneNoMulti, FinalBattleZoneWalls,
                        FinalBattleZoneClimbStairs, FinalBattleZoneClimbWall)

/// The run scene's level builder: it chooses a level's sections by its index, stacks them up the track on
/// fresh sand, ends the track with the final battle and sizes that battle, and clears it all away again.
class LevelManager : public Component {
public:
    /// Where every themed template lives: start sections, final zones and enemies, by theme name.
    static constexpr std::string_view ZoningFolder = "Level/Sections/Zoning/";

    /// The level manager of the run scene, published when it wakes.
    static inline Ref<LevelManager> instance;

    LevelManager();
    ~LevelManager() override;

    void Describe(Fields& fields) override;
    /// Publishes itself, loads the database and fills the survival queue.
    void Wake() override;

    // Database and choice of sections.

    /// Loads the database that remote configuration names, forgetting the random sections' shuffle.
    void Init();
    /// Every fifth level is a bonus level, unless it is a boss level.
    static bool IsBonusLevel(int playerLevel);
    /// The current theme's start section of that type.
    static std::string GetStartSectionName(StartType type);
    /// The section paths of a level, start section first; also kept in `sectionNames`.
    const std::vector<std::string>& BuildSections(int levelIndex);
    /// Fills the survival queue with the survival sections, shuffled or in order.
    void SetupLevelsOfSurvival(bool shuffle);
    /// A survival level: the start section and the queue's head, which stays until `LevelUp`.
    void LevelsOfSurvival(int levelIndex);
    /// After a won survival level, moves the queue on; nothing outside survival.
    void LevelUp();

    // Building.

    /// Lays fresh sand and builds the level of that index: its sections stacked from y 0, the final zone
    /// after them, and the battle's size.
    void BuildLevel(int playerLevel);
    /// Removes everything the level left. Objects go at the end of the frame, so a build must wait for it.
    void ClearLevel();
    /// Makes a section of each path, in order, below the world's section parent; the start section is set
    /// up at once. A path without a section template is logged and skipped.
    void SetupSections(const std::vector<std::string>& paths, std::vector<Ref<Section>>& sections);
    /// The largest multiplier among the level's active gates; at least 1.
    int GetEnemyMult() const;
    /// The last positive enemy count that a section asks for; 0 when none does.
    int GetFinalBZEnemies() const;
    /// A point on the track's centre line at that height.
    Vec3 GetPos(float y) const { return {_beginLevelPos.x, y, _beginLevelPos.z}; }

    // Unit registry.

    /// Takes a good unit from the pool, of the template or else of the type's own, levels it and puts it
    /// into play; none when the template can't be loaded.
    GuyController* AddGoodGuy(Vec3 position, GoodGuyType type, const Node* unitTemplate = nullptr);
    /// Takes an enemy of the current theme from the pool; the caller levels it.
    GuyController* AddBadGuy(Vec3 position);
    GuyController* AddBadArcherGuy(Vec3 position);
    /// Takes the unit out of the lists and gives it back to the pool.
    void RemoveGuy(GuyController& guy);
    /// An enemy that is being converted no longer counts as one, but stays the level's until it is done.
    void BeginConversion(GuyController& guy);
    /// Keeps a splat until the level is cleared.
    void RegisterBloodSplat(BloodSplat& splat);
    /// Freezes every living enemy not yet frozen.
    void FreezeOpponents();
    /// Starts the thaw of every living frozen enemy.
    void DidFreezeOpponents();
    void UnFreezeOpponents();
    /// Levels and dresses every unit again after the player's stats changed.
    void UpdateAppearance();

    /// The level's sections in build order, start section first.
    const std::vector<Ref<Section>>& Sections() const { return _sections; }
    /// The level's battle zones: its final zone once built.
    const std::vector<Ref<BattleZone>>& BattleZones() const { return _battleZones; }
    /// The loaded database.
    const LevelData& Data() const { return *_levelData; }
    /// The survival sections still to come, the current one first.
    const std::deque<std::string>& SurvivalQueue() const { return randomLevels; }

    /// The live units, in the order they came into play.
    std::vector<Ref<GuyController>> goodGuys;
    std::vector<Ref<GuyController>> badGuys;
    /// The last unit that came into play as the hero; a clear keeps it until the next hero.
    Ref<GuyController> CurrentHero;

    /// The section paths of the level being built, start section first.
    std::vector<std::string> sectionNames;
    /// A section that every build stacks in place of the level's own, after its start section: how a
    /// designer tries one section on its own, in classic or survival.
    std::optional<std::string> trialSection;
    /// The start and the end of the level being built.
    StartType startType = StartType::InitialSection20;
    EndtType endType = EndtType::FinalBattleZone;
    /// What kind of level is being played: a bonus level, a boss level (every `themeLevels`th), a tutorial.
    bool bonusLevel = false;
    bool bossLevel = false;
    bool tutorialLevel = false;
    /// Enemies of the final battle.
    int zoneEnemies = 0;
    /// The size of the starting crowd.
    int initialGoodGuysCount = 0;
    /// The survival sections in order.
    std::vector<std::string> survivalLevels;
    /// The survival queue: a shuffled copy of `survivalLevels`, consumed from the front.
    std::deque<std::string> randomLevels;

private:
    void StandardLevelsCohort(int levelIndex);
    void GenerateRandomLevel(int levelIndex);
    void ChooseEndType(int playerLevel);
    void MakeFinalZone();
    void StackSections();
    void SizeFinalBattle();
    GuyController* AddEnemy(Vec3 position, std::string_view kind);
    void ReturnUnitsAndSplats();
    /// A copy of the template at the path, through the prefab manager, noted as one that this level uses.
    Node* NewInstance(const std::string& path);
    /// Lets the templates of the paths go that the level just built doesn't use.
    void ReleaseTemplatesOfOtherLevels(const std::vector<std::string>& before);

    std::shared_ptr<LevelDataSet> _levelDataSet;
    Vec3 _beginLevelPos{0};
    std::unique_ptr<LevelData> _levelData;
    std::unique_ptr<RandomLevelList> _randomLevelList;
    Ref<Section> _initialSection;
    Ref<BattleZone> _finalZone;
    std::vector<Ref<Section>> _sections;
    std::vector<Ref<BattleZone>> _battleZones;
    int _previousLevel = -1;
    bool _isNewLevel = false;
    std::vector<Ref<GuyController>> _converting;
    std::vector<Ref<BloodSplat>> _bloodSplats;
    // The paths of the sections and final zone that the last build made.
    std::vector<std::string> _levelTemplates;
};

} // namespace fortsack
