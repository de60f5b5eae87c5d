// The level manager's building and clearing of a level.
#include "app/KvGameGlobals.h"
#include "app/KvPlayerData.h"
#include "app/feedback/HapticManager.h"
#include "engine/content/Content.h"
#include "engine/core/EnumNames.h"
#include "flow/AdminSettingsView.h"
#include "flow/KvGameManager.h"
#include "flow/rewards/GemUIAnimator.h"
#include "framework/log/GameLog.h"
#include "framework/pools/PrefabManager.h"
#include "framework/scene/SceneUtilities.h"
#include "gameplay/crowd/battle/BattleZone.h"
#include "gameplay/crowd/camera/CrowdFollow.h"
#include "gameplay/crowd/gates/GrowthEffector.h"
#include "gameplay/crowd/spawners/AreaSpawner.h"
#include "gameplay/crowd/unit/GuyPoolManager.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/ThemeManager.h"
#include "gameplay/level/sand/ClippableTerrain.h"
#include "gameplay/level/sand/DiggableSand.h"
#include "gameplay/level/sections/Section.h"
#include "services/LumoQuib.h"

#include <algorithm>
#include <utility>

namespace fortsack {

namespace {

constexpr const char* NewEndingCohort = "CounterNewEnding";
// Pools that every level's deaths and freezes draw from, filled up front by the first build.
constexpr const char* BloodSplatPool = "Units/BloodSplat";
constexpr int BloodSplatPoolSize = 200;
constexpr const char* FreezeEffectPool = "Units/FreezeFXParent";
constexpr int FreezeEffectPoolSize = 20;

// The enumerator names are part of the resource path, for example "Desert/FinalBattleZone" under
// the zoning folder, so renaming one means moving its content as well.
std::string FinalZonePath(ThemeType theme, EndtType end) {
    return std::string(LevelManager::ZoningFolder) + EnumName(theme) + "/" + EnumName(end);
}

} // namespace

// Makes an instance and notes its template path once in `_levelTemplates`. The final zone and the
// sections are both made through here, because a path that isn't noted would not be released by a
// later level. Returns null when there is no prefab manager or no instance could be made.
Node* LevelManager::NewInstance(const std::string& path) {
    PrefabManager* prefabs = PrefabManager::instance;
    if (!prefabs) {
        GameLog::LogError("No prefab manager to make " + path);
        return nullptr;
    }
    Node* made = prefabs->GetNewInstance(path);
    if (made && std::find(_levelTemplates.begin(), _levelTemplates.end(), path) == _levelTemplates.end())
        _levelTemplates.push_back(path);
    return made;
}

// Releases what the last level used and this one doesn't: with {A, B} before and {B, C} now, only
// A goes. It has to run after the zone and all sections are made, or templates still in use would
// count as dropped.
void LevelManager::ReleaseTemplatesOfOtherLevels(const std::vector<std::string>& before) {
    PrefabManager* prefabs = PrefabManager::instance;
    if (!prefabs)
        return;
    for (const std::string& path : before)
        if (std::find(_levelTemplates.begin(), _levelTemplates.end(), path) == _levelTemplates.end())
            prefabs->ReleasePrefab(path);
}

// Builds on a cleared level: `ClearLevel` empties `_battleZones`, to which this adds the new zone.
// The steps feed each other: the end type picks the zone, the sections give the height at which
// the zone stands, and the spawners and gates give the size of its battle.
void LevelManager::BuildLevel(int playerLevel) {
    // The last level's units are all back by now: the pools keep only what a level like it needs.
    GuyPoolManager::Instance().TrimToLastLevel();
    if (DiggableSand* sand = DiggableSand::instance)
        sand->BuildSand();
    GameLog::Log("---- BuildLevel " + std::to_string(playerLevel + 1) + " ----");
    // Takes the last level's list and leaves an empty one for `NewInstance` to fill.
    const std::vector<std::string> lastTemplates = std::exchange(_levelTemplates, {});
    bonusLevel = IsBonusLevel(playerLevel);
    tutorialLevel = false;
    startType = StartType::InitialSection20;
    endType = EndtType::FinalBattleZone;
    // The boss comes on the last level before the classic theme changes: with `themeLevels` at 5,
    // index 4 is a boss level and index 5 starts the next theme.
    bossLevel = (playerLevel + 1) % KvGameGlobals::themeLevels == 0;
    if (CrowdFollow* camera = CrowdFollow::instance)
        camera->finalBattleStarted = false;
    ChooseEndType(playerLevel);
    // The final zone comes before the sections: draws its parts make as they wake precede the sections'.
    MakeFinalZone();

    _isNewLevel = playerLevel != _previousLevel;
    // A repeat of the same level keeps its count of kills; only a change of level resets it.
    if (_isNewLevel)
        KvPlayerData::badGuysKilled(0);
    _previousLevel = playerLevel;

    SetupSections(BuildSections(playerLevel), _sections);
    if (_sections.empty())
        GameLog::LogError("Empty sections!");
    AreaSpawner::SetupIncremental();
    // Read after `SetupIncremental` and before `SizeFinalBattle`, which multiplies it into the
    // number of enemies.
    initialGoodGuysCount = AreaSpawner::count;
    StackSections();
    SizeFinalBattle();
    // Most sections come once in many levels: their templates go once a level no longer uses them, and
    // what stays from level to level, such as the theme's start and final zone, is kept.
    ReleaseTemplatesOfOtherLevels(lastTemplates);

    if (PrefabManager* prefabs = PrefabManager::instance) {
        // A game without the unit's effects has no such templates, and so nothing to pool.
        if (Content::Exists(BloodSplatPool))
            prefabs->PreparePool(BloodSplatPool, BloodSplatPoolSize);
        if (Content::Exists(FreezeEffectPool))
            prefabs->PreparePool(FreezeEffectPool, FreezeEffectPoolSize);
    }
}

// Later tests override earlier ones, so survival wins over everything, and the early-level rule
// shows only for players in the new-ending cohort. When no test applies, the `FinalBattleZone` set
// by `BuildLevel` stays.
void LevelManager::ChooseEndType(int playerLevel) {
    if (playerLevel < KvGameGlobals::firstMultiEnd)
        endType = EndtType::FinalBattleZoneNoMulti;
    if (LumoQuib::GetPlayerCohort() != NewEndingCohort)
        endType = EndtType::FinalBattleZoneClimbStairs;
    if (KvGameManager::isSurvival)
        endType = EndtType::FinalBattleZoneNoMulti;
}

void LevelManager::MakeFinalZone() {
    Node* zone = NewInstance(FinalZonePath(ThemeManager::theme, endType));
    // A theme without its own zone of this end type borrows the one from `Basic`; for `Basic`
    // itself a second try would ask for the same path.
    if (!zone && ThemeManager::theme != ThemeType::Basic) {
        GameLog::LogWarning("Prefab did not exist for theme:" + EnumName(ThemeManager::theme) +
                            " endType:" + EnumName(endType));
        zone = NewInstance(FinalZonePath(ThemeType::Basic, endType));
    }
    if (!zone) {
        // Without a zone the track simply ends after its sections.
        GameLog::LogError("No final zone for endType:" + EnumName(endType));
        return;
    }
    _finalZone = zone->Find<BattleZone>();
    if (!_finalZone) {
        GameLog::LogError("object " + EnumName(ThemeManager::theme) + "/" + EnumName(endType) +
                          " has no BattleZone component");
        zone->Destroy();
    }
}

// A path that yields no instance or no `Section` is logged and skipped, so the level gets shorter
// instead of failing. The result can therefore hold fewer entries than `paths`.
void LevelManager::SetupSections(const std::vector<std::string>& paths, std::vector<Ref<Section>>& sections) {
    sections.clear();
    WorldObject* world = WorldObject::instance;
    for (const std::string& path : paths) {
        Node* node = NewInstance(path);
        if (!node)
            continue; // the template cache has logged the missing path
        if (world && world->sectionParentNode)
            node->SetParent(world->sectionParentNode.Get());
        GameLog::Log("   --- *** Section:" + path + " *** ---");
        Section* section = node->Find<Section>();
        if (!section) {
            GameLog::LogError("object " + path + " has no Section component");
            node->Destroy();
            continue;
        }
        // The start section is set up here because `StackSections` begins at index 1. Its
        // predecessor is destroyed first, so one start section remains.
        if (section->sectionType == SectionType::Initial) {
            if (Section* previous = _initialSection)
                previous->GetNode().Destroy();
            _initialSection = section;
            section->Init(ClippableTerrain::instance);
        }
        sections.emplace_back(section);
    }
}

// Stacks everything after the first section upwards from y = 0, placing nodes by their centres.
// Heights of 10 and 20 give centres at 5 and 20, and the final zone's centre lies half its own
// height above 30.
void LevelManager::StackSections() {
    float sum = 0;
    for (std::size_t i = 1; i < _sections.size(); ++i) {
        Section& section = *_sections[i];
        const float height = section.Height();
        section.GetNode().SetActive(true);
        section.GetNode().SetPosition({_beginLevelPos.x, sum + height / 2, _beginLevelPos.z});
        sum += height;
    }
    // A separate loop, so that each `Init` runs once all the sections stand in their final places.
    for (std::size_t i = 1; i < _sections.size(); ++i)
        _sections[i]->Init(ClippableTerrain::instance);
    if (BattleZone* zone = _finalZone)
        zone->GetNode().SetPosition({_beginLevelPos.x, sum + BattleZone::Height / 2, _beginLevelPos.z});
}

// Takes the largest enabled multiplying gate, not the product of all: gates of x2 and x5 give 5.
// Starting from 1 leaves the crowd's size unchanged when there is no such gate.
int LevelManager::GetEnemyMult() const {
    int mult = 1;
    for (const Ref<Section>& section : _sections)
        if (section)
            for (const GrowthEffector* gate : section->GetNode().AllInChildren<GrowthEffector>())
                if (gate->IsEnabled() && gate->Operation() == GrowthOperation::Multiply)
                    mult = std::max(mult, gate->Value());
    return mult;
}

int LevelManager::GetFinalBZEnemies() const {
    int enemies = 0;
    for (const Ref<Section>& section : _sections) {
        if (!section)
            continue;
        GameLog::Log("finalVZEnemies:" + std::to_string(section->finalBZEnemies));
        // The last section with a positive number wins: 30 followed by 50 and 0 gives 50. Zero
        // means that no section asks for a size.
        if (section->finalBZEnemies > 0)
            enemies = section->finalBZEnemies;
    }
    return enemies;
}

// Ten starting units and a best gate of x3 give 30 enemies; a boost of 1.5 makes that 45, which is
// then held between the two global limits. A number asked for by a section replaces the 30 but is
// still boosted and limited.
void LevelManager::SizeFinalBattle() {
    int enemies = initialGoodGuysCount * GetEnemyMult();
    if (const int asked = GetFinalBZEnemies(); asked > 0)
        enemies = asked;
    // Has to come before `least` is read, or the limit of one would miss this battle.
    if (const AdminSettingsView* admin = AdminSettingsView::view; admin && admin->selfPlayingButton.changed)
        KvGameGlobals::minNumberOfBadGuys = 1;
    const int least = KvGameGlobals::minNumberOfBadGuys;
    // `std::clamp` requires that the lower limit is not above the upper one.
    const float boosted =
        std::clamp(KvPlayerData::GetBoost() * static_cast<float>(enemies), static_cast<float>(least),
                   static_cast<float>(KvGameGlobals::maxNumberOfBadGuys));
    zoneEnemies = std::max(least, static_cast<int>(boosted));
    if (BattleZone* zone = _finalZone) {
        zone->Init(ClippableTerrain::instance,
                   {.EnemyCount = zoneEnemies, .IsBossLevel = bossLevel, .EnemyInfo = {}});
        _battleZones.emplace_back(zone);
    }
}

// Takes down what `BuildLevel` and play have put into the scene. `_levelTemplates` is left alone
// on purpose: the next build compares against it to decide which templates to release.
void LevelManager::ClearLevel() {
    GameLog::Log("---- ClearLevel() ----");
    if (HapticManager* haptics = HapticManager::instance)
        haptics->CleanUp();
    WorldObject* world = WorldObject::instance;
    if (world && world->sectionParentNode)
        TransformUtils::RemoveAllChildren(*world->sectionParentNode);
    // The zone was never put under the section parent, so removing that node's children doesn't
    // reach it.
    if (BattleZone* zone = _finalZone)
        zone->GetNode().Destroy();
    _finalZone = nullptr;
    ReturnUnitsAndSplats();
    if (world && world->bushParentNode)
        TransformUtils::RemoveAllChildren(*world->bushParentNode);
    if (DiggableSand* sand = DiggableSand::instance)
        sand->CleanUp();
    if (GemUIAnimator* gems = GemUIAnimator::instance)
        gems->CleanUpLevel();
    if (ClippableTerrain* terrain = ClippableTerrain::instance)
        terrain->ResetBlocks();
    _battleZones.clear();
    _sections.clear();
}

} // namespace fortsack
