#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

/// The level's coin counter. So far only what the staircase steps set: the coins the level brings and the
/// factor they are banked with.
class CoinManager : public Component {
public:
    static inline Ref<CoinManager> instance;

    void Wake() override { instance = this; }

    /// The level brings exactly this many coins, banked once.
    void SetCollectedCoins(int coins);

    /// What the level's coins are multiplied by when they are banked.
    int multiplier = 1;
};

} // namespace fortsack
