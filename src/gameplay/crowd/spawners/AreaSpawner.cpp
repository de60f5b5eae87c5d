#include "gameplay/crowd/spawners/AreaSpawner.h"

#include "app/KvPlayerData.h"
#include "engine/content/Registered.h"
#include "services/LumoQuib.h"

namespace fortsack {

namespace {

// In the incremental group the starting crowd shrinks by one every two levels, from 20 to 15 at level
// index 10, and the bought added units come on top.
constexpr const char* IncrementalCohort = "ThirdIncremental";
constexpr int FirstLevelCrowd = 20;
constexpr int LastShrinkingLevel = 10;
constexpr int SteadyCrowd = 15;

} // namespace

void AreaSpawner::Describe(Fields& fields) {
    fields("count", _count);
}

void AreaSpawner::Wake() {
    instance = this;
    count = _count;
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
