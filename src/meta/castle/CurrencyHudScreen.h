#pragma once

#include "framework/ui/UIScreen.h"

#include <memory>

namespace fortsack {

class CurrencyData;
class PlayerModel;
class Text;

/// The player's balance of a currency, in a pill at the top of the home's screens, kept up to date while
/// it shows. The castle's currencies will join it when the castle comes; for now it shows the runner's.
class CurrencyHudScreen : public UIScreen<> {
public:
    void Describe(Fields& fields) override;

    std::shared_ptr<CurrencyData> currency;
    Ref<Text> amount;

protected:
    void OnOpening() override;
    void OnClosing() override;

private:
    void Refresh();

    Ref<PlayerModel> _playerModel;
};

} // namespace fortsack
