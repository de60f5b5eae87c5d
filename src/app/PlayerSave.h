#pragma once

#include "services/save/Save.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fortsack {

/// A built castle building.
struct BuildingSave {
    void Describe(Fields& fields);

    int Level = 0;
    /// Health as a fraction of the maximum.
    float NormalizedHp = 0;
};

/// What a producing building holds for the player to collect.
struct CurrencyGenSave {
    void Describe(Fields& fields);

    std::string CurrencyId;
    int Value = 0;
    /// When the amount last changed, as a stored timestamp.
    std::string LastRefillTimestamp;
};

/// The save record "player": the wallet and the castle.
class PlayerSave final : public Save {
public:
    void Describe(Fields& fields) override;

    /// Balance by currency uid; an absent uid holds 0.
    std::map<std::string, int> Currencies;
    /// By building uid.
    std::map<std::string, CurrencyGenSave> PendingCurrencies;
    /// By building uid; an absent uid is not built.
    std::map<std::string, BuildingSave> Buildings;
    /// Classic level indexes whose key was earned, in the order earned.
    std::vector<int> LevelKeys;
    std::optional<std::string> LastRaidedTimestamp;
    /// Units earned that did not fit.
    int UnitOverflowCount = 0;
};

} // namespace fortsack
