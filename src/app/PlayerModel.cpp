/*
 * Edits the player's saved record in place and tells listeners about it. Each change is written to
 * the record first, then the specific event goes out where there is one, then the general one, so
 * a listener reads the new value. Entries are keyed by uid and made on first write; looking up a
 * balance or a building adds none, but asking for a building's pending output may.
 */
#include "app/PlayerModel.h"

#include "app/CurrencyData.h"
#include "app/SaturatingMath.h"
#include "engine/content/Registered.h"
#include "engine/core/Log.h"
#include "framework/lifecycle/TimeUtils.h"
#include "meta/castle/BuildingData.h"

#include <algorithm>

namespace fortsack {

void BuildingSave::Describe(Fields& fields) {
    fields("Level", Level);
    fields("NormalizedHp", NormalizedHp);
}

void CurrencyGenSave::Describe(Fields& fields) {
    fields("CurrencyId", CurrencyId);
    fields("Value", Value);
    fields("LastRefillTimestamp", LastRefillTimestamp);
}

void PlayerSave::Describe(Fields& fields) {
    fields("Currencies", Currencies);
    fields("PendingCurrencies", PendingCurrencies);
    fields("Buildings", Buildings);
    fields("LevelKeys", LevelKeys);
    fields("LastRaidedTimestamp", LastRaidedTimestamp);
    fields("UnitOverflowCount", UnitOverflowCount);
}

void PlayerModel::Initialize(bool) {
    bool changed = false;
    for (auto& [currency, balance] : save.Currencies)
        if (balance < 0) {
            Log::Warning("The saved balance of {} is {}; it counts as 0", currency, balance);
            balance = 0;
            changed = true;
        }
    // Raised once after the loop, however many balances were corrected, and not at all for a valid
    // record.
    if (changed)
        _onChanged();
}

int PlayerModel::GetCurrencyValue(const CurrencyData& currency) const {
    const auto found = save.Currencies.find(currency.Uid);
    return found == save.Currencies.end() ? 0 : found->second;
}

void PlayerModel::ChangeCurrency(const CurrencyData& currency, int delta) {
    // A currency not yet held gets an entry at 0 here, so the first gain needs no separate case.
    int& balance = save.Currencies[currency.Uid];
    // A balance of 30 with a delta of -50 ends at 0, not -20, and the missing 20 is not reported
    // to the caller.
    balance = std::max(0, SaturatingAdd(balance, delta));
    OnCurrencyChanged(currency);
    _onChanged();
}

const CurrencyGenSave& PlayerModel::GetPendingCurrency(const BuildingData& building,
                                                       const CurrencyData& currency) {
    // Only a missing entry goes through the change with delta 0; doing so on every read would
    // restamp the entry and raise the events again.
    if (!save.PendingCurrencies.contains(building.Uid))
        ChangePendingCurrency(building, currency, 0);
    return save.PendingCurrencies.at(building.Uid);
}

void PlayerModel::ChangePendingCurrency(const BuildingData& building, const CurrencyData& currency,
                                        int delta) {
    auto [entry, added] = save.PendingCurrencies.try_emplace(building.Uid);
    // The currency id is set only when the entry is made; later calls add to the same value.
    if (added)
        entry->second.CurrencyId = currency.Uid;
    entry->second.Value = SaturatingAdd(entry->second.Value, delta);
    entry->second.LastRefillTimestamp = TimeUtils::GetFormattedNow();
    OnPendingCurrencyChanged(building, currency);
    _onChanged();
}

void PlayerModel::UpgradeBuilding(const BuildingData& building) {
    auto [entry, added] = save.Buildings.try_emplace(building.Uid);
    // Full health is given only on building, so an upgrade keeps the current damage. A new entry
    // has level 0, which the addition below makes 1.
    if (added)
        entry->second.NormalizedHp = 1;
    entry->second.Level = SaturatingAdd(entry->second.Level, 1);
    OnBuildingUpgraded(building);
    _onChanged();
}

int PlayerModel::GetBuildingLevel(const BuildingData& building) const {
    const BuildingSave* entry = GetBuilding(building);
    return entry ? entry->Level : 0;
}

const BuildingSave* PlayerModel::GetBuilding(const BuildingData& building) const {
    const auto found = save.Buildings.find(building.Uid);
    return found == save.Buildings.end() ? nullptr : &found->second;
}

void PlayerModel::ChangeNormalizedHp(const BuildingData& building, float value) {
    // A lookup that inserts would turn an unbuilt building into a built one at level 0.
    if (const auto found = save.Buildings.find(building.Uid); found != save.Buildings.end())
        found->second.NormalizedHp = value;
    OnBuildingHpChanged(building);
    _onChanged();
}

void PlayerModel::ChangeUnitOverflow(int delta) {
    save.UnitOverflowCount = SaturatingAdd(save.UnitOverflowCount, delta);
    _onChanged();
}

void PlayerModel::ClearOverflowCount() {
    save.UnitOverflowCount = 0;
    _onChanged();
}

void PlayerModel::ChangeRaidedTimestamp() {
    save.LastRaidedTimestamp = TimeUtils::GetFormattedNow();
    _onChanged();
}

void PlayerModel::AddLevelKey(int levelIndex) {
    // A key already held returns early, so it is stored once and raises no event.
    if (HasLevelKey(levelIndex))
        return;
    save.LevelKeys.push_back(levelIndex);
    _onChanged();
}

bool PlayerModel::HasLevelKey(int levelIndex) const {
    return std::ranges::find(save.LevelKeys, levelIndex) != save.LevelKeys.end();
}

} // namespace fortsack
