/*
 * Drives the badges on navigation buttons. The base wires the button's click to hide the badge and
 * hands setup and teardown to the OnStart and OnOnDestroy hooks, so a derived badge adds its own
 * trigger without repeating the click handling. One badge waits for a signal, the other follows
 * the player's currency once the publisher SDK has started.
 */
#include "app/home/NavBarButtonBadgeController.h"

#include "app/CurrencyData.h"
#include "app/PlayerModel.h"
#include "app/home/NavBarButton.h"
#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "framework/signals/Signals.h"
#include "meta/castle/CastleSettings.h"
#include "meta/raid/RaidConfigData.h"
#include "services/LumoQuib.h"

namespace fortsack {

void NavBarButtonBadgeController::Describe(Fields& fields) {
    fields.Required("badge", _badge);
    fields.Required("button", _button);
}

void NavBarButtonBadgeController::Start() {
    _button->OnClick.Set(this, [this] { OnNavButtonClicked(); });
    OnStart();
}

void NavBarButtonBadgeController::WhenDestroyed() {
    // The button may already be gone when both are torn down together, so it is checked before the
    // handler is taken off.
    if (NavBarButton* button = _button)
        button->OnClick.Remove(this);
    OnOnDestroy();
}

void NavBarButtonBadgeController::ShowBadge(bool show) {
    _badge->SetActive(show);
}

bool NavBarButtonBadgeController::IsBadgeShown() const {
    return _badge && _badge->IsActive();
}

void BadgeControllerHeroes::Describe(Fields& fields) {
    // The base call must stay, since it binds the badge and button that Start and ShowBadge use
    // unchecked.
    NavBarButtonBadgeController::Describe(fields);
    fields.Inject(_signalHub);
}

void BadgeControllerHeroes::OnStart() {
    _signalHub->Get<PowerUnlockedSignal>().AddListener(this, [this] { ShowBadge(true); });
}

void BadgeControllerHeroes::OnOnDestroy() {
    if (SignalHub* hub = _signalHub)
        hub->RemoveAllListeners(this);
}

void BadgeControllerCastle::Describe(Fields& fields) {
    NavBarButtonBadgeController::Describe(fields);
    fields.Required("unitCurrency", _unitCurrency);
    fields.Required("raidConfigData", _raidConfigData);
    fields.Inject(_playerModel);
}

void BadgeControllerCastle::OnStart() {
    // The SDK may finish after this component is gone, so the callback holds a Ref and checks it
    // rather than capturing this.
    Ref<BadgeControllerCastle> self = *this;
    LumoQuib::SubscribeOnInitFinishedEvent([self] {
        BadgeControllerCastle* live = self;
        if (!live)
            return;
        if (LumoQuib::GetItemOrDefault<CastleSettings>().enabled) {
            live->_playerModel->OnChanged().Set(live, [live] { live->PlayerModelOnChanged(); });
            // Run once by hand, because a balance that is already high enough would otherwise show
            // no badge until the next change.
            live->PlayerModelOnChanged();
        } else {
            live->ShowBadge(false);
            live->SetEnabled(false);
        }
    });
}

void BadgeControllerCastle::OnOnDestroy() {
    if (PlayerModel* model = _playerModel)
        model->OnChanged().Remove(this);
}

void BadgeControllerCastle::PlayerModelOnChanged() {
    // A player already on the tab needs no pointer to it, whatever the balance.
    if (_button->IsSelected) {
        ShowBadge(false);
        return;
    }
    // The minimum itself counts: with a minimum of 10, a balance of 10 shows the badge and 9 hides
    // it.
    ShowBadge(_playerModel->GetCurrencyValue(*_unitCurrency) >= _raidConfigData->MinUnitForRaid);
}

template class Registered<BadgeControllerHeroes>;
template class Registered<BadgeControllerCastle>;

} // namespace fortsack
