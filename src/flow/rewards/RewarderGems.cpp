/*
 * Draws a random gem amount and pays it to the player through KvPlayerData, with a multiplied draw
 * for a watched video.
 */
#include "flow/rewards/RewarderGems.h"

#include "app/KvPlayerData.h"
#include "engine/content/Registered.h"
#include "engine/math/Random.h"
#include "engine/ui/Sprite.h"

#include <cmath>

namespace fortsack {

void RewarderGems::Describe(Fields& fields) {
    fields("icon", _icon);
    fields("quantityMin", _quantityMin);
    fields("quantityMax", _quantityMax);
    fields("rvMultiplicator", _rvMultiplicator);
}

int RewarderGems::GetRewardAmount() const {
    return Random::Range(_quantityMin, _quantityMax);
}

int RewarderGems::GetRvRewardAmount() const {
    // Rounds to the nearest whole gem; a draw of 50 times 3 gives 150.
    return static_cast<int>(std::lround(static_cast<float>(GetRewardAmount()) * _rvMultiplicator));
}

// Draws anew, so the payment can differ from an amount read earlier through GetRewardAmount.
void RewarderGems::GetReward() {
    KvPlayerData::AddCoins(GetRewardAmount());
}

void RewarderGems::GetRvReward() {
    KvPlayerData::AddCoins(GetRvRewardAmount());
}

template class Registered<RewarderGems>;

} // namespace fortsack
