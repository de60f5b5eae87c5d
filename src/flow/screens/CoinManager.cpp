#include "flow/screens/CoinManager.h"

#include "app/KvPlayerData.h"
#include "engine/content/Registered.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace fortsack {

template class Registered<CoinManager>;

void CoinManager::Describe(Fields& fields) {
    fields("coinCounter", _coinCounter);
}

void CoinManager::Wake() {
    instance = this;
    KvPlayerData::ChangeCoins.Remove(this);
    KvPlayerData::ChangeCollectedCoins.Remove(this);
    KvPlayerData::ChangeCoins.Add(this, [this] { Refresh(); });
    KvPlayerData::ChangeCollectedCoins.Add(this, [this] { Refresh(); });
}

void CoinManager::Start() {
    Refresh();
}

void CoinManager::WhenDestroyed() {
    KvPlayerData::ChangeCoins.Remove(this);
    KvPlayerData::ChangeCollectedCoins.Remove(this);
}

void CoinManager::Init() {
    multiplier = 1;
    KvPlayerData::collectedCoins(0);
    KvPlayerData::collectedLateCoins(0);
    Refresh();
}

void CoinManager::Refresh() {
    if (_coinCounter)
        _coinCounter->SetText(fmt::format("x{}", std::int64_t{KvPlayerData::collectedCoins()} +
                                                     KvPlayerData::collectedLateCoins() +
                                                     KvPlayerData::coins()));
    collected = KvPlayerData::collectedCoins();
    collectedLate = KvPlayerData::collectedLateCoins();
}

void CoinManager::SaveCoins() {
    KvPlayerData::CollectCollectedCoins(multiplier);
    Refresh();
}

void CoinManager::SetCollectedCoins(int val) {
    multiplier = 1;
    KvPlayerData::collectedCoins(val);
}

void CoinManager::SetMultiplier(float mult) {
    multiplier = std::max(1.f, mult);
}

} // namespace fortsack
