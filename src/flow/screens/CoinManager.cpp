/*
 * Keeps the coin total on display and settles the level's share of it. Pickups change
 * KvPlayerData, and its change events, like the wallet's, lead to Refresh, which redraws the
 * counter from the stored values. Init belongs before a level's first pickup, since it zeroes the
 * collected counts; SaveCoins belongs after the last, once the multiplier is set.
 */
#include "flow/screens/CoinManager.h"

#include "app/CurrencyData.h"
#include "app/KvPlayerData.h"
#include "app/PlayerModel.h"
#include "app/SingletonBridge.h"
#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "flow/screens/HideUIScript.h"
#include "gameplay/crowd/pickups/Coin.h"
#include "services/analytics/KvCohorts.h"

#include <fmt/format.h>

#include <algorithm>

namespace fortsack {

template class Registered<CoinManager>;

namespace {

/// In this cohort the track's gems count toward the level's coins and the staircase multiplies them;
/// elsewhere each gem goes to the purse at once.
constexpr const char* CountedCohort = "Counter187";

PlayerModel* Wallet() {
    const SingletonBridge* bridge = SingletonBridge::Instance();
    return bridge ? bridge->playerModel.Get() : nullptr;
}

} // namespace

void CoinManager::Describe(Fields& fields) {
    fields("coinCounter", _coinCounter);
}

// Old listeners are removed before new ones are added, so that waking again can't make one pickup
// count twice.
void CoinManager::Wake() {
    instance = this;
    Coin::OnCoinPickedUp.Remove(this);
    KvPlayerData::ChangeCoins.Remove(this);
    KvPlayerData::ChangeCollectedCoins.Remove(this);
    Coin::OnCoinPickedUp.Add(this, [this](Coin&) { CoinPickedUp(); });
    KvPlayerData::ChangeCoins.Add(this, [this] { Refresh(); });
    KvPlayerData::ChangeCollectedCoins.Add(this, [this] { Refresh(); });
}

void CoinManager::Start() {
    if (PlayerModel* wallet = Wallet()) {
        _wallet = wallet;
        wallet->OnCurrencyChanged.Remove(this);
        wallet->OnCurrencyChanged.Add(this,
                                      [this](const CurrencyData& currency) { CurrencyChanged(currency); });
    }
    Refresh();
}

void CoinManager::WhenDestroyed() {
    Coin::OnCoinPickedUp.Remove(this);
    KvPlayerData::ChangeCoins.Remove(this);
    KvPlayerData::ChangeCollectedCoins.Remove(this);
    if (PlayerModel* wallet = _wallet)
        wallet->OnCurrencyChanged.Remove(this);
}

void CoinManager::Init() {
    multiplier = 1;
    KvPlayerData::collectedCoins(0);
    KvPlayerData::collectedLateCoins(0);
    if (Text* counter = _coinCounter)
        if (Node* parent = counter->GetNode().Parent())
            if (HideUIScript* hider = parent->Find<HideUIScript>())
                hider->UpdateUI();
    Refresh();
}

void CoinManager::CoinPickedUp() {
    if (KvCohorts::IsCohort(CountedCohort))
        KvPlayerData::collectedCoins(KvPlayerData::collectedCoins() + 1);
    else
        KvPlayerData::AddCoins(1);
}

// Currencies are compared by address: a change of another currency doesn't touch the counter.
void CoinManager::CurrencyChanged(const CurrencyData& currency) {
    const SingletonBridge* bridge = SingletonBridge::Instance();
    if (bridge && bridge->crossVersionData && bridge->crossVersionData->GemCurrency.get() == &currency)
        Refresh();
}

void CoinManager::Refresh() {
    // The first operand is widened to 64 bits, which carries the whole sum with it, so three large
    // counts can't overflow an int. With 3 collected, 2 late and 40 held the counter reads "x45".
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

// Resets the multiplier too, so SetMultiplier has to come after this call; in the opposite order
// the reward would be banked unmultiplied.
void CoinManager::SetCollectedCoins(int val) {
    multiplier = 1;
    KvPlayerData::collectedCoins(val);
}

// A factor below 1 can't shrink the reward: 0.5 becomes 1, while 3 stays 3.
void CoinManager::SetMultiplier(float mult) {
    multiplier = std::max(1.f, mult);
}

} // namespace fortsack
