#pragma once

#include "engine/content/Asset.h"
#include "flow/GameGlobalsRemote.h"

#include <concepts>
#include <optional>

namespace fortsack {

/// Local stand-ins for remote items, for development: while `Enabled`, an item given here overrides the
/// remote one of its type.
class DebugRemoteConfigSettings final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// The stand-in of type T, or null when none is given.
    template <class T>
    const T* GetConfig() const {
        if constexpr (std::same_as<T, GameGlobalsRemote>)
            return _gameGlobalsRemote ? &*_gameGlobalsRemote : nullptr;
        else
            return nullptr;
    }

    bool Enabled = false;

private:
    std::optional<GameGlobalsRemote> _gameGlobalsRemote;
};

} // namespace fortsack
