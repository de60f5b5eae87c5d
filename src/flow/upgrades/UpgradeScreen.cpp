/*
 * Sells attack, defence and added-unit upgrades before a level, for coins or for a rewarded video.
 * UpdateButtons works out each price and whether the coins cover it, and stores both in members;
 * the tap handlers pass those to Purchase, which pays at once or goes through the ad service.
 * Either way the outcome reaches an Update method, and AfterUpgrade then runs Show again to redraw
 * everything. Show also decides when a video is forced, and holds the sand clipper off until Hide.
 * Whether the screen is due at all is kept in the preferences.
 */
#include "flow/upgrades/UpgradeScreen.h"

#include "ads/AdsManager.h"
#include "app/KvGameGlobals.h"
#include "app/KvPlayerData.h"
#include "app/PlayerModel.h"
#include "app/SingletonBridge.h"
#include "app/audio/RandomSoundScript.h"
#include "commons/math/KvLerp.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "flow/KvGameManager.h"
#include "flow/SettingsView.h"
#include "flow/rewards/GemUIAnimator.h"
#include "flow/rewards/LevelProgressScript.h"
#include "flow/screens/GameScreen.h"
#include "flow/screens/MainMenuScreen.h"
#include "flow/screens/RunTexts.h"
#include "flow/upgrades/UpgradeButton.h"
#include "flow/upgrades/UpgradeCamManager.h"
#include "flow/upgrades/UpgradeCohorts.h"
#include "flow/upgrades/UpgradePopup.h"
#include "framework/signals/SignalHub.h"
#include "framework/signals/Signals.h"
#include "gameplay/crowd/unit/AppearanceScript.h"
#include "gameplay/level/PowerManager.h"
#include "gameplay/level/PowerSettings.h"
#include "gameplay/level/ProgressionData.h"
#include "gameplay/level/powers/PowerView.h"
#include "gameplay/level/sand/RuntimeCircleClipper.h"
#include "meta/castle/CastleSettings.h"
#include "services/LumoQuib.h"
#include "services/analytics/KvCohorts.h"

#include <algorithm>
#include <cmath>

namespace fortsack {

template class Registered<UpgradeScreen>;

namespace {
// Show restarts and Hide stops the routine under this name, so both have to use the same one.
constexpr const char* LockClipperRoutine = "LockClipper_CR";
constexpr const char* ShowPowersRoutine = "ShowPowers_CR";
/// The powers button's slide in from beside its place.
constexpr float PowersSlideFrom = 80;
constexpr float PowersSlideSeconds = 1;
/// The scenarios of the upgrade buttons' video offers.
constexpr const char* ShowScenario = "scenario_rv_show_4";
// Attack and defence taps share this scenario; added units report their own.
constexpr const char* ClickScenario = "scenario_rv_click_4";
constexpr const char* AddedGuysClickScenario = "scenario_rv_click_12";
constexpr const char* LevelLabelFormat = "等级{0}";
constexpr Color PriceRed = Color::Hex(0xFF4A3D);
constexpr Color CaptionGrey = Color::Hex(0x9AA3AE);

void SetActive(Node* node, bool on) {
    if (node)
        node->SetActive(on);
}
// Switches the component's whole node, not just the component. Like the overload above it accepts
// null, so optional parts need no test at the call.
void SetActive(Component* component, bool on) {
    if (component)
        component->GetNode().SetActive(on);
}

// Level 7 gives "等级7". The format has to contain {0}: without it find returns npos and replace
// throws.
std::string LevelLabel(int level) {
    std::string text = LevelLabelFormat;
    text.replace(text.find("{0}"), 3, std::to_string(level));
    return text;
}

// With five sprites, index 9 gives the last one and -1 the first. The empty list is handled
// beforehand because its upper bound would be -1, below the lower bound, which std::clamp does not
// allow.
std::shared_ptr<Sprite> Clamped(const std::vector<std::shared_ptr<Sprite>>& sprites, int index) {
    if (sprites.empty())
        return nullptr;
    return sprites[std::clamp(index, 0, static_cast<int>(sprites.size()) - 1)];
}

// The fraction is dropped: an increment of 12.5 at level 3 gives 37.5 and so a price of 37. The
// level passed in is the one being bought.
int Price(float increment, int level) {
    return static_cast<int>(std::floor(increment * static_cast<float>(level)));
}
} // namespace

void UpgradeScreen::Describe(Fields& fields) {
    ViewScript::Describe(fields);
    fields("attackSprites", _attackSprites);
    fields("attackSpritesThreeIncremental", _attackSpritesThreeIncremental);
    fields("defenseSprites", _defenseSprites);
    fields("attackButton", _attackButton);
    fields("defenseButton", _defenseButton);
    fields("addedGuysButton", _addedGuysButton);
    fields("mainUpgradeScreen", _mainUpgradeScreen);
    fields("defaultImage", _defaultImage);
    fields("threeIncrementalImage", _threeIncrementalImage);
    fields("UpgradeFX", _upgradeFX);
    fields("soundScript", _soundScript);
    fields("noAdsButton", _noAdsButton);
    fields("menuButton", _menuButton);
    fields("powerButton", _powerButton);
    fields("gemAnimator", _gemAnimator);
    fields("levelLabel", _levelLabel);
    fields("levelProgress", _levelProgress);
    fields("upgradeProgressionData", _upgradeProgressionData);
    fields.Inject(_signalHub);
    fields.Inject(_adsManager);
    fields.Action("UpdateAttackButtonTapped", this, &UpgradeScreen::UpdateAttackButtonTapped);
    fields.Action("UpdateDefensButtonTapped", this, &UpgradeScreen::UpdateDefensButtonTapped);
    fields.Action("UpdateAddedGuysButtonTapped", this, &UpgradeScreen::UpdateAddedGuysButtonTapped);
    fields.Action("CloseButtonTapped", this, &UpgradeScreen::CloseButtonTapped);
    fields.Action("SettingsButtonTapped", this, &UpgradeScreen::SettingsButtonTapped);
    fields.Action("MainMenuButtonTapped", this, &UpgradeScreen::MainMenuButtonTapped);
    fields.Action("ShowPowerScreen", this, &UpgradeScreen::ShowPowerScreen);
}

void UpgradeScreen::Wake() {
    // A screen without its main container switches itself off here, before it becomes the view or
    // listens for level changes.
    if (!_mainUpgradeScreen) {
        GetNode().SetActive(false);
        return;
    }
    view = this;
    ViewScript::Wake();
    // Removing first keeps a single listener even if this runs again for the same screen.
    KvPlayerData::ChangeUpgradeLevel.Remove(this);
    KvPlayerData::ChangeUpgradeLevel.Add(this, [this] { UpdateButtons(); });
    _showButton = Preferences::GetInt(ShowUpgradeKey) == 1;
}

void UpgradeScreen::WhenDestroyed() {
    // The listener holds a bare pointer to this screen, so it must be gone before the screen is.
    KvPlayerData::ChangeUpgradeLevel.Remove(this);
    // A newer screen may already have taken over the view, which then has to stay.
    if (view.Get() == this)
        view = nullptr;
}

bool UpgradeScreen::showButton() {
    // A yes is final until the setter stores a no, so no further decision is made and no cooldown
    // is spent meanwhile. A no is decided afresh on each call.
    if (_showButton)
        return true;
    // The offer's decision runs first: it spends the offer cooldowns even in the first two levels.
    UpgradePopup* popup = UpgradePopup::view;
    const bool offer = popup && popup->OfferAvailable();
    showButton(offer && KvPlayerData::levelIndex() > 1);
    return _showButton;
}

void UpgradeScreen::showButton(bool value) {
    _showButton = value;
    // Saved as 1 or 0 so that Wake can restore the answer in a later session.
    Preferences::SetInt(ShowUpgradeKey, value ? 1 : 0);
}

std::shared_ptr<Sprite> UpgradeScreen::AttackSprite(int level) const {
    // The level is the index as it stands: entry 0 belongs to level 0, and levels past the end of
    // the list repeat its last picture.
    return Clamped(UpgradeCohorts::IsCounter187() ? _attackSprites : _attackSpritesThreeIncremental, level);
}

std::shared_ptr<Sprite> UpgradeScreen::DefenseSprite(int level) const {
    return Clamped(_defenseSprites, level);
}

void UpgradeScreen::Show() {
    if (GemUIAnimator* gems = GemUIAnimator::instance)
        gems->Show();
    if (_levelLabel)
        _levelLabel->SetText(RunText("level-x", "Level {0}", KvPlayerData::levelNumber()));
    if (GameScreen* game = GameScreen::view)
        game->SetTutorial(false);
    if (UpgradeCamManager* preview = UpgradeCamManager::Instance())
        preview->ShowGuys();
    // Offered only while ads have not been removed and purchases are enabled.
    SetActive(_noAdsButton.Get(), !KvPlayerData::no_ads() && LumoQuib::IsIAPEnabled());
    if (_menuButton && !KvCohorts::SurvivalAvailable())
        _menuButton->SetActive(false);
    // Without a city tax bank the bank is empty.
    OnCoinAdded(0);
    ViewScript::Show();
    if (LevelProgressScript* progress = _levelProgress)
        progress->Show();
    if (!UpgradeCohorts::IsCounter187()) {
        // Counts showings up to the next forced video. If ForcedOfferEvery were 3, three showings
        // from zero would only count, and the fourth would force a video if one is ready. If none
        // is ready the counter stays past the limit, so each later showing tries again. Showings
        // repeated after an upgrade count too.
        if (_forcedRVIndex < ForcedOfferEvery) {
            ++_forcedRVIndex;
        } else if (_adsManager && _adsManager->IsRewardedVideoAvailable(ShowScenario)) {
            _isForcedRV = true;
            _forcedRVIndex = 0;
        } else {
            ++_forcedRVIndex;
        }
    }
    // Has to follow the count above, because the button states depend on the forced flag.
    UpdateButtons();
    RestartRoutine(LockClipperRoutine, LockClipper());
    // The publisher's remote items decide between the crowd's powers and the heroes.
    LumoQuib::SubscribeOnInitFinishedEvent(
        [self = Ref<UpgradeScreen>(*this)] {
            // The event may arrive after the screen has gone; the reference is then empty and
            // nothing happens.
            if (UpgradeScreen* screen = self)
                screen->ShowPowersButtonIfRequired();
        },
        this);
}

void UpgradeScreen::ShowPowersButtonIfRequired() {
    UiRect* button = _powerButton;
    // With no power settings at hand, a default PowerSettings decides.
    if (KvGameManager::PowerSettings().value_or(PowerSettings{}).heroEnabled) {
        SetActive(button ? &button->GetNode() : nullptr, false);
        return;
    }
    if (button) {
        // Only the horizontal offset is reset; the height stays as laid out.
        button->SetPosition({0, button->Position().y});
        button->GetNode().SetActive(true);
    }
    PowerManager* manager = PowerManager::Instance();
    // An unlock opens the panel by itself once: the flag is cleared here, so later showings leave
    // the panel to the button.
    if (manager && manager->didUnlock) {
        if (PowerView* panel = PowerView::view)
            panel->Show();
        manager->didUnlock = false;
    }
}

Routine UpgradeScreen::ShowPowers() {
    for (float elapsed = 0; elapsed < PowersSlideSeconds;) {
        co_await WaitFixedStep();
        elapsed += Time::FixedDelta();
        if (UiRect* button = _powerButton)
            button->SetPosition(
                {KvLerp::EaseOutCubic(PowersSlideFrom, 0.f, std::min(elapsed, PowersSlideSeconds),
                                      PowersSlideSeconds),
                 button->Position().y});
    }
    ShowPowerScreen();
}

void UpgradeScreen::ShowPowerScreen() {
    if (PowerView* panel = PowerView::view)
        panel->Show();
}

Routine UpgradeScreen::LockClipper() {
    // The touch that opened the screen must not dig the sand behind it.
    if (RuntimeCircleClipper* cutter = RuntimeCircleClipper::instance)
        cutter->SetEnabled(false);
    // The second switch-off, once the frame is over, undoes anything that turned the cutter back
    // on in the meantime, as Hide does at its end.
    co_await WaitEndOfFrame();
    // Looked up again because the cutter may have been replaced or removed during the wait.
    if (RuntimeCircleClipper* cutter = RuntimeCircleClipper::instance)
        cutter->SetEnabled(false);
}

void UpgradeScreen::Hide() {
    // Also when it never showed: the first hide, on waking, switches the authored container off.
    if (UpgradeCamManager* preview = UpgradeCamManager::Instance())
        preview->Hide();
    ViewScript::Hide();
    LumoQuib::UnSubscribeOnInitFinishedEvent(this);
    // Stopped before the cutter is enabled below; a routine still waiting for the end of the frame
    // would otherwise switch it off again.
    StopRoutine(LockClipperRoutine);
    StopRoutine(ShowPowersRoutine);
    if (RuntimeCircleClipper* cutter = RuntimeCircleClipper::instance)
        cutter->SetEnabled(true);
    // A forced video that was not taken does not carry over to the next showing.
    _isForcedRV = false;
}

bool UpgradeScreen::VideoAvailable() const {
    return _adsManager && _adsManager->IsRewardedVideoAvailable(ShowScenario);
}

// Chooses between the video label and the price. At a price of 120 with 80 coins, a ready video
// gives a tappable button with the video label, and no video gives a red 120 that cannot be
// tapped. With 200 coins the price shows and can be tapped, unless a video is both forced and
// ready, which hides the price even from a player who could pay.
void UpgradeScreen::SetButtonState(UpgradeButton& button, bool videoAvailable, bool affordable,
                                   int price) const {
    if (videoAvailable && (!affordable || _isForcedRV)) {
        if (button.button)
            button.button->SetInteractable(true);
        SetActive(button.videoText.Get(), true);
        SetActive(button.priceText.Get(), false);
        return;
    }
    SetActive(button.videoText.Get(), false);
    SetActive(button.priceText.Get(), true);
    if (button.priceText) {
        button.priceText->SetText(std::to_string(price));
        button.priceText->SetColor(affordable ? Color() : PriceRed);
    }
    if (button.buttonText)
        button.buttonText->SetColor(affordable ? Color() : CaptionGrey);
    if (button.button) {
        button.button->GetNode().SetActive(true);
        button.button->SetInteractable(affordable);
    }
}

// Refreshes the buttons together with the prices and affordable flags that the tap handlers rely
// on, so it has to run again after any change of coins or levels. It runs on each Show and on each
// upgrade level change.
void UpgradeScreen::UpdateButtons() {
    const bool video = VideoAvailable();
    const int coins = KvPlayerData::coins();
    const float attackStep = _upgradeProgressionData ? _upgradeProgressionData->AttackCostIncrement() : 0;
    const float defenseStep = _upgradeProgressionData ? _upgradeProgressionData->DefenseCostIncrement() : 0;

    if (UpgradeButton* button = _attackButton) {
        // At attack 4 the button sells level 5; with a step of 25 that costs 125, so 130 coins are
        // enough and 120 are not.
        const int level = KvPlayerData::attack() + 1;
        if (button->image)
            button->image->SetSprite(AttackSprite(level));
        if (button->levelText)
            button->levelText->SetText(LevelLabel(level));
        attackPrice = Price(attackStep, level);
        affordableAttack = coins >= attackPrice;
        SetButtonState(*button, video, affordableAttack, attackPrice);
    }
    if (UpgradeButton* button = _defenseButton) {
        const int level = KvPlayerData::defense() + 1;
        if (button->image)
            button->image->SetSprite(DefenseSprite(level));
        if (button->levelText)
            button->levelText->SetText(LevelLabel(level));
        defensePrice = Price(defenseStep, level);
        affordableDefense = coins >= defensePrice;
        SetButtonState(*button, video, affordableDefense, defensePrice);
    }

    const bool three = UpgradeCohorts::ThirdIncremental();
    SetActive(_threeIncrementalImage.Get(), three);
    SetActive(_defaultImage.Get(), !three);
    if (UpgradeButton* button = _addedGuysButton) {
        button->GetNode().SetActive(three);
        if (three) {
            const int maximum = KvGameGlobals::upgradeMaxAddedGuys;
            const int guys = KvPlayerData::addedGuys();
            // The label stops at the maximum: with a maximum of 5, owning 4 reads 5, and owning 5
            // still reads 5 instead of 6.
            if (button->levelText)
                button->levelText->SetText(LevelLabel(std::min(maximum, guys + 1)));
            if (guys < maximum) {
                if (button->ImageReplacementText)
                    button->ImageReplacementText->SetText("x" + std::to_string(guys + 1));
                // Priced by the units already owned, whereas attack and defence are priced by the
                // level being bought.
                addedGuysPrice = KvGameGlobals::GetBasicAddedGuysPrice(guys);
                affordableAddedGuys = coins >= addedGuysPrice;
                SetButtonState(*button, video, affordableAddedGuys, addedGuysPrice);
            } else {
                SetActive(button->UpgradeArrow.Get(), false);
                if (button->ImageReplacementText)
                    button->ImageReplacementText->SetText("x" + std::to_string(guys));
                // At the maximum there is nothing left to sell, so price and video label both go
                // and the button stops taking taps.
                SetActive(button->priceText.Get(), false);
                SetActive(button->videoText.Get(), false);
                affordableAddedGuys = false;
                if (button->button)
                    button->button->SetInteractable(false);
            }
        }
    }
    // The preview follows the same stored levels, so the soldiers are dressed anew along with the
    // buttons.
    if (UpgradeCamManager* preview = UpgradeCamManager::Instance())
        preview->RefreshGuys();
}

// Affordable upgrades are paid with coins and reported as a success at once. If the coins fall
// short, or a video is forced, the ad service decides, and its answer reaches the same result
// method with true or false.
void UpgradeScreen::Purchase(bool affordable, int price, UpgradeButton* button, const char* scenario,
                             void (UpgradeScreen::*result)(bool)) {
    if (affordable && !_isForcedRV) {
        // Paid before the result runs, because the result raises the level and redraws the
        // buttons, which must see the remaining coins.
        KvPlayerData::coins(KvPlayerData::coins() - price);
        (this->*result)(true);
        return;
    }
    // Cleared before any answer can come in: the result method redraws the buttons, and they would
    // otherwise still demand the video.
    _isForcedRV = false;
    if (!_adsManager) {
        // No ad service, no video: the offer fails as a video that did not play would.
        (this->*result)(false);
        return;
    }
    SkipitDisplay* badge = button ? button->skipitDisplay.Get() : nullptr;
    // A return of true means the skip has taken over the tap and will report through the same
    // callback, so no video is requested as well.
    if (_adsManager->TryUseSkipit([this, result](bool success) { (this->*result)(success); }, scenario,
                                  badge))
        return;
    _adsManager->ShowRewardedVideo([this, result](bool success) { (this->*result)(success); }, scenario);
}

void UpgradeScreen::UpdateAttackButtonTapped() {
    // Uses the price and flag of the latest UpdateButtons, so the player pays the amount the
    // button showed.
    Purchase(affordableAttack, attackPrice, _attackButton, ClickScenario, &UpgradeScreen::UpdateAttack);
}

void UpgradeScreen::UpdateDefensButtonTapped() {
    Purchase(affordableDefense, defensePrice, _defenseButton, ClickScenario, &UpgradeScreen::UpdateDefense);
}

void UpgradeScreen::UpdateAddedGuysButtonTapped() {
    // Needed although the flag is false at the maximum: Purchase treats an unaffordable upgrade as
    // a reason to play a video, which could then add a unit beyond the limit.
    if (KvPlayerData::addedGuys() >= KvGameGlobals::upgradeMaxAddedGuys)
        return;
    Purchase(affordableAddedGuys, addedGuysPrice, _addedGuysButton, AddedGuysClickScenario,
             &UpgradeScreen::UpdateAddedGuys);
}

namespace {
void MarkNextLevelKeyed() {
    // At level index 4 this adds a key for 5. Only successful attack and defence upgrades come
    // here.
    if (SingletonBridge* bridge = SingletonBridge::Instance(); bridge && bridge->playerModel)
        bridge->playerModel->AddLevelKey(KvPlayerData::levelIndex() + 1);
}
} // namespace

// A failed video skips the whole block and raises nothing, but still goes on to AfterUpgrade so
// that the buttons are redrawn.
void UpgradeScreen::UpdateAttack(bool success) {
    if (success) {
        if (_upgradeFX)
            _upgradeFX->Play();
        KvPlayerData::attack(KvPlayerData::attack() + 1);
        if (UpgradeCamManager* preview = UpgradeCamManager::Instance()) {
            // The mark goes on the soldier of the chosen body style, which may be missing; the
            // glitter plays regardless.
            if (AppearanceScript* look = preview->SingleGuyAppearance())
                look->UpgradedAttack = true;
            preview->ShowGlitter();
        }
        MarkNextLevelKeyed();
    }
    AfterUpgrade();
}

// Runs the same steps as the attack upgrade, with the defence level and the defence mark.
void UpgradeScreen::UpdateDefense(bool success) {
    if (success) {
        if (_upgradeFX)
            _upgradeFX->Play();
        KvPlayerData::defense(KvPlayerData::defense() + 1);
        if (UpgradeCamManager* preview = UpgradeCamManager::Instance()) {
            if (AppearanceScript* look = preview->SingleGuyAppearance())
                look->UpgradedDefense = true;
            preview->ShowGlitter();
        }
        MarkNextLevelKeyed();
    }
    AfterUpgrade();
}

void UpgradeScreen::UpdateAddedGuys(bool success) {
    if (success) {
        if (_upgradeFX)
            _upgradeFX->Play();
        // No glitter and no level key here; the change shows when AfterUpgrade calls Show, whose
        // ShowGuys switches on one more soldier: going from 1 to 2 units reveals the second.
        KvPlayerData::addedGuys(KvPlayerData::addedGuys() + 1);
    }
    AfterUpgrade();
}

// Reached after success and failure alike. The stored yes keeps this screen due before the level,
// so a player can go on buying.
void UpgradeScreen::AfterUpgrade() {
    showButton(true);
    Show();
    if (_soundScript && SettingsView::SoundOn())
        _soundScript->Play();
}

// The amount is not used. With the castle disabled the gem display is switched off; with it
// enabled nothing changes here.
void UpgradeScreen::OnCoinAdded(int /*bank*/) {
    if (LumoQuib::GetItemOrDefault<CastleSettings>().enabled)
        return;
    SetActive(_gemAnimator.Get(), false);
}

void UpgradeScreen::CloseButtonTapped() {
    // The manager hides the screen first, so listeners of the start signal run with it already
    // closed.
    if (KvGameManager* run = KvGameManager::instance)
        run->HideUpgradeScreen();
    if (_signalHub)
        _signalHub->Get<GameModeStartSignal>().Dispatch(GameMode::Main);
}

void UpgradeScreen::SettingsButtonTapped() {
    if (KvGameManager* run = KvGameManager::instance)
        run->SettingsButtonTapped();
}

void UpgradeScreen::MainMenuButtonTapped() {
    // The track is cleared before this screen goes and the menu comes up, so the menu does not
    // open over the old level.
    if (KvGameManager* run = KvGameManager::instance)
        run->ClearLevel();
    Hide();
    // The run's menu takes the cleared track's place; its classic button builds the level again.
    if (MainMenuScreen* menu = MainMenuScreen::view)
        menu->Show();
}

// Takes effect at once, but the next Show sets the button again from the stored no-ads state.
void UpgradeScreen::HideNoAdsButton() {
    if (Node* button = _noAdsButton)
        button->SetActive(false);
}

} // namespace fortsack
