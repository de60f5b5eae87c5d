/*
 * Keeps a mission's progress in two places: a working count in memory and a stored count in the
 * preferences. `Init` loads the stored count into memory, increments change memory alone, and a
 * save writes it back and reports whether the target was just crossed. Questions about progress
 * read the stored count, so unsaved increments don't show in them.
 */
#include "gameplay/level/powers/MissionData.h"

#include "app/SaturatingMath.h"
#include "engine/content/Registered.h"
#include "engine/core/EnumNames.h"
#include "engine/storage/Preferences.h"
#include "flow/KvGameManager.h"
#include "services/localization/LocalizationManager.h"

#include <algorithm>
#include <stdexcept>

namespace fortsack {

void MissionData::Describe(Fields& fields) {
    UniqueDataAsset::Describe(fields);
    fields("missionName", missionName);
    fields.Required("locKey", locKey);
    fields("defaultText", defaultText);
    fields.Required("valueToReach", valueToReach);
    fields.Required("missionType", missionType);
    fields("eventName", eventName);
}

// This also keeps the division in `MissionPercent` away from a zero target.
void MissionData::Loaded() {
    if (valueToReach < 1)
        throw std::invalid_argument("valueToReach: a mission's target is at least 1");
}

// For `Bosses` the key is "PowerBosses". Renaming an enumerator changes the key, and players'
// stored counts would no longer be found.
std::string MissionData::PlayerPrefKey() const {
    return "Power" + EnumName(missionType);
}

int MissionData::CurrentValue() const {
    return Preferences::GetInt(PlayerPrefKey());
}

void MissionData::CurrentValue(int value) {
    _currentValue = value;
    Preferences::SetInt(PlayerPrefKey(), value);
}

// Without castle settings, the default-constructed ones decide.
bool MissionData::IsActive() const {
    if (missionType != MissionType::CastleBuildingUpgrade)
        return true;
    return KvGameManager::CastleSettings().value_or(CastleSettings{}).enabled;
}

void MissionData::Init() {
    _currentValue = CurrentValue();
}

// Only the first slot is filled: with a target of 5, "Beat {0} bosses" becomes "Beat 5 bosses". A
// text without the slot is returned unchanged.
std::string MissionData::GetMissionDescription() const {
    std::string text = LocalizationManager::GetLocalizedValue(locKey, defaultText);
    constexpr std::string_view Slot = "{0}";
    if (const std::size_t at = text.find(Slot); at != std::string::npos)
        text.replace(at, Slot.size(), std::to_string(valueToReach));
    return text;
}

void MissionData::Unlock() {
    // The key is the whole type's: a larger count that another mission stored stays.
    CurrentValue(std::max(CurrentValue(), valueToReach));
}

void MissionData::Lock() {
    CurrentValue(0);
}

// The sum stops at the integer's limit instead of wrapping round to a negative count.
void MissionData::IncrementMissionProgress(int increment) {
    _currentValue = SaturatingAdd(_currentValue, increment);
}

bool MissionData::SaveMissionProgression() {
    // The old count must be read before the write replaces it. With a target of 10, 8 stored and
    // 11 in memory, this save returns true; the next one finds 11 stored and returns false.
    const int before = CurrentValue();
    Preferences::SetInt(PlayerPrefKey(), _currentValue);
    return before < valueToReach && _currentValue >= valueToReach;
}

template class Registered<MissionData>;

} // namespace fortsack
