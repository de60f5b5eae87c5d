/*
 * Fills a disc around the node with the starting crowd, one soldier at a time, then adds the
 * power's hero. The crowd's size has several writers and the latest wins: Wake takes the authored
 * number, SetupIncremental may replace it, and Spawn lets the admin setting override both, so they
 * should run in that order. AwakeAreaSpawner starts a spawner on the same node at its first
 * update.
 */
#include "gameplay/crowd/spawners/AreaSpawner.h"

#include "app/KvPlayerData.h"
#include "engine/content/Registered.h"
#include "engine/math/Random.h"
#include "engine/scene/Node.h"
#include "flow/AdminSettingsView.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/PowerManager.h"
#include "gameplay/level/powers/Power.h"
#include "gameplay/level/powers/PowerData.h"
#include "services/LumoQuib.h"

namespace fortsack {

namespace {

// In the incremental group the starting crowd shrinks by one every two levels, from 20 to 15 at level
// index 10, and the bought added units come on top.
constexpr const char* IncrementalCohort = "ThirdIncremental";
constexpr int FirstLevelCrowd = 20;
constexpr int LastShrinkingLevel = 10;
constexpr int SteadyCrowd = 15;

constexpr const char* SpawnRoutineName = "Spawn";

} // namespace

void AreaSpawner::Describe(Fields& fields) {
    fields("radius", _radius);
    fields("count", _count);
    fields("twoGroups", _twoGroups);
}

void AreaSpawner::Wake() {
    instance = this;
    count = _count;
}

void AreaSpawner::SetupIncremental() {
    if (LumoQuib::GetPlayerCohort() != IncrementalCohort)
        return;
    const int level = KvPlayerData::levelIndex();
    // Integer division drops one soldier at every even level: 1 gives 20, 3 gives 19 and 10 gives
    // 15, which meets the steady size without a jump.
    const int base = level <= LastShrinkingLevel ? FirstLevelCrowd - level / 2 : SteadyCrowd;
    count = base + KvPlayerData::addedGuys();
}

void AreaSpawner::Spawn() {
    if (AdminSettingsView* admin = AdminSettingsView::view; admin && admin->guyArmyButton.changed)
        count = static_cast<int>(admin->guyArmyButton.value);
    // One name for the routine means that a second call replaces a spawn still running instead of
    // adding another beside it.
    RestartRoutine(SpawnRoutineName, SpawnRoutine());
}

Routine AreaSpawner::SpawnRoutine() {
    co_await WaitSeconds(FirstDelay);
    for (int i = 0; i < count; ++i) {
        const Vec2 c = Random::InsideUnitCircle();
        Vec3 position = GetNode().Position() + Vec3(c.x * _radius, c.y * _radius, 0);
        // Even turns go to one side and odd ones to the other, so the groups grow together and
        // differ by one soldier at most.
        if (_twoGroups)
            position.x += i % 2 == 0 ? GroupOffset : -GroupOffset;
        // Looked up on each turn, because the routine sleeps in between and the level may be gone
        // by then; that turn then adds nobody.
        if (LevelManager* level = LevelManager::instance)
            if (GuyController* guy = level->AddGoodGuy(position, GoodGuyType::GoodGuy))
                guy->SetLevels();
        co_await WaitSeconds(SpawnInterval);
    }
    // The power's hero comes last, behind the crowd.
    const PowerManager* powers = PowerManager::Instance();
    Power* power = powers && powers->IsHeroEnabled() ? powers->CurrentPower() : nullptr;
    // The hero needs all of these: a power with its hero enabled, settings that include one, and a
    // prefab to build it from.
    if (!power || !power->GetHeroSettings().hasHero || !power->GetHeroSettings().heroPrefab)
        co_return;
    if (LevelManager* level = LevelManager::instance)
        if (GuyController* hero =
                level->AddGoodGuy(GetNode().Position() - Vec3(0, _radius, 0), GoodGuyType::GoodHero,
                                  &power->GetHeroSettings().heroPrefab.Root())) {
            hero->SetLevels();
            hero->BecomeHero(*power);
        }
    co_await WaitSeconds(SpawnInterval);
}

void AwakeAreaSpawner::Update() {
    if (_started)
        return;
    // Set even when no spawner is found, so the search is made once.
    _started = true;
    if (AreaSpawner* spawner = GetNode().Find<AreaSpawner>())
        spawner->Spawn();
}

template class Registered<AreaSpawner>;
template class Registered<AwakeAreaSpawner>;

} // namespace fortsack
