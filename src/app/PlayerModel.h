#pragma once

#include "app/PlayerSave.h"
#include "engine/core/Object.h"

#include <optional>
#include <string>

namespace fortsack {

class BuildingData;
class CurrencyData;

/// The player's wallet and castle progress, saved as the record "player". Every change raises its own event,
/// if it has one, then `OnChanged`. Balances and counters are held at the ends of int rather than wrapping.
class PlayerModel final : public Object, public ISavable {
public:
    /// Start-up calls it once the record has been looked up. A balance below zero, which the game never
    /// writes, is reported and read as empty.
    void Initialize(bool isNewPlayer);
    bool IsNewPlayer() const { return false; }

    Event<>& OnChanged() override { return _onChanged; }
    Save& GetSave() override { return save; }

    int GetCurrencyValue(const CurrencyData& currency) const;
    /// Adds `delta` and keeps the balance at 0 or more; a caller refuses a purchase that would overdraw.
    void ChangeCurrency(const CurrencyData& currency, int delta);

    /// The building's waiting output, made (and stamped) on first use.
    const CurrencyGenSave& GetPendingCurrency(const BuildingData& building, const CurrencyData& currency);
    void ChangePendingCurrency(const BuildingData& building, const CurrencyData& currency, int delta);

    /// Builds the building at level 1 with full health, or raises its level.
    void UpgradeBuilding(const BuildingData& building);
    int GetBuildingLevel(const BuildingData& building) const;
    /// Null for a building not built.
    const BuildingSave* GetBuilding(const BuildingData& building) const;
    /// Sets the health fraction of a built building as given; the events come in any case.
    void ChangeNormalizedHp(const BuildingData& building, float value);

    void ChangeUnitOverflow(int delta);
    void ClearOverflowCount();
    int UnitOverflowCount() const { return save.UnitOverflowCount; }

    /// Stamps the last raid on the player's castle with now.
    void ChangeRaidedTimestamp();
    const std::optional<std::string>& LastRaidedTimestamp() const { return save.LastRaidedTimestamp; }

    void AddLevelKey(int levelIndex);
    bool HasLevelKey(int levelIndex) const;

    Event<const CurrencyData&> OnCurrencyChanged;
    Event<const BuildingData&, const CurrencyData&> OnPendingCurrencyChanged;
    Event<const BuildingData&> OnBuildingUpgraded;
    Event<const BuildingData&> OnBuildingHpChanged;

    PlayerSave save;

private:
    Event<> _onChanged;
};

} // namespace fortsack
