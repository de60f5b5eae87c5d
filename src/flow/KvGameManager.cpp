#include "flow/KvGameManager.h"

#include "engine/content/Registered.h"
#include "gameplay/crowd/unit/CharacterStatData.h"
#include "gameplay/level/LevelProgressionSettings.h"

namespace fortsack {

void KvGameManager::Describe(Fields& fields) {
    fields("characterStatData", characterStatData);
}

const LevelProgressionSettings* KvGameManager::GetLevelProgressionSettings() {
    return _levelProgression.get();
}

const GameGlobalsRemote* KvGameManager::gameGlobalsRemoteTune() {
    return _globals.get();
}

void KvGameManager::SetRemoteItems(std::shared_ptr<const LevelProgressionSettings> levelProgression,
                                   std::shared_ptr<const GameGlobalsRemote> globals) {
    _levelProgression = std::move(levelProgression);
    _globals = std::move(globals);
}

template class Registered<KvGameManager>;

} // namespace fortsack
