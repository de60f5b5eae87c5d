/*
 * Shows one currency's balance as text, refreshed on opening and on each currency change until
 * closing; 0 stands in when the model or the currency is absent.
 */
#include "meta/castle/CurrencyHudScreen.h"

#include "app/CurrencyData.h"
#include "app/PlayerModel.h"
#include "engine/content/Registered.h"
#include "engine/ui/Text.h"

namespace fortsack {

void CurrencyHudScreen::Describe(Fields& fields) {
    UIScreen<>::Describe(fields);
    fields.Required("currency", currency);
    fields.Required("amount", amount);
    fields.Inject(_playerModel);
}

void CurrencyHudScreen::OnOpening() {
    // The handler is registered under this, the key by which OnClosing removes it.
    if (PlayerModel* model = _playerModel)
        model->OnCurrencyChanged.Set(this, [this](const CurrencyData&) { Refresh(); });
    Refresh();
}

void CurrencyHudScreen::OnClosing() {
    if (PlayerModel* model = _playerModel)
        model->OnCurrencyChanged.Remove(this);
}

void CurrencyHudScreen::Refresh() {
    const PlayerModel* model = _playerModel;
    amount->SetText(std::to_string(model && currency ? model->GetCurrencyValue(*currency) : 0));
}

template class Registered<CurrencyHudScreen>;

} // namespace fortsack
