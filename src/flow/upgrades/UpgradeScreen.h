#pragma once

#include "flow/screens/ViewScript.h"

#include <memory>
#include <string>
#include <vector>

namespace fortsack {

class AdsManager;
class Animator;
class LevelProgressScript;
class ParticleSystem;
class RandomSoundScript;
class SignalHub;
class Sprite;
class Text;
class UpgradeButton;
class UpgradeProgressionData;
class UiRect;

/// The pre-level screen that sells the crowd's permanent upgrades for coins: attack, defence and, in one
/// test group, added units. A button the player can't pay for turns into a video offer when a video is
/// ready, and every third showing offers the video on all of them. Its close button starts the level.
class UpgradeScreen : public ViewScript {
public:
    /// The main instance, set when it wakes.
    static inline Ref<UpgradeScreen> view;
    /// Preference that keeps `showButton` once it is true.
    static constexpr const char* ShowUpgradeKey = "showUpgrade";
    /// Showings that pass before a video offer is forced on all buttons.
    static constexpr int ForcedOfferEvery = 2;

    void Describe(Fields& fields) override;
    /// Only the instance marked `mainUpgradeScreen` is the screen; others switch themselves off.
    void Wake() override;
    void WhenDestroyed() override;
    void Show() override;
    void Hide() override;

    /// Whether the upgrade screen is the pre-level screen. It becomes true, for good, once an upgrade offer
    /// is found after the first two levels.
    static bool showButton();
    static void showButton(bool value);
    /// The stored flag as it stands, without looking for an offer; false without a screen.
    static bool StoredShowButton() { return _showButton; }

    /// The player has no ads any more: the offer to remove them goes.
    void HideNoAdsButton();
    /// Recomputes the three buttons from the levels, coins and the video offer.
    void UpdateButtons();

    void UpdateAttackButtonTapped();
    void UpdateDefensButtonTapped();
    void UpdateAddedGuysButtonTapped();
    /// Starts the level: the classic start screen over a rebuilt level.
    void CloseButtonTapped();
    void SettingsButtonTapped();
    void MainMenuButtonTapped();
    /// Opens the powers panel.
    void ShowPowerScreen();
    /// The powers button shows unless the heroes replace the crowd's powers; a power that unlocked since
    /// the last check opens the powers panel once.
    void ShowPowersButtonIfRequired();
    /// The city's tax bank changed; the castle meta has no tax bank, and without a city tax manager the
    /// chest is never full.
    void OnCoinAdded(int bank);

    /// The results of a purchase, by coins (always a success) or by video.
    void UpdateAttack(bool success);
    void UpdateDefense(bool success);
    void UpdateAddedGuys(bool success);

    /// The picture of attack level `level`, clamped to the list of the player's group; none for an empty
    /// list.
    std::shared_ptr<Sprite> AttackSprite(int level) const;
    std::shared_ptr<Sprite> DefenseSprite(int level) const;

    int attackPrice = 0;
    int defensePrice = 0;
    int addedGuysPrice = 0;
    bool affordableAttack = false;
    bool affordableDefense = false;
    bool affordableAddedGuys = false;

private:
    /// How one button shows its offer.
    void SetButtonState(UpgradeButton& button, bool videoAvailable, bool affordable, int price) const;
    bool VideoAvailable() const;
    /// Pays by coins when it can and no video is forced, else plays the video.
    void Purchase(bool affordable, int price, UpgradeButton* button, const char* scenario,
                  void (UpgradeScreen::*result)(bool));
    void AfterUpgrade();
    Routine LockClipper();
    /// Slides the powers button in, then opens the powers panel; kept for the screen, though nothing starts
    /// it.
    Routine ShowPowers();

    std::vector<std::shared_ptr<Sprite>> _attackSprites;
    std::vector<std::shared_ptr<Sprite>> _attackSpritesThreeIncremental;
    std::vector<std::shared_ptr<Sprite>> _defenseSprites;
    Ref<UpgradeButton> _attackButton;
    Ref<UpgradeButton> _defenseButton;
    Ref<UpgradeButton> _addedGuysButton;
    bool _mainUpgradeScreen = false;
    Ref<Node> _defaultImage;
    Ref<Node> _threeIncrementalImage;
    Ref<ParticleSystem> _upgradeFX;
    Ref<RandomSoundScript> _soundScript;
    Ref<Node> _noAdsButton;
    Ref<Node> _menuButton;
    Ref<UiRect> _powerButton;
    Ref<Text> _levelLabel;
    Ref<LevelProgressScript> _levelProgress;
    std::shared_ptr<UpgradeProgressionData> _upgradeProgressionData;
    Ref<Node> _gemAnimator;
    SignalHub* _signalHub = nullptr;
    /// Unset while nothing binds the ad service: no video is offered then.
    AdsManager* _adsManager = nullptr;

    /// Showings toward the forced video offer; not kept across runs of the game.
    int _forcedRVIndex = 0;
    bool _isForcedRV = false;

    static inline bool _showButton = false;
};

} // namespace fortsack
