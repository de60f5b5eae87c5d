#pragma once

#include "engine/scene/Routine.h"
#include "flow/screens/ViewScript.h"
#include "flow/survival/SurvivalBoost.h"
#include "gameplay/level/powers/PowerType.h"

#include <optional>
#include <vector>

namespace fortsack {

class AdsManager;
class Animator;
class AppearanceScript;
class Button;
class ParticleSystem;
class SignalHub;
class Sprite;
class SurvivalBoostButton;
class SurvivalBoostScript;
class Text;

/// The remote item of survival mode.
struct SurvivalManagerRemote {
    bool enabled = true;
    int unlocksAtLevel = 30;
    int reviveBoostFromLevel = 3;
    int attack2BoostFromLevel = 5;
    int shieldBoostFromLevel = 5;
    int armyBoostFromLevel = 5;
    int defence2BoostFromLevel = 5;
    int knightBoostFromLevel = 7;
    int powerBoostFromLevel = 10;
    /// How much each survival level raises the difficulty target.
    float difficultyIncrease = 0.05f;

    void Describe(Fields& fields);
};

/// The survival lobby before each survival level: two random boosts, or both for a video, then play. It
/// also holds the run: its limits, extra lives, revives, army, knights, shields and the chosen power. The
/// run's state is static, so that the run's code reads it whether or not a lobby is placed.
class SurvivalScreen : public ViewScript {
public:
    using SurvivalManagerRemote = fortsack::SurvivalManagerRemote;

    static inline Ref<SurvivalScreen> view;
    /// Defaults until the publisher's SDK has started.
    static inline SurvivalManagerRemote remoteTune;
    /// The theme index of the survival run, which changes every fifth level.
    static inline int themeID = 0;
    /// The power chosen in this run, and its boost's level out of its limit.
    static inline PowerType power = PowerType::none;
    static inline int powerLevel = 0;
    static inline int powerLimit = 10;
    /// The survival level the lobby last drew its offers for.
    static inline int lastLevel = -1;
    static inline int attackLimit = 0;
    static inline int defenseLimit = 0;
    static inline int shieldLevel = 0;
    static inline int shieldLimit = 10;
    /// The last shield's seconds.
    static inline float shieldTime = 3;
    /// Extra lives held, and how many may be held.
    static inline int reviveLevel = 0;
    static inline int reviveLimit = 1;
    /// An extra life was spent in this run: none is offered again.
    static inline bool reviveUsed = false;
    /// Revives bought with a video on the game-over screen, and how many a run allows.
    static inline int reviveRVUsed = 0;
    static inline int reviveRVLimit = 1;
    /// Extra soldiers and large knights at each level start.
    static inline int armyLevel = 0;
    static inline int armyLimit = 10;
    static inline int knightLevel = 0;
    static inline int knightLimit = 1;
    /// Shields left in the current battle.
    static inline int shields = 0;
    /// Gems of the chosen gem offer, paid when play starts.
    static inline int currgemCount = 0;

    /// Largest amounts the boosts can reach.
    static constexpr int MaxArmy = 20;
    static constexpr int MaxKnights = 3;
    static constexpr int MaxLevel = 10;

    /// The share of a battle's enemies that the power boost lets a power strike; none without a limit.
    static float PowerBoostShare() {
        return powerLimit > 0 ? static_cast<float>(powerLevel) / static_cast<float>(powerLimit) : 0.f;
    }

    /// Starts a new run at survival level 1, with no boost; the run driver then shows this lobby.
    static void Init();
    /// A survival battle starts with that many enemies: the shields it earns go to random soldiers.
    static void BattleInit(int enemyCount);
    /// The in-level quit and the game-over restart: an extra life retries the level, else a new run.
    static void RestartSurvivalLevelButtonTapped();
    /// The pool of offers for the current level, as entries that `GetRandomBoost` draws from.
    static std::vector<SurvivalBoost> BoostPool();
    /// One offer drawn from the pool; `other` is a type that the offer should not have, when the pool holds
    /// another.
    static SurvivalBoost GetRandomBoost(std::optional<SurvivalBoostType> other = std::nullopt);
    /// Fills an offer's amount, arrow and heading, and the pictures when a lobby is placed.
    static SurvivalBoost& GetBoostData(SurvivalBoost& boost);
    /// The gems of gem offer `index` (1 to 4) at survival level `level`.
    static int GemsOf(int index, int level);
    /// Seconds of a magic shield at the current survival level.
    static float ShieldSeconds();
    /// The boosts' effects on the run, without the lobby's show.
    static void ApplyBoost(const SurvivalBoost& boost);

    void Describe(Fields& fields) override;
    void Wake() override;
    void WhenDestroyed() override;
    void Show() override;
    void Hide() override;

    void PlayButtonTapped();
    void BoostButtonTapped(SurvivalBoostButton* button);
    /// The row of the run's boosts, on for the lobby and a survival level's play.
    static void ShowIndicators(bool on);
    /// Applies an offer and bounces its indicator after `delay` seconds.
    void AddBoost(const SurvivalBoost& boost, SurvivalBoostButton* button, float delay);
    void OnQuitButtonTapped();
    void MainMenuButtonTapped();
    /// The indicators by boost type, `nullptr` where none is placed.
    SurvivalBoostScript* Indicator(SurvivalBoostType type) const;

private:
    void InitBoosts();
    void ResetBoosts();
    void ShowIndicator(SurvivalBoostType type, int value, float delay);
    Routine DelayedPlay_CR();
    Routine LockClipper_CR();
    Routine Spawn_CR(int count, bool knights);
    Routine BlastGems_CR(int count, SurvivalBoostButton* button);
    static void MagicShield();
    static std::shared_ptr<Sprite> Pick(const std::vector<std::shared_ptr<Sprite>>& sprites, int index);

    Ref<Node> _levelInfoBanner;
    Ref<Node> _indicatorRow;
    Ref<Text> _levelInfoLabel;
    Ref<Text> _bestLevelLabel;
    Ref<SurvivalBoostButton> _boost1Button, _boost2Button, _comboButton;
    Ref<Button> _playButton, _quitButton;
    Ref<Animator> _ribbon;
    Ref<ParticleSystem> _upgradeFX;
    std::vector<std::shared_ptr<Sprite>> _icons, _gems, _illustrations, _powerIcons, _powerIllustrations;
    std::vector<Ref<SurvivalBoostScript>> _boosts;
    Ref<SurvivalBoostButton> _selectedBoostButton;
    Ref<SurvivalBoostButton> _currgemButton;
    SignalHub* _signalHub = nullptr;
    AdsManager* _adsManager = nullptr;
};

} // namespace fortsack
