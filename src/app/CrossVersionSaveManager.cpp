/*
 * Reconciles the stored "coins" number with the wallet once at start, the larger of the two
 * winning, and from then on copies each change of that currency from the wallet to the preference.
 */
#include "app/CrossVersionSaveManager.h"

#include "app/CurrencyData.h"
#include "app/KvPlayerData.h"
#include "app/PlayerModel.h"
#include "engine/content/Registered.h"
#include "engine/storage/Preferences.h"

namespace fortsack {

void CrossVersionSaveManager::Describe(Fields& fields) {
    fields.Inject(_playerModel);
    fields.Inject(_crossVersionData);
}

void CrossVersionSaveManager::Start() {
    const CurrencyData& gem = *_crossVersionData->GemCurrency;
    const int stored = Preferences::GetInt("coins");
    // Raises the wallet but never lowers it: 40 against a stored 100 becomes 100, while 150 stays
    // and replaces the 100 below.
    if (_playerModel->GetCurrencyValue(gem) < stored)
        KvPlayerData::coins(stored);
    // From here on the key follows the wallet, also when it held what the wallet can't (a sum below zero).
    Preferences::SetInt("coins", _playerModel->GetCurrencyValue(gem));
    _playerModel->OnCurrencyChanged.Add(this, [this](const CurrencyData& currency) {
        const CurrencyData& gem = *_crossVersionData->GemCurrency;
        // The uid is compared too, so another object describing the same currency also counts.
        if (&currency == &gem || currency.Uid == gem.Uid)
            Preferences::SetInt("coins", _playerModel->GetCurrencyValue(gem));
    });
}

void CrossVersionSaveManager::WhenDestroyed() {
    // The listener captures this object, so it has to go before the object does.
    if (_playerModel)
        _playerModel->OnCurrencyChanged.Remove(this);
}

template class Registered<CrossVersionSaveManager>;

} // namespace fortsack
