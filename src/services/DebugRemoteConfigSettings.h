#pragma once

#include "ads/AdsSettings.h"
#include "engine/content/Asset.h"
#include "flow/GameGlobalsRemote.h"
#include "gameplay/level/LevelProgressionSettings.h"
#include "gameplay/level/PowerSettings.h"
#include "gameplay/level/database/LevelDatabaseSettings.h"
#include "meta/castle/CastleSettings.h"

#include <concepts>
#include <optional>
#include <tuple>

namespace fortsack {

/// Local stand-ins for remote items, for development: while `Enabled`, an item given here overrides the
/// remote one of its type. The league's item has nothing to stand in for: this game doesn't have it yet.
class DebugRemoteConfigSettings final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// The stand-in of type T, or null when none is given.
    template <class T>
    const T* GetConfig() const {
        if constexpr (Holds<T>(static_cast<const Items*>(nullptr))) {
            const std::optional<T>& item = std::get<std::optional<T>>(_items);
            return item ? &*item : nullptr;
        } else {
            return nullptr;
        }
    }

    bool Enabled = false;

private:
    using Items = std::tuple<std::optional<GameGlobalsRemote>, std::optional<AdsFrequencyRemote>,
                             std::optional<AdditionalUnitsRVSettings>,
                             std::optional<LevelProgressionSettings>, std::optional<UnitsWithGemsSettings>,
                             std::optional<LevelDatabaseSettings>, std::optional<CastleSettings>,
                             std::optional<SkipitSettings>, std::optional<PowerSettings>>;

    template <class T, class... Held>
    static constexpr bool Holds(const std::tuple<Held...>*) {
        return (std::same_as<std::optional<T>, Held> || ...);
    }

    Items _items;
};

} // namespace fortsack
