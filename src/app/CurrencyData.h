#pragma once

#include "engine/content/Asset.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fortsack {

/// A currency as authored, identified by its uid ("unit", "coin", "gem", "skipit").
class CurrencyData : public Asset {
public:
    void Describe(Fields& fields) override;

    std::string Uid;
    std::string Title;
    /// The inline sprite that texts show for the currency.
    std::string FontSpriteName;
    std::string CurrencyLocationDescription;
};

/// Every currency of the game.
class CurrencyConfigData : public Asset {
public:
    void Describe(Fields& fields) override;
    void Loaded() override;

    /// The currency with exactly this uid. Throws `std::out_of_range` when there is none: authored data is
    /// expected to be complete.
    const CurrencyData& GetCurrencyById(std::string_view id) const;

    std::vector<std::shared_ptr<CurrencyData>> currencies;
};

/// What the older and newer parts of the game share: the currency that the runner counts as its coins.
class CrossVersionData : public Asset {
public:
    void Describe(Fields& fields) override;

    std::shared_ptr<CurrencyData> GemCurrency;
};

} // namespace fortsack
