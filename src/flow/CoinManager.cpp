/*
 * Sets the level's coins to an exact amount and puts the banking factor back to 1.
 */
#include "flow/CoinManager.h"

#include "app/KvPlayerData.h"
#include "engine/content/Registered.h"

namespace fortsack {

template class Registered<CoinManager>;

void CoinManager::SetCollectedCoins(int coins) {
    multiplier = 1;
    KvPlayerData::collectedCoins(coins);
}

} // namespace fortsack
