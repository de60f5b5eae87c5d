#pragma once

#include "framework/scene/SceneUtilities.h"

#include <boost/describe/enum.hpp>

#include <string>

namespace fortsack {

/// What a power's unlock mission counts: dig strokes, completed levels, days played, drowned units, won
/// snowy, boss and bonus levels, the army's upgrade levels and castle building upgrades.
BOOST_DEFINE_ENUM_CLASS(MissionType, Grass, Level, Days, Drowned, Snowy, Bosses, Bonus, UnitAttackUpgrade,
                        UnitDefenseUpgrade, CastleBuildingUpgrade)

/// One unlock mission of a power. It counts in memory and keeps its count in one preference key per mission
/// type, "Power" followed by the type's name, which every mission of that type shares.
class MissionData : public UniqueDataAsset {
public:
    void Describe(Fields& fields) override;
    /// A target below 1 would be reached before anything was counted.
    void Loaded() override;

    /// The preference key of the mission's type.
    std::string PlayerPrefKey() const;
    /// The stored count, not the one in memory.
    int CurrentValue() const;
    /// Sets the count in memory and stores it.
    void CurrentValue(int value);
    bool IsReached() const { return CurrentValue() >= valueToReach; }
    /// The stored count over the target, not clamped.
    float MissionPercent() const {
        return static_cast<float>(CurrentValue()) / static_cast<float>(valueToReach);
    }
    /// False for a castle mission while the castle meta is off.
    bool IsActive() const;

    /// Reloads the count in memory from its key.
    void Init();
    /// The localised description, with the target in its slot.
    std::string GetMissionDescription() const;
    /// Stores the target as the count, or keeps a larger count already stored by another mission of the type.
    void Unlock();
    /// Stores 0 for the whole type.
    void Lock();
    void IncrementMissionProgress(int increment);
    void SetMissionProgress(int value) { _currentValue = value; }
    /// Stores the count in memory; true when this save took the stored count from below the target to it.
    bool SaveMissionProgression();

    /// The count in memory, since the last `Init` or store.
    int InMemoryValue() const { return _currentValue; }

    std::string missionName;
    std::string locKey;
    std::string defaultText;
    int valueToReach = 1;
    MissionType missionType = MissionType::Grass;
    std::string eventName;

private:
    int _currentValue = 0;
};

} // namespace fortsack
