/*
 * Describes the authored currencies and checks their list. Loaded rejects a list with gaps or
 * repeated uids, so that a lookup by uid has one possible answer.
 */
#include "app/CurrencyData.h"

#include "engine/content/Registered.h"

#include <set>
#include <stdexcept>

namespace fortsack {

void CurrencyData::Describe(Fields& fields) {
    fields.Required("Uid", Uid);
    fields("Title", Title);
    fields("FontSpriteName", FontSpriteName);
    fields("CurrencyLocationDescription", CurrencyLocationDescription);
}

void CurrencyConfigData::Describe(Fields& fields) {
    fields.Required("currencies", currencies);
}

void CurrencyConfigData::Loaded() {
    std::set<std::string> seen;
    for (const std::shared_ptr<CurrencyData>& currency : currencies) {
        if (!currency)
            throw std::invalid_argument("currencies: an entry names no currency");
        // insert reports false when the uid was already in the set, which makes the second of two
        // equal entries the one that throws.
        if (!seen.insert(currency->Uid).second)
            throw std::invalid_argument("currencies: two currencies have the uid \"" + currency->Uid + "\"");
    }
}

// Searches in list order, comparing case and all. The reference points into an object the list
// shares ownership of, so it must not be kept beyond that object's life.
const CurrencyData& CurrencyConfigData::GetCurrencyById(std::string_view id) const {
    for (const std::shared_ptr<CurrencyData>& currency : currencies)
        if (currency && currency->Uid == id)
            return *currency;
    throw std::out_of_range("no currency has the uid \"" + std::string(id) + "\"");
}

void CrossVersionData::Describe(Fields& fields) {
    fields.Required("GemCurrency", GemCurrency);
}

template class Registered<CurrencyData>;
template class Registered<CurrencyConfigData>;
template class Registered<CrossVersionData>;

} // namespace fortsack
