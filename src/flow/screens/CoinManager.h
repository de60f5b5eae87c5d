#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

class CurrencyData;
class PlayerModel;
class Text;

/// The in-level coin counter, and the one place that banks a level's coins.
class CoinManager : public Component {
public:
    static inline Ref<CoinManager> instance;

    void Describe(Fields& fields) override;
    void Wake() override;
    void Start() override;
    void WhenDestroyed() override;

    /// For a new level: no coins collected, no multiplier.
    void Init();
    /// Shows the coins held and those of the level.
    void Refresh();
    /// Banks the level's coins, times the multiplier.
    void SaveCoins();
    /// The staircase sets the level's collected coins to its reward.
    void SetCollectedCoins(int val);
    void SetMultiplier(float mult);

    int collected = 0;
    int collectedLate = 0;
    /// Applied when the level's coins are banked; at least 1.
    float multiplier = 1;

private:
    /// A gem taken on the track.
    void CoinPickedUp();
    void CurrencyChanged(const CurrencyData& currency);

    Ref<Text> _coinCounter;
    /// The wallet listened to, so that the listener goes with this counter.
    Ref<PlayerModel> _wallet;
};

} // namespace fortsack
