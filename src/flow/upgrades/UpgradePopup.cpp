/*
 * Chooses, presents and settles a single upgrade offer. OfferAvailable takes the stored levels and
 * coins, lets Decide pick a kind and fills in the button for it. The taps later act on offerAttack
 * and on the prices Decide left behind, so a successful decision has to come before a tap. Both
 * taps hide the popup and have the game manager rebuild the level. While shown, the popup uses the
 * shared upgrade preview.
 */
#include "flow/upgrades/UpgradePopup.h"

#include "app/KvGameGlobals.h"
#include "app/KvPlayerData.h"
#include "engine/animation/Animator.h"
#include "engine/content/Registered.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "flow/KvGameManager.h"
#include "flow/screens/RunTexts.h"
#include "flow/upgrades/UpgradeButton.h"
#include "flow/upgrades/UpgradeCamManager.h"
#include "flow/upgrades/UpgradeScreen.h"
#include "flow/upgrades/UpgradesScript.h"
#include "gameplay/level/sand/RuntimeCircleClipper.h"

namespace fortsack {

template class Registered<UpgradePopup>;

void UpgradePopup::Describe(Fields& fields) {
    ViewScript::Describe(fields);
    fields("attackCooldown", attackCooldown);
    fields("ribbon", _ribbon);
    fields("defenseCooldown", defenseCooldown);
    fields("upgradesScript", _upgradesScript);
    fields("upgradeButton", _upgradeButton);
    fields.Action("UpdateButtonTapped", this, &UpgradePopup::UpdateButtonTapped);
    fields.Action("CloseButtonTapped", this, &UpgradePopup::CloseButtonTapped);
}

void UpgradePopup::Wake() {
    // Set before the base class wakes, so that code run from there already finds the popup.
    view = this;
    ViewScript::Wake();
}

void UpgradePopup::Show() {
    if (UpgradeCamManager* preview = UpgradeCamManager::Instance())
        preview->ShowUpgrades();
    ViewScript::Show();
    if (_ribbon)
        _ribbon->Play("BigBounce");
    if (RuntimeCircleClipper* cutter = RuntimeCircleClipper::instance)
        cutter->SetEnabled(false);
}

void UpgradePopup::Hide() {
    if (UpgradeCamManager* preview = UpgradeCamManager::Instance())
        preview->Hide();
    ViewScript::Hide();
}

UpgradePopup::Kind UpgradePopup::Decide(int attack, int defense, int coins) {
    bool attackAffordable = false;
    bool defenseAffordable = false;
    // Past the maximum the price keeps its value from an earlier call; the affordable flag stays
    // false, so that old price plays no part in the choice.
    if (attack <= KvGameGlobals::upgradeMaxAttack) {
        attackPrice = KvGameGlobals::GetPrice(attack);
        attackAffordable = coins >= attackPrice;
    }
    if (defense <= KvGameGlobals::upgradeMaxDefense) {
        defensePrice = KvGameGlobals::GetPrice(defense);
        defenseAffordable = coins >= defensePrice;
    }
    // With 250 coins, an attack price of 200 and a defence price of 150, both are affordable and
    // defence wins as the cheaper. With 180 coins only defence is left, and with 100 the result is
    // None.
    Kind chosen = Kind::None;
    if (attackAffordable && defenseAffordable) {
        if (attackPrice != defensePrice)
            chosen = attackPrice < defensePrice ? Kind::Attack : Kind::Defense;
        else
            chosen = attackCooldown > defenseCooldown ? Kind::Attack : Kind::Defense;
    } else if (attackAffordable) {
        chosen = Kind::Attack;
    } else if (defenseAffordable) {
        chosen = Kind::Defense;
    }
    // For None the pointer falls on the defence cooldown, so the test of the chosen kind below is
    // what keeps that counter unspent. A cooldown of 2 turns away two decisions for its kind, and
    // the third goes through.
    int* cooldown = chosen == Kind::Attack ? &attackCooldown : &defenseCooldown;
    if (chosen != Kind::None && *cooldown > 0) {
        --*cooldown;
        return Kind::None;
    }
    return chosen;
}

// This is more than a query: a call can use up a cooldown step and rewrites the prices, so asking
// twice can give two different answers.
bool UpgradePopup::OfferAvailable() {
    switch (Decide(KvPlayerData::attack(), KvPlayerData::defense(), KvPlayerData::coins())) {
    case Kind::Attack: OfferAttack(); return true;
    case Kind::Defense: OfferDefense(); return true;
    case Kind::None: break;
    }
    return false;
}

void UpgradePopup::OfferAttack() {
    // The button names the level to be bought: at attack 4 it reads 5 and shows the picture for 5,
    // while the price was worked out by Decide from level 4.
    const int level = KvPlayerData::attack() + 1;
    if (UpgradeButton* button = _upgradeButton) {
        if (button->priceText)
            button->priceText->SetText(std::to_string(attackPrice));
        if (button->levelText)
            button->levelText->SetText(RunText("attack-x", "Attack: {0}", level));
        if (button->image && UpgradeScreen::view)
            button->image->SetSprite(UpgradeScreen::view->AttackSprite(level));
    }
    if (_upgradesScript)
        _upgradesScript->SetupAttack(level);
    offerAttack = true;
}

void UpgradePopup::OfferDefense() {
    const int defense = KvPlayerData::defense();
    if (UpgradeButton* button = _upgradeButton) {
        if (button->priceText)
            button->priceText->SetText(std::to_string(defensePrice));
        if (button->levelText)
            button->levelText->SetText(RunText("defense-x", "Defense: {0}", defense + 1));
        if (button->image && UpgradeScreen::view)
            button->image->SetSprite(UpgradeScreen::view->DefenseSprite(defense + 1));
    }
    // The preview shows the armour worn now, not the next one.
    if (_upgradesScript)
        _upgradesScript->SetupDefense(defense);
    offerAttack = false;
}

void UpgradePopup::UpdateButtonTapped() {
    if (offerAttack) {
        // The coins go first, so whatever reacts to the new level already reads the reduced
        // balance.
        KvPlayerData::coins(KvPlayerData::coins() - attackPrice);
        KvPlayerData::attack(KvPlayerData::attack() + 1);
    } else {
        KvPlayerData::coins(KvPlayerData::coins() - defensePrice);
        KvPlayerData::defense(KvPlayerData::defense() + 1);
    }
    // Stores a yes for the upgrade screen, which then answers without asking this popup for
    // another decision.
    UpgradeScreen::showButton(true);
    if (KvGameManager* run = KvGameManager::instance)
        run->ResetLevel();
    Hide();
}

void UpgradePopup::CloseButtonTapped() {
    Hide();
    // The state is back at the main menu before the level is rebuilt. The cooldown set last
    // belongs to the kind that was on offer; the other kind keeps its own count.
    if (KvGameManager* run = KvGameManager::instance) {
        run->state = GameState::mainMenu;
        run->ResetLevel();
    }
    (offerAttack ? attackCooldown : defenseCooldown) = KvGameGlobals::upradeCooldown;
}

} // namespace fortsack
