#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace fortsack {

class CurrencyData;
class NavBarButton;
class PlayerModel;
class RaidConfigData;
class SignalHub;

/// A badge on a navigation button that draws the eye to its tab; it goes once the button is clicked.
class NavBarButtonBadgeController : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void WhenDestroyed() override;

    void ShowBadge(bool show);
    bool IsBadgeShown() const;

protected:
    virtual void OnStart() {}
    virtual void OnOnDestroy() {}
    virtual void OnNavButtonClicked() { ShowBadge(false); }

    Ref<Node> _badge;
    Ref<NavBarButton> _button;
};

/// Shows its badge when a power unlocks, to send the player to the heroes.
class BadgeControllerHeroes : public NavBarButtonBadgeController {
public:
    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    void OnOnDestroy() override;

private:
    Ref<SignalHub> _signalHub;
};

/// Shows its badge while the player has soldiers enough for a raid, to send them to the castle.
class BadgeControllerCastle : public NavBarButtonBadgeController {
public:
    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    void OnOnDestroy() override;

private:
    void PlayerModelOnChanged();

    std::shared_ptr<CurrencyData> _unitCurrency;
    std::shared_ptr<RaidConfigData> _raidConfigData;
    Ref<PlayerModel> _playerModel;
};

} // namespace fortsack
