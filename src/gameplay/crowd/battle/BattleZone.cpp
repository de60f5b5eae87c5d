/*
 * Fields an enemy army or a boss for the last stretch of a level and runs the battle to its end.
 * `Init` empties `_zoneBadGuys` and lets one of the two spawn methods refill it; from then on that
 * list is the yardstick for who is left. `Update` calls `UpdateTargets` at a fixed interval, which
 * rebuilds both live lists, opens the battle when the first soldier is inside the engage
 * rectangle, and then either pairs the sides or conquers the zone. `_conquered` ends that cycle
 * until the next `Init` clears it.
 */
#include "gameplay/crowd/battle/BattleZone.h"

#include "commons/random/KvRandom.h"
#include "engine/content/Content.h"
#include "engine/content/Registered.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "flow/AdminSettingsView.h"
#include "flow/KvGameManager.h"
#include "flow/SurvivalScreen.h"
#include "framework/scene/SceneUtilities.h"
#include "gameplay/crowd/camera/CrowdFollow.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/crowd/unit/GuyPoolManager.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/PowerManager.h"
#include "gameplay/level/ThemeManager.h"
#include "gameplay/level/sand/ClipShapes.h"
#include "gameplay/level/sand/ClippableTerrain.h"
#include "services/LumoQuib.h"

#include <algorithm>
#include <cmath>

namespace fortsack {

template class Registered<BattleZone>;
template class Registered<AwakeBattleZoneSpawner>;

namespace BattleFormations {

// The table is built once, on the first call, and its views point at string literals, so
// references to it stay valid. `Slots` indexes rows without a bounds check: a new formation needs
// 11 strings of exactly 11 characters.
const std::array<Formation, Count>& Table() {
    // Columns are formations 0 to 9, as the level designers drew them; row 0 is the back rank.
    static const std::array<Formation, Count> table = {{
        {"11111111111", "11111111111", "11111111111", "11111111111", "11111111111", "11111111111",
         "11111111111", "11111111111", "11111111111", "11111111111", "11111111111"},
        {"77.66666.77", "66.66666.66", "55.......55", "44.44444.44", "33.44444.33", "33.......33",
         "22.33333.22", "22.33333.22", "22.......22", "11.22222.11", "11.22222.11"},
        {".....6.....", "....656....", "...65456...", "..6543456..", ".654323456.", "65432123456",
         ".654323456.", "..6543456..", "...65456...", "....656....", ".....6....."},
        {"CCCCCCCCCCC", "BBBBBBBBBBB", "AAAAAAAAAAA", "99999999999", "....888....", "66...7...66",
         ".55.....55.", "..44...44..", "...33.33...", "....222....", ".....1....."},
        {"99999999999", "88.......88", "77..666..77", "66..555..66", "55..444..55", "44..333..44",
         "33..222..33", "11.......11", ".11.....11.", "..1111111..", "...11111..."},
        {"....111....", "..2222222..", ".335666533.", ".447777744.", "55888888855", "669AAAAA966",
         "77AA...AA77", "88A.....A88", "99A.....A99", "...........", "..........."},
        {"....999....", "..9988899..", ".977434779.", ".988434889.", "96653235669", "96532123569",
         "96653235669", ".977434779.", ".988545889.", "..9988899..", "....999...."},
        {"9.9.9.9.9.9", "...........", "88888.88888", "77777.77777", ".666...666.", "..5.....5..",
         "...........", "..4444444..", "...33333...", "....222....", ".....1....."},
        {"1.1.1.1.1.1", ".2.2.2.2.2.", "1.1.1.1.1.1", ".2.2.2.2.2.", "1.1.1.1.1.1", ".2.2.2.2.2.",
         "1.1.1.1.1.1", ".2.2.2.2.2.", "1.1.1.1.1.1", ".2.2.2.2.2.", "1.1.1.1.1.1"},
        {"4..33333..4", "4..33333..4", "4..33333..4", "...........", "...........", "22222.22222",
         "22222.22222", "...........", "...........", "111.111.111", "111.111.111"},
    }};
    return table;
}

std::vector<Vec2> Slots(int formation, float topY, float spacing) {
    // Column offsets from the middle column. Adding `Size / 2`, which is 5, turns them into
    // indices: -5 reads column 0 and 5 reads column 10.
    static constexpr std::array<int, Size> CentreOut = {0, -1, 1, -2, 2, -3, 3, -4, 4, -5, 5};
    // `at` throws for a formation outside the table, so callers must pass 0 to 9.
    const Formation& rows = Table().at(static_cast<std::size_t>(formation));
    std::vector<Vec2> slots;
    // The whole grid is scanned once for each rank, which yields the spawn order without sorting.
    // In formation 2 the single "1" sits at row 5, column 5, so with spacing 0.3 the first slot is
    // (0, topY - 1.5); the "2" of row 6 follows at (0, topY - 1.8), then the two beside the centre
    // of row 5.
    for (char rank : Ranks)
        for (int row = Size - 1; row >= 0; --row)
            for (int offset : CentreOut)
                if (rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(offset + Size / 2)] == rank)
                    slots.emplace_back(spacing * static_cast<float>(offset),
                                       topY - spacing * static_cast<float>(row));
    return slots;
}

} // namespace BattleFormations

namespace {

/// Enemy templates live in a folder for each theme.
constexpr std::string_view BossFolder = "Units/";

// A null pointer counts as dead, so a `LifeRef` whose unit has gone back to other use is counted
// as a kill.
bool Alive(const GuyController* guy) {
    return guy && !guy->IsDead();
}

template <class T>
T* RandomElement(const std::vector<LifeRef<T>>& list) {
    // An empty list has no index to draw, so the caller gets null instead of an element.
    if (list.empty())
        return nullptr;
    return list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size())))].Get();
}

} // namespace

void BattleZone::Describe(Fields& fields) {
    fields("distanceBetweenGuys", _distanceBetweenGuys);
    fields("YOffset", _YOffset);
    fields("engageZoneSize", _engageZoneSize);
    fields("targetUpdateFrequenceSeconds", _targetUpdateFrequenceSeconds);
    fields("endLevelMarker", endLevelMarker);
    fields("lastGem", lastGem);
}

// Keeps the first component below this node that implements the clip interface. It is stored as a
// plain `Component`, which is why each user of `_clip` casts it again and copes with null.
void BattleZone::Wake() {
    for (Component* component : GetNode().AllInChildren<Component>(Search::All))
        if (dynamic_cast<IClipInitializable*>(component)) {
            _clip = component;
            break;
        }
}

// The move keeps the world position, since both the formation and the engage rectangle are worked
// out from it.
void BattleZone::Start() {
    if (WorldObject* world = WorldObject::instance; world && world->sectionParentNode)
        GetNode().SetParent(world->sectionParentNode.Get(), Keep::World);
}

// The shape is laid before the enemies are fielded. A zone without a clip component skips that
// step and still gets its enemies.
void BattleZone::Init(ClippableTerrain* terrain, const BattleZoneInfo& info) {
    if (terrain)
        Clip(*terrain, 0);
    else if (auto* shape = dynamic_cast<IClipInitializable*>(_clip.Get()))
        shape->Init(Vec2(0));
    Init(info);
}

void BattleZone::Clip(ClippableTerrain& terrain, int fingerId) {
    auto* shape = dynamic_cast<IClipInitializable*>(_clip.Get());
    if (!shape)
        return;
    // The shape takes its origin from the terrain, so it has to be set up before the terrain cuts
    // with it.
    shape->Init(terrain.GetPosition());
    terrain.ExecuteClip(*shape, fingerId);
}

// The spawn methods only append, so the list must be cleared first or the last level's enemies
// would count towards this one's total.
void BattleZone::Init(const BattleZoneInfo& info) {
    _info = info;
    _enemiesCount = info.EnemyCount;
    _zoneBadGuys.clear();
    const AdminSettingsView* admin = AdminSettingsView::view;
    // The admin boss button forces a boss on an ordinary level too; `count` then serves as the
    // boss's strength rather than as a number of units.
    if (info.IsBossLevel || (admin && admin->bossButton.changed))
        SpawnBadBoss(_enemiesCount);
    else
        SpawnBadGuys(_enemiesCount, info.EnemyInfo);
    if (CrowdFollow* camera = CrowdFollow::instance)
        camera->_endLevelMarker = endLevelMarker;
    // Clearing both flags lets `Update` run again and the battle open again. `OnInit` comes last
    // because its listeners read `RemainingBadGuys`, which the spawn has just set.
    _conquered = false;
    _onBattleInit = false;
    OnInit();
}

// Row 0 lies at the zone's own y and the other rows run down from it: with the default spacing of
// 0.3, row 10 is 3 units lower.
std::vector<Vec2> BattleZone::ParseFormation(int formation) const {
    return BattleFormations::Slots(formation, GetNode().Position().y, _distanceBetweenGuys);
}

void BattleZone::SpawnBadGuys(int count, const EnemyInfo& /*info*/) {
    // The draw counts once in the level's sequence whatever the seed dance does, so levels repeat.
    const std::uint32_t seed = KvRandom::GetSeed();
    // A draw of exactly 1 would give 10, past the last formation: keep it on the table.
    int formation = std::min(KvRandom::Range(0, FormationCount, false), FormationCount - 1);
    KvRandom::SetSeed(seed);
    if (const AdminSettingsView* admin = AdminSettingsView::view; admin && admin->badGuyArmyButton.changed)
        count = static_cast<int>(admin->badGuyArmyButton.value);

    std::vector<Vec2> slots = ParseFormation(formation);
    auto available = static_cast<int>(slots.size());
    int placed = 0;
    // Formation 8 has 61 slots, so a request for 58 or 65 fields all 61 and keeps the drawing
    // whole. A request for 66 is 5 away and goes on to the branch below.
    if (std::abs(count - available) <= FormationSlack) {
        placed = available;
    } else {
        // Too many for the drawn formation: switch to formation 0, the full grid of 121 slots. 66
        // enemies then fill its six nearest rows.
        if (count > available) {
            formation = 0;
            slots = ParseFormation(formation);
            available = static_cast<int>(slots.size());
        }
        // The second test caps the army: a request for 150 still fields 121, as there are no more
        // slots.
        if (count >= FullFormationCount || count >= available) {
            placed = available;
        } else if (count >= 1) {
            // Reached only with `count` below `available`, so `slots[count]` exists. A count of 0
            // or less takes neither branch and leaves the zone empty.
            placed = count;
            // Take the mirror of the last slot too, so that no row ends lopsided.
            const Vec2 p1 = slots[static_cast<std::size_t>(count - 1)];
            const Vec2 p2 = slots[static_cast<std::size_t>(count)];
            Log::Info("p1:({:.2f}, {:.2f}) p2:({:.2f}, {:.2f})", p1.x, p1.y, p2.x, p2.y);
            // The exact comparison of floats holds because both x values are the same product with
            // opposite signs. For 68 enemies on the full grid, the last slot is one column left of
            // the centre and the next one is its mirror, so 69 are placed.
            if (p1.y == p2.y && p1.x == -p2.x)
                ++placed;
        }
    }
    for (int i = 0; i < placed; ++i)
        SpawnAt(slots[static_cast<std::size_t>(i)]);
    // Counts the units that were really added, which is fewer than `placed` if `AddBadGuy`
    // returned null for some slot.
    _remainingBadGuys = TotalBadGuys();
}

// A slot whose unit can't be had stays empty; it is not tried again.
void BattleZone::SpawnAt(Vec2 slot) {
    LevelManager* level = LevelManager::instance;
    if (!level)
        return;
    if (GuyController* guy = level->AddBadGuy({slot.x, slot.y, 0})) {
        guy->SetLevels();
        _zoneBadGuys.emplace_back(guy);
    }
}

void BattleZone::SpawnBadBoss(int count) {
    _remainingBadGuys = 1;
    ThemeType theme = ThemeManager::theme;
    if (const AdminSettingsView* admin = AdminSettingsView::view; admin && admin->bossButton.changed)
        theme = static_cast<ThemeType>(admin->bossButton.index);
    // A theme without a boss of its own borrows the meadow's, as its other enemies do.
    std::string path = std::string(BossFolder) + EnumName(theme) + "/BadBoss";
    if (!Content::Exists(path))
        path = std::string(BossFolder) + EnumName(ThemeType::Basic) + "/BadBoss";
    GuyController* boss = GuyPoolManager::Instance().Get(path);
    if (!boss)
        return;
    // `BossOffset` is subtracted from y, which puts the boss on the near side of the centre,
    // towards the soldiers.
    const Vec3 position = GetNode().Position() - Vec3(0, BossOffset, 0);
    boss->GetNode().SetPosition(position);
    // The body is placed along with the node and brought to rest, since a pooled unit may still
    // carry the motion of its last use.
    if (Rigidbody* body = boss->GetRigidbody()) {
        body->SetPosition({position.x, position.y});
        body->SetVelocity(Vec2(0));
    }
    boss->ResetGuy();
    // The boss comes straight from the pool and not through `AddBadGuy`, so it is entered in the
    // level's list by hand.
    if (LevelManager* level = LevelManager::instance)
        level->badGuys.emplace_back(boss);
    // A count of 3 gives 10 and a count of 25 gives 25. The multiplier is set after the reset and
    // before `SetLevels`, so it is in place when the levels are worked out.
    boss->bossMultiplier = std::max(count, MinBossMultiplier);
    boss->SetLevels();
    _zoneBadGuys.emplace_back(boss);
}

// `_YOffset` moves only this rectangle, not the formation. With the default size of 7 by 14, no
// offset and a centre at (0, 100), it spans x from -3.5 to 3.5 and y from 93 to 107.
bool BattleZone::InBattleZone(Vec2 point) const {
    const Vec3 centre = GetNode().Position();
    const float halfWidth = _engageZoneSize.x / 2, halfLength = _engageZoneSize.y / 2;
    return centre.x - halfWidth <= point.x && point.x <= centre.x + halfWidth &&
           centre.y + _YOffset - halfLength <= point.y && point.y <= centre.y + _YOffset + halfLength;
}

void BattleZone::Update() {
    if (_conquered)
        return;
    _updateTargetTimePassed += Time::Delta();
    if (_updateTargetTimePassed >= _targetUpdateFrequenceSeconds) {
        // The excess is dropped rather than carried over: with frames of 0.1 s and an interval of
        // 0.25 s, a pass runs on every third frame.
        _updateTargetTimePassed = 0;
        UpdateTargets();
    }
}

// Kills are recounted from the full zone list at each pass, so those that happen while no live
// soldier is in the rectangle are picked up by the next engaged pass. A zone without enemies has 0
// killed of 0 and is conquered in the same pass that opens its battle.
void BattleZone::UpdateTargets() {
    _aliveGoodGuys.clear();
    _aliveBadGuys.clear();
    LevelManager* level = LevelManager::instance;
    if (!level)
        return;
    for (const Ref<GuyController>& guy : level->goodGuys)
        if (Alive(guy) && InBattleZone(Vec2(guy->GetNode().Position())))
            _aliveGoodGuys.emplace_back(guy.Get());
    // Enemies hold their formation until our soldiers are in the engage area; nothing is judged before.
    if (_aliveGoodGuys.empty())
        return;
    if (!_onBattleInit)
        BeginBattle();

    int killed = 0;
    for (const LifeRef<GuyController>& guy : _zoneBadGuys) {
        if (!Alive(guy)) {
            ++killed;
            continue;
        }
        // Overwritten for each live enemy, so the last one in list order wins. The pass that finds
        // everyone dead doesn't write it, which leaves the position from the pass before.
        lastMansPos = guy->GetNode().Position();
        _aliveBadGuys.push_back(guy);
    }
    // Both values are stored before `Conquer` raises its events, so listeners already see a
    // conquered zone with nobody remaining.
    _conquered = killed == TotalBadGuys();
    _remainingBadGuys = TotalBadGuys() - killed;
    if (_conquered)
        Conquer();
    else
        PairUp();
}

// The flag is set before anything is notified and only `Init` clears it, so a battle opens once
// for each fielding.
void BattleZone::BeginBattle() {
    _onBattleInit = true;
    if (KvGameManager* game = KvGameManager::instance)
        game->FinalBattleStarts();
    OnBattleInit();
    if (PowerManager* powers = PowerManager::Instance()) {
        // Units whose life has ended are left out, while the second argument stays the count asked
        // for, so the two can differ.
        std::vector<GuyController*> enemies;
        for (const LifeRef<GuyController>& guy : _zoneBadGuys)
            if (GuyController* enemy = guy)
                enemies.push_back(enemy);
        powers->BattleInit(enemies, static_cast<float>(_enemiesCount));
    }
    SurvivalScreen::BattleInit(static_cast<int>(_enemiesCount));
    // The loop walks a copy, so a soldier's reaction may change the level's list without
    // invalidating the iteration.
    if (LevelManager* level = LevelManager::instance)
        for (const Ref<GuyController>& guy : std::vector(level->goodGuys))
            if (guy)
                guy->FinalBattleStarts();
}

// The zone's own listeners are told first, then those of the static event. The player's cohort
// decides on the camera ending and on the gem.
void BattleZone::Conquer() {
    OnConquered();
    OnBattleZoneConquered(*this);
    if (LumoQuib::GetPlayerCohort() != "CounterNewEnding")
        if (CrowdFollow* camera = CrowdFollow::instance)
            camera->StartPyramidEnding();
    // Only soldiers found inside the rectangle in this pass sprint. Each reference is tested again
    // because the events above may have ended a life.
    for (const LifeRef<GuyController>& guy : _aliveGoodGuys)
        if (GuyController* runner = guy)
            runner->StartFinalSprint();
    if (LumoQuib::GetPlayerCohort() == "Counter187")
        if (Node* gem = lastGem) {
            // Moved before it is activated, so that it doesn't show at its old place.
            gem->SetPosition(lastMansPos);
            gem->SetActive(true);
        }
}

// Runs only with both live lists filled. Units still in `Running` draw a new random target at each
// pass, and several may draw the same one; units in another state keep what they have.
void BattleZone::PairUp() {
    for (const LifeRef<GuyController>& guy : _aliveGoodGuys)
        if (GuyController* good = guy; good && good->state == GuyState::Running)
            good->SetTargetGuy(RandomElement(_aliveBadGuys));
    for (const LifeRef<GuyController>& guy : _aliveBadGuys)
        if (GuyController* bad = guy; bad && bad->state == GuyState::Running)
            bad->SetTargetGuy(RandomElement(_aliveGoodGuys));
}

void AwakeBattleZoneSpawner::Start() {
    // The default info asks for 0 enemies and no boss. This overload of `Init` skips the terrain
    // clip.
    if (BattleZone* zone = GetNode().Find<BattleZone>())
        zone->Init(BattleZoneInfo{});
}

} // namespace fortsack
