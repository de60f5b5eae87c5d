#include "app/home/NavBarButtonBadgeController.h"

#include "app/home/NavBarButton.h"
#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "framework/signals/Signals.h"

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

template class Registered<BadgeControllerHeroes>;

} // namespace fortsack
