#pragma once

#include "flow/screens/ViewScript.h"

namespace fortsack {

class Animator;
class UpgradeButton;
class UpgradesScript;

/// The one-upgrade offer. Its decision `OfferAvailable` is what makes the upgrade screen the pre-level
/// screen; a cooldown per kind keeps a declined offer from coming back at once.
class UpgradePopup : public ViewScript {
public:
    /// What an offer is for.
    enum class Kind { None, Attack, Defense };

    static inline Ref<UpgradePopup> view;

    void Describe(Fields& fields) override;
    void Wake() override;
    void Show() override;
    void Hide() override;

    /// Decides on an offer for the stored levels and coins and prepares the popup for it.
    bool OfferAvailable();
    /// The choice for those levels and coins: the affordable kind, the cheaper of two. A chosen kind still
    /// cooling down is skipped (spending one of its cooldown) and gives `None`. Sets the prices.
    Kind Decide(int attack, int defense, int coins);

    /// Pays the offer and rebuilds the level.
    void UpdateButtonTapped();
    /// Declines the offer, which then cools down.
    void CloseButtonTapped();

    int attackCooldown = 0;
    int defenseCooldown = 0;
    int attackPrice = 0;
    int defensePrice = 0;
    bool offerAttack = false;

private:
    void OfferAttack();
    void OfferDefense();

    Ref<Animator> _ribbon;
    Ref<UpgradesScript> _upgradesScript;
    Ref<UpgradeButton> _upgradeButton;
};

} // namespace fortsack
