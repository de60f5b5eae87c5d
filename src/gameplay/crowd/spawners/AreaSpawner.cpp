#include "gameplay/crowd/spawners/AreaSpawner.h"

#include "app/KvPlayerData.h"
#include "engine/content/Registered.h"
#include "engine/math/Random.h"
#include "engine/scene/Node.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/level/LevelManager.h"
#include "services/LumoQuib.h"

namespace fortsack {

namespace {

// In the incremental group the starting crowd shrinks by one every two levels, from 20 to 15 at level
// index 10, and the bought added units come on top.
constexpr const char* IncrementalCohort = "ThirdIncremental";
constexpr int FirstLevelCrowd = 20;
constexpr int LastShrinkingLevel = 10;
constexpr int SteadyCrowd = 15;
/// The starting crowd stands within this distance of the spawn point.
constexpr float SpawnRadius = 1.2f;

} // namespace

void AreaSpawner::Describe(Fields& fields) {
    fields("count", _count);
}

void AreaSpawner::Wake() {
    instance = this;
    count = _count;
}

void AreaSpawner::Spawn() {
    LevelManager* level = LevelManager::instance;
    if (!level)
        return;
    const Vec3 centre = GetNode().Position();
    for (int i = 0; i < count; ++i) {
        const Vec2 offset = Random::InsideUnitCircle() * SpawnRadius;
        if (GuyController* guy = level->AddGoodGuy(centre + Vec3(offset, 0), GoodGuyType::GoodGuy))
            guy->SetLevels();
    }
}

void AreaSpawner::SetupIncremental() {
    if (LumoQuib::GetPlayerCohort() != IncrementalCohort)
        return;
    const int level = KvPlayerData::levelIndex();
    const int base = level <= LastShrinkingLevel ? FirstLevelCrowd - level / 2 : SteadyCrowd;
    count = base + KvPlayerData::addedGuys();
}

template class Registered<AreaSpawner>;

} // namespace fortsack
