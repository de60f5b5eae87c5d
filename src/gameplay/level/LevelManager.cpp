/*
 * Creates the level manager with a default database, so that Data() has an object to return before
 * Init, and starts it up when it wakes.
 */
#include "gameplay/level/LevelManager.h"

#include "engine/content/Registered.h"
#include "gameplay/crowd/battle/BattleZone.h"
#include "gameplay/level/database/LevelData.h"
#include "gameplay/level/database/LevelDataSet.h"
#include "gameplay/level/database/RandomLevelList.h"
#include "gameplay/level/sections/Section.h"

namespace fortsack {

LevelManager::LevelManager() : _levelData(std::make_unique<LevelData>()) {}

// Defined here because the unique_ptr members need the complete LevelData and RandomLevelList,
// which the header only declares.
LevelManager::~LevelManager() = default;

void LevelManager::Describe(Fields& fields) {
    fields.Required("levelDataSet", _levelDataSet);
    fields("beginLevelPos", _beginLevelPos);
}

void LevelManager::Wake() {
    instance = this;
    Init();
    SetupLevelsOfSurvival(true);
}

template class Registered<LevelManager>;

} // namespace fortsack
