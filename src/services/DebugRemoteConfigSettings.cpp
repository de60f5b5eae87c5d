#include "services/DebugRemoteConfigSettings.h"

#include "engine/content/Registered.h"

namespace fortsack {

// A new item needs both an entry in the Items tuple and a line here: GetConfig checks only the
// tuple, so an item without a line would compile and never be filled. The spelling of the names
// follows no single rule, so keep each as it is.
void DebugRemoteConfigSettings::Describe(Fields& fields) {
    fields("Enabled", Enabled);
    fields("GameGlobalsRemote", std::get<std::optional<GameGlobalsRemote>>(_items));
    fields("AdsFrequencyRemote", std::get<std::optional<AdsFrequencyRemote>>(_items));
    fields("additionalUnitsRvSettings", std::get<std::optional<AdditionalUnitsRVSettings>>(_items));
    fields("LevelProgressionSettings", std::get<std::optional<LevelProgressionSettings>>(_items));
    fields("UnitsWithGemsSettings", std::get<std::optional<UnitsWithGemsSettings>>(_items));
    fields("LevelDatabaseSettings", std::get<std::optional<LevelDatabaseSettings>>(_items));
    fields("castleSettings", std::get<std::optional<CastleSettings>>(_items));
    fields("skipitSettings", std::get<std::optional<SkipitSettings>>(_items));
    fields("PowerSettings", std::get<std::optional<PowerSettings>>(_items));
}

template class Registered<DebugRemoteConfigSettings>;

} // namespace fortsack
