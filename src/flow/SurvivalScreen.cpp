/*
 * Runs the survival mode: the state of a run, its random boosts, and the lobby shown before each
 * level. Init resets the run and asks the run driver for a rebuild; Show then draws two offers for
 * a new level from BoostPool. A tap leads through BoostButtonTapped and DelayedPlay_CR to
 * ApplyBoost, and only then does the play button appear. PlayButtonTapped spawns the extra units,
 * starts the level and pays chosen gems, while BattleInit turns the shield level into a chain of
 * short shields. The run's state is reached through static methods, so it works with or without a
 * lobby in the scene, and lastLevel tells a retry from a new level.
 */
#include "flow/SurvivalScreen.h"

#include "ads/AdsManager.h"
#include "ads/QNAdInnerCore.h"
#include "app/KvGameGlobals.h"
#include "app/KvPlayerData.h"
#include "app/audio/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Random.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "flow/KvGameManager.h"
#include "flow/rewards/GemUIAnimator.h"
#include "flow/screens/RunTexts.h"
#include "flow/survival/SurvivalBoostButton.h"
#include "framework/scene/UiExtensions.h"
#include "framework/signals/SignalHub.h"
#include "framework/signals/Signals.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/sand/RuntimeCircleClipper.h"
#include "services/LumoQuib.h"
#include "services/analytics/KvAnalyticsManager.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace fortsack {

template class Registered<SurvivalScreen>;

namespace {
constexpr const char* ComboShowScenario = "scenario_rv_show_10";
constexpr const char* MiniNativeTag = "";
constexpr float FirstBounce = 0.25f;
constexpr float SecondBounce = 0.5f;
constexpr float PlayAfter = 1;
constexpr float SpawnWait = 0.1f;
constexpr float SpawnInterval = 0.015f;
constexpr float SpawnMinDrop = 5, SpawnMaxDrop = 10;
constexpr int MostFlyingGems = 50;
constexpr int SkippedGem = 20;
constexpr float GemSeconds = 0.5f;
// At full shield level the number of shields is this share of the enemies.
constexpr float ShieldShare = 0.5f;
constexpr float ShieldLeast = 1, ShieldGrowth = 1.5f;
constexpr float ShieldMinGap = 0.1f, ShieldMaxGap = 0.15f;

int Index(SurvivalBoostType type) {
    return static_cast<int>(type);
}

// Copies act as weights: the draw picks one entry evenly, so an offer with 3 copies is three times
// as likely as one with a single copy.
void Add(std::vector<SurvivalBoost>& pool, SurvivalBoostType type, int index, int copies) {
    for (int i = 0; i < copies; ++i)
        pool.push_back(SurvivalBoost{.type = type, .index = index});
}
} // namespace

void SurvivalManagerRemote::Describe(Fields& fields) {
    fields("enabled", enabled);
    fields("unlocksAtLevel", unlocksAtLevel);
    fields("reviveBoostFromLevel", reviveBoostFromLevel);
    fields("attack2BoostFromLevel", attack2BoostFromLevel);
    fields("shieldBoostFromLevel", shieldBoostFromLevel);
    fields("armyBoostFromLevel", armyBoostFromLevel);
    fields("defence2BoostFromLevel", defence2BoostFromLevel);
    fields("knightBoostFromLevel", knightBoostFromLevel);
    fields("powerBoostFromLevel", powerBoostFromLevel);
    fields("difficultyIncrease", difficultyIncrease);
}

// The run.

void SurvivalScreen::Init() {
    KvGameManager::isSurvival = true;
    KvPlayerData::survivalLevel(1);
    // No level is -1, so the next Show can't take level 1 for a retry and draws fresh offers.
    lastLevel = -1;
    powerLevel = 0;
    powerLimit = MaxLevel;
    shieldLevel = 0;
    shieldLimit = MaxLevel;
    shieldTime = 3;
    KvPlayerData::attackSurvival(0);
    attackLimit = KvGameGlobals::upgradeMaxAttack;
    KvPlayerData::defenseSurvival(0);
    defenseLimit = KvGameGlobals::upgradeMaxDefense;
    reviveLevel = 0;
    reviveLimit = 1;
    knightLevel = 0;
    knightLimit = 1;
    power = PowerType::none;
    reviveUsed = false;
    reviveRVUsed = 0;
    reviveRVLimit = 1;
    armyLevel = 0;
    armyLimit = MaxLevel;
    shields = 0;
    // A run left before its first play keeps no unpaid gem offer into the next.
    currgemCount = 0;
    KvPlayerData::SetupSurvivalMode();
    if (LevelManager* level = LevelManager::instance)
        level->SetupLevelsOfSurvival(true);
    // The lobby may still point at buttons chosen in the run before. Clearing them keeps an old
    // choice from showing the play button or starting a gem flight.
    if (SurvivalScreen* lobby = view) {
        lobby->_currgemButton = nullptr;
        lobby->_selectedBoostButton = nullptr;
        lobby->InitBoosts();
    }
    // Comes after the resets above, so the level is rebuilt from the new run's values and not from
    // those of the last one.
    if (KvGameManager* run = KvGameManager::instance)
        run->ResetLevel();
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayMenuMusic();
}

// Collects the offers that the run's limits and the remote level thresholds allow now. The entries
// carry only type and index; GetBoostData fills in the step that ApplyBoost adds.
std::vector<SurvivalBoost> SurvivalScreen::BoostPool() {
    const int level = KvPlayerData::survivalLevel();
    const SurvivalManagerRemote& tune = remoteTune;
    const int attack = KvPlayerData::attackSurvival(), defense = KvPlayerData::defenseSurvival();
    std::vector<SurvivalBoost> pool;
    if (attack < attackLimit)
        Add(pool, SurvivalBoostType::attack, 1, 3);
    // The double offer adds 3 points, so it needs room for all of them. With a limit of 10 it is
    // offered up to attack 7, which becomes 10; from 8 on only the single offer is left.
    if (attack < attackLimit - 2 && level >= tune.attack2BoostFromLevel)
        Add(pool, SurvivalBoostType::attack, 2, 2);
    if (defense < defenseLimit)
        Add(pool, SurvivalBoostType::defense, 1, 3);
    if (defense < defenseLimit - 2 && level >= tune.defence2BoostFromLevel)
        Add(pool, SurvivalBoostType::defense, 2, 2);
    // Until a power is chosen, each one from earth to magnet has one entry. After that only the
    // chosen power is offered, so a run never mixes two.
    if (powerLevel < powerLimit && level >= tune.powerBoostFromLevel) {
        if (power != PowerType::none)
            Add(pool, SurvivalBoostType::power, static_cast<int>(power), 1);
        else
            for (int type = static_cast<int>(PowerType::earth); type <= static_cast<int>(PowerType::magnet);
                 ++type)
                Add(pool, SurvivalBoostType::power, type, 1);
    }
    // Gems have no limit and no threshold, so these ten entries are always present and the pool is
    // never empty. With only the single attack and defense offers beside them the pool has 16
    // entries, and the smallest gem offer comes up 4 times in 16.
    Add(pool, SurvivalBoostType::gems, 1, 4);
    Add(pool, SurvivalBoostType::gems, 2, 3);
    Add(pool, SurvivalBoostType::gems, 3, 2);
    Add(pool, SurvivalBoostType::gems, 4, 1);
    if (armyLevel < armyLimit && level >= tune.armyBoostFromLevel)
        Add(pool, SurvivalBoostType::army, 1, 3);
    if (knightLevel < knightLimit && level >= tune.knightBoostFromLevel)
        Add(pool, SurvivalBoostType::knight, 1, 1);
    // A life that was spent sets reviveUsed, so the extra life isn't offered again in the same
    // run.
    if (reviveLevel < reviveLimit && level >= tune.reviveBoostFromLevel && !reviveUsed)
        Add(pool, SurvivalBoostType::revive, 1, 3);
    if (shieldLevel < shieldLimit && level >= tune.shieldBoostFromLevel)
        Add(pool, SurvivalBoostType::shield, 1, 3);
    return pool;
}

SurvivalBoost SurvivalScreen::GetRandomBoost(std::optional<SurvivalBoostType> other) {
    std::vector<SurvivalBoost> pool = BoostPool();
    // The second offer is of another kind; when the pool holds only the first's kind (late in a long run,
    // gems alone), it is the other gem offer instead of a draw that never ends.
    if (other) {
        std::vector<SurvivalBoost> rest;
        std::ranges::copy_if(pool, std::back_inserter(rest),
                             [&](const SurvivalBoost& b) { return b.type != *other; });
        if (!rest.empty())
            pool = std::move(rest);
    }
    // The index is valid because the pool holds at least the gem offers, and a filtered list
    // replaces it only when that list isn't empty.
    return pool[static_cast<std::size_t>(Random::Range(0, static_cast<int>(pool.size())))];
}

// The pay grows with both the level and the size of the offer. Index 1 at level 1 gives 1 * 20 +
// 50 = 70 gems; index 4 at level 10 gives 10 * 50 + 50 = 550. An index outside 1 to 4 is clamped.
int SurvivalScreen::GemsOf(int index, int level) {
    return level * (10 + 10 * std::clamp(index, 1, 4)) + 50;
}

// An index past the end gives the last sprite and a negative one the first, so a list shorter than
// the enum still yields a picture. An empty list gives null.
std::shared_ptr<Sprite> SurvivalScreen::Pick(const std::vector<std::shared_ptr<Sprite>>& sprites, int index) {
    if (sprites.empty())
        return nullptr;
    return sprites[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(sprites.size()) - 1))];
}

// Completes the boost in place and returns the same object, so the caller's copy changes too.
// Without a lobby the pictures stay null, but the steps and headings are still filled in.
SurvivalBoost& SurvivalScreen::GetBoostData(SurvivalBoost& boost) {
    const SurvivalScreen* lobby = view;
    const int type = Index(boost.type);
    auto icon = [&](int at) { return lobby ? Pick(lobby->_icons, at) : nullptr; };
    auto illustration = [&](int at) { return lobby ? Pick(lobby->_illustrations, at) : nullptr; };
    boost.icon = icon(type);
    boost.illustration = illustration(type);
    boost.upgrade = 0;
    switch (boost.type) {
    case SurvivalBoostType::attack:
        boost.step = boost.index == 2 ? 3 : 1;
        boost.upgrade = boost.index;
        boost.heading = RunText("boost-attack", "Attack");
        break;
    case SurvivalBoostType::defense:
        boost.step = boost.index == 2 ? 3 : 1;
        boost.upgrade = boost.index;
        boost.heading = RunText("boost-defense", "Defense");
        break;
    case SurvivalBoostType::army:
        boost.step = boost.index;
        boost.heading = RunText("boost-army", "Army");
        break;
    case SurvivalBoostType::knight:
        boost.step = boost.index;
        boost.heading = RunText("boost-knight", "Large Knight");
        break;
    case SurvivalBoostType::power: {
        // For a power the step is the level held before this offer. ApplyBoost ignores it and
        // always raises the power by one.
        boost.step = powerLevel;
        boost.upgrade = powerLevel != 0 ? 1 : 0;
        const char* name = boost::describe::enum_to_string(static_cast<PowerType>(boost.index), "power");
        std::string english = name;
        // The enum's name serves twice: earth gives the text key earth-power and the word Earth.
        // The cast to unsigned char is required because toupper is undefined for negative values.
        if (!english.empty())
            english[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(english[0])));
        boost.heading = RunText(std::string(name) + "-power", english);
        if (lobby) {
            boost.icon = Pick(lobby->_powerIcons, boost.index);
            boost.illustration = Pick(lobby->_powerIllustrations, boost.index);
        }
        break;
    }
    case SurvivalBoostType::revive:
        boost.step = 1;
        boost.heading = RunText("boost-revive", "Extra Life");
        break;
    case SurvivalBoostType::shield:
        boost.step = boost.index;
        boost.upgrade = shieldLevel > 0 ? boost.index : 0;
        boost.heading = RunText("boost-shield", "Magic Shield {0}", boost.index);
        break;
    case SurvivalBoostType::gems:
        boost.step = GemsOf(boost.index, KvPlayerData::survivalLevel());
        boost.heading = std::to_string(boost.step);
        if (lobby)
            boost.illustration = Pick(lobby->_gems, boost.index);
        break;
    }
    return boost;
}

// Adds a boost to the run. Attack and defense are not clamped here; their ceiling is kept by
// BoostPool, which stops offering them. The other levels are capped on the spot, and gems are only
// noted in currgemCount until play begins.
void SurvivalScreen::ApplyBoost(const SurvivalBoost& boost) {
    switch (boost.type) {
    case SurvivalBoostType::attack:
        KvPlayerData::attackSurvival(KvPlayerData::attackSurvival() + boost.step);
        break;
    case SurvivalBoostType::defense:
        KvPlayerData::defenseSurvival(KvPlayerData::defenseSurvival() + boost.step);
        break;
    case SurvivalBoostType::army: armyLevel = std::min(armyLevel + boost.step, MaxArmy); break;
    case SurvivalBoostType::knight: knightLevel = std::min(knightLevel + boost.step, MaxKnights); break;
    case SurvivalBoostType::power:
        power = static_cast<PowerType>(std::clamp(boost.index, 1, static_cast<int>(PowerType::magnet)));
        powerLevel = std::min(powerLevel + 1, MaxLevel);
        break;
    case SurvivalBoostType::revive: reviveLevel = std::min(reviveLevel + boost.step, MaxLevel); break;
    case SurvivalBoostType::shield: shieldLevel = std::min(shieldLevel + boost.step, MaxLevel); break;
    case SurvivalBoostType::gems: currgemCount = boost.step; break;
    }
}

// A shield lasts 1 second at level 1 and grows evenly to 2.5 seconds at level 10, then stays
// there. Level 4 gives 1 + 1.5 * 3 / 9 = 1.5 seconds.
float SurvivalScreen::ShieldSeconds() {
    const float grown = std::clamp((static_cast<float>(KvPlayerData::survivalLevel()) - 1) / 9.f, 0.f, 1.f);
    return ShieldLeast + ShieldGrowth * grown;
}

// Sets how many shields this battle gets and casts the first. The limit is tested because it is
// the divisor below.
void SurvivalScreen::BattleInit(int enemyCount) {
    if (!KvGameManager::isSurvival || shieldLimit <= 0)
        return;
    // Rounding up gives at least one shield whenever the level and the enemy count are above zero.
    // Level 1 of 10 against 25 enemies is 0.05 * 25 = 1.25, so 2 shields; level 0 gives none.
    shields = static_cast<int>(std::ceil(static_cast<float>(shieldLevel) * ShieldShare /
                                         static_cast<float>(shieldLimit) * static_cast<float>(enemyCount)));
    if (shields > 0)
        MagicShield();
}

// Spends one shield on a random unit and schedules the next call, so the shields form a chain that
// runs until they are used up or no further unit can take one.
void SurvivalScreen::MagicShield() {
    const LevelManager* level = LevelManager::instance;
    if (!level || shields <= 0)
        return;
    std::vector<GuyController*> candidates;
    // Units already invincible are left out, so a shield isn't spent on one that still has its
    // protection.
    for (const Ref<GuyController>& guy : level->goodGuys)
        if (GuyController* live = guy; live && !live->IsDead() && live->IsVisible() && !live->IsInvincible())
            candidates.push_back(live);
    if (candidates.empty())
        return;
    --shields;
    GuyController* chosen =
        candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    shieldTime = ShieldSeconds();
    chosen->SetInvincible(shieldTime);
    // The count was taken before this shield, so more than one candidate means another unit was
    // still free. The gap of 0.1 to 0.15 seconds is shorter than the shortest shield of 1 second,
    // so several units are protected at once.
    if (candidates.size() > 1 && shields > 0)
        if (SurvivalScreen* lobby = view)
            lobby->CallAfter("MagicShield", Random::Range(ShieldMinGap, ShieldMaxGap), [] { MagicShield(); });
}

// After a loss, an extra life replays the same level and returns before the end signal, since the
// run goes on. Without one a new run starts and the survival mode is reported as ended.
void SurvivalScreen::RestartSurvivalLevelButtonTapped() {
    KvGameManager* run = KvGameManager::instance;
    if (reviveLevel != 0) {
        --reviveLevel;
        reviveUsed = true;
        if (run)
            run->RestartSurvivalLevelButtonTapped();
        return;
    }
    if (run)
        run->RestartSurvivalButtonTapped();
    if (SurvivalScreen* lobby = view; lobby && lobby->_signalHub)
        lobby->_signalHub->Get<GameModeEndSignal>().Dispatch(GameMode::Survival);
}

// The lobby.

void SurvivalScreen::Describe(Fields& fields) {
    ViewScript::Describe(fields);
    fields("levelInfoBanner", _levelInfoBanner);
    fields("levelInfoLabel", _levelInfoLabel);
    fields("indicatorRow", _indicatorRow);
    fields("bestLevelLabel", _bestLevelLabel);
    fields("boost1Button", _boost1Button);
    fields("boost2Button", _boost2Button);
    fields("comboButton", _comboButton);
    fields("playButton", _playButton);
    fields("quitButton", _quitButton);
    fields("ribbon", _ribbon);
    fields("upgradeFX", _upgradeFX);
    fields("icons", _icons);
    fields("gems", _gems);
    fields("illustrations", _illustrations);
    fields("powerIcons", _powerIcons);
    fields("powerIllustrations", _powerIllustrations);
    fields("boosts", _boosts);
    fields.Inject(_signalHub);
    fields.Inject(_adsManager);
    fields.Action("PlayButtonTapped", this, &SurvivalScreen::PlayButtonTapped);
    fields.Action("MainMenuButtonTapped", this, &SurvivalScreen::MainMenuButtonTapped);
}

void SurvivalScreen::Wake() {
    view = this;
    ViewScript::Wake();
    // The defaults hold until the remote settings arrive in the callback below, so BoostPool has
    // thresholds to test before that.
    remoteTune = SurvivalManagerRemote{};
    if (Button* quit = _quitButton) {
        quit->clicked.Add(this, [this] { OnQuitButtonTapped(); });
        quit->GetNode().SetActive(false);
    }
    // The subscription is keyed by this screen, and WhenDestroyed uses the same key to remove it.
    LumoQuib::SubscribeOnInitFinishedEvent(
        [] { remoteTune = LumoQuib::GetItemOrDefault<SurvivalManagerRemote>(); }, this);
    InitBoosts();
    ShowIndicators(false);
}

void SurvivalScreen::WhenDestroyed() {
    LumoQuib::UnSubscribeOnInitFinishedEvent(this);
    // Cleared only if it still points here, so the end of an old lobby doesn't wipe out a newer
    // one that has woken since.
    if (view.Get() == this)
        view = nullptr;
}

void SurvivalScreen::ShowIndicators(bool on) {
    if (SurvivalScreen* lobby = view)
        if (Node* row = lobby->_indicatorRow)
            row->SetActive(on);
}

// Indicators are found by the enum's value, so the scene's list must follow the order of
// SurvivalBoostType. A list that is too short gives null, which the callers check.
SurvivalBoostScript* SurvivalScreen::Indicator(SurvivalBoostType type) const {
    const std::size_t at = static_cast<std::size_t>(Index(type));
    return at < _boosts.size() ? _boosts[at].Get() : nullptr;
}

void SurvivalScreen::InitBoosts() {
    for (const Ref<SurvivalBoostScript>& ref : _boosts)
        if (SurvivalBoostScript* indicator = ref)
            indicator->boost = SurvivalBoost{.type = indicator->type, .index = 0, .step = 1};
}

void SurvivalScreen::ResetBoosts() {
    // The entries follow the order of SurvivalBoostType, as in Indicator; a new type needs its
    // entry at the same position. The last one is always false, so gems show no indicator between
    // levels.
    const bool shown[] = {KvPlayerData::attackSurvival() > 0,
                          KvPlayerData::defenseSurvival() > 0,
                          armyLevel > 0,
                          knightLevel > 0,
                          powerLevel > 0,
                          reviveLevel > 0,
                          shieldLevel > 0,
                          false};
    for (std::size_t at = 0; at < _boosts.size() && at < std::size(shown); ++at)
        if (SurvivalBoostScript* indicator = _boosts[at])
            indicator->GetNode().SetActive(shown[at]);
}

void SurvivalScreen::ShowIndicator(SurvivalBoostType type, int value, float delay) {
    SurvivalBoostScript* indicator = Indicator(type);
    if (!indicator)
        return;
    indicator->SetLabel(value);
    // The delayed call holds a Ref instead of the plain pointer, because the indicator may be
    // destroyed before the delay is over.
    Ref<SurvivalBoostScript> ref = *indicator;
    // The type's number in the name keeps the bounces of two different boosts apart when the combo
    // starts both.
    CallAfter("Bounce" + std::to_string(Index(type)), delay, [ref] {
        if (SurvivalBoostScript* live = ref)
            live->Bounce();
    });
}

void SurvivalScreen::Show() {
    ViewScript::Show();
    ShowIndicators(true);
    if (Animator* ribbon = _ribbon)
        ribbon->Play("BigBounce");
    // A play button still waiting from an earlier choice would otherwise appear over the new
    // offers before one is chosen.
    StopRoutine("DelayedPlay_CR");
    const int level = KvPlayerData::survivalLevel();
    if (Button* quit = _quitButton)
        quit->GetNode().SetActive(level > 1);
    // The indicator remembers the number of lives it last showed. This runs before the retry test
    // below, so a life just spent is seen on the retry of the same level.
    if (SurvivalBoostScript* lives = Indicator(SurvivalBoostType::revive);
        lives && lives->boost.index != reviveLevel) {
        lives->boost.index = reviveLevel;
        ShowIndicator(SurvivalBoostType::revive, reviveLevel, FirstBounce);
    }
    StartRoutine("LockClipper_CR", LockClipper_CR());
    LumoQuib::HideBanner();
    QNAdInnerCore::Instance().HideMiniNative(MiniNativeTag);
    // After a retry of the same level the offers and the choice stay as they were.
    if (lastLevel == level) {
        // The boost was already applied before the failed try, so play is offered straight away.
        // With no choice made, the play button waits for one.
        if (Button* play = _playButton; play && _selectedBoostButton)
            play->GetNode().SetActive(true);
        return;
    }
    lastLevel = level;
    _selectedBoostButton = nullptr;
    if (Button* play = _playButton)
        play->GetNode().SetActive(false);
    ResetBoosts();
    std::string title = RunText("survival-level", "Survival Level {0}", level);
    // Each level that is a multiple of themeLevels is a boss level: with 5 levels to a theme these
    // would be 5, 10, 15 and so on.
    if (level % KvGameGlobals::themeLevels == 0)
        title = RunText("boss-level", "Boss Level");
    if (Text* label = _levelInfoLabel)
        label->SetText(title);
    if (Node* banner = _levelInfoBanner)
        banner->SetActive(!title.empty());
    if (Text* best = _bestLevelLabel)
        best->SetText(RunText("survival-best-level", "Best Level: {0}", KvPlayerData::bestSurvivalLevel()));
    const SurvivalBoost first = GetRandomBoost();
    // Passing the first offer's type makes the second one a different kind whenever the pool has
    // another kind.
    const SurvivalBoost second = GetRandomBoost(first.type);
    if (SurvivalBoostButton* button = _boost1Button)
        button->Init(first);
    if (SurvivalBoostButton* button = _boost2Button)
        button->Init(second);
    if (SurvivalBoostButton* combo = _comboButton) {
        const bool video = _adsManager && _adsManager->IsRewardedVideoAvailable(ComboShowScenario);
        // The combo button holds both offers and is shown only when a rewarded video is ready at
        // this moment; it isn't tested again while the lobby stays open.
        combo->GetNode().SetActive(video);
        if (video)
            combo->Init(first, second);
    }
    if (KvAnalyticsManager* analytics = KvAnalyticsManager::instance)
        analytics->LogCustomEvent("SurvivalModeShowScreen");
}

void SurvivalScreen::Hide() {
    ViewScript::Hide();
    StopRoutine("DelayedPlay_CR");
    StopRoutine("LockClipper_CR");
}

// Disables the cutter twice: at once, and again after the frame, in case something else enabled it
// during the same frame.
Routine SurvivalScreen::LockClipper_CR() {
    if (RuntimeCircleClipper* cutter = RuntimeCircleClipper::instance)
        cutter->SetEnabled(false);
    co_await WaitEndOfFrame();
    if (RuntimeCircleClipper* cutter = RuntimeCircleClipper::instance)
        cutter->SetEnabled(false);
}

void SurvivalScreen::BoostButtonTapped(SurvivalBoostButton* button) {
    if (!button || button->selected)
        return;
    SurvivalBoostButton* one = _boost1Button;
    SurvivalBoostButton* two = _boost2Button;
    SurvivalBoostButton* combo = _comboButton;
    if (button == one) {
        if (combo)
            combo->Hide();
        if (two)
            two->Hide();
    } else if (button == two) {
        if (one)
            one->Hide();
        if (combo)
            combo->Hide();
    } else if (button == combo) {
        combo->Hide();
    }
    _selectedBoostButton = button;
    button->Select();
    if (button == combo) {
        // Selecting the two single buttons as well is what grants both boosts, since
        // DelayedPlay_CR looks only at their selected flags and never at the combo.
        if (one)
            one->Select();
        if (two)
            two->Select();
    }
    // With all three locked, a level gives one choice only, and a second tap can't apply another
    // boost.
    for (SurvivalBoostButton* each : {one, two, combo})
        if (each)
            each->SetInteractable(false);
    StartRoutine("DelayedPlay_CR", DelayedPlay_CR());
    if (_signalHub)
        _signalHub->Get<GameModeStartSignal>().Dispatch(GameMode::Survival);
}

Routine SurvivalScreen::DelayedPlay_CR() {
    SurvivalBoostButton* one = _boost1Button;
    SurvivalBoostButton* two = _boost2Button;
    if (one && two) {
        // The boost with the lower enum value goes first, so the bounces run in the order of the
        // indicator row whichever button held which offer. A single chosen boost that sorts second
        // still bounces at 0.5 seconds.
        const bool oneFirst = Index(one->boost.type) <= Index(two->boost.type);
        SurvivalBoostButton* first = oneFirst ? one : two;
        SurvivalBoostButton* second = oneFirst ? two : one;
        if (first->selected)
            AddBoost(first->boost, first, FirstBounce);
        if (second->selected)
            AddBoost(second->boost, second, SecondBounce);
    }
    // Called after the boosts are applied, so the refresh can use the new attack and defense
    // values.
    if (LevelManager* level = LevelManager::instance)
        level->UpdateAppearance();
    co_await WaitSeconds(PlayAfter);
    if (Button* play = _playButton)
        play->GetNode().SetActive(true);
}

// Applies the boost first, because the indicator shows the run's new total and not the step. Gems
// are the exception: they have no total here and show the amount offered.
void SurvivalScreen::AddBoost(const SurvivalBoost& boost, SurvivalBoostButton* button, float delay) {
    ApplyBoost(boost);
    int shown = 0;
    switch (boost.type) {
    case SurvivalBoostType::attack:
        shown = KvPlayerData::attackSurvival();
        if (ParticleSystem* fx = _upgradeFX)
            fx->Play();
        break;
    case SurvivalBoostType::defense:
        shown = KvPlayerData::defenseSurvival();
        if (ParticleSystem* fx = _upgradeFX)
            fx->Play();
        break;
    case SurvivalBoostType::army: shown = armyLevel; break;
    case SurvivalBoostType::knight: shown = knightLevel; break;
    case SurvivalBoostType::power:
        shown = powerLevel;
        if (SurvivalBoostScript* indicator = Indicator(SurvivalBoostType::power)) {
            indicator->boost.icon = boost.icon;
            indicator->SetIcon(boost.icon);
        }
        break;
    case SurvivalBoostType::revive:
        shown = reviveLevel;
        // Records the new count as already shown, so the next Show doesn't bounce the indicator a
        // second time for the same life.
        if (SurvivalBoostScript* indicator = Indicator(SurvivalBoostType::revive))
            indicator->boost.index = reviveLevel;
        break;
    case SurvivalBoostType::shield: shown = shieldLevel; break;
    case SurvivalBoostType::gems:
        shown = boost.step;
        _currgemButton = button;
        break;
    }
    ShowIndicator(boost.type, shown, delay);
}

// Starts the level with what the run has collected. The spawn routines wait 0.1 seconds before
// their first unit, so StartLevel has run by the time the extra units join.
void SurvivalScreen::PlayButtonTapped() {
    if (armyLevel > 0)
        StartRoutine(Spawn_CR(armyLevel, false));
    if (knightLevel > 0)
        StartRoutine(Spawn_CR(knightLevel, true));
    if (KvGameManager* run = KvGameManager::instance)
        run->StartLevel();
    LumoQuib::ShowBanner();
    QNAdInnerCore::Instance().ShowMiniNative(MiniNativeTag);
    Hide();
    if (SurvivalBoostButton* button = _currgemButton; button && currgemCount > 0) {
        const int count = currgemCount;
        // Paid at once: the flight is only the look of it.
        KvPlayerData::coins(KvPlayerData::coins() + count);
        // Cleared together with the payment, so another tap on play can't pay the same offer
        // twice.
        currgemCount = 0;
        _currgemButton = nullptr;
        // The flight runs on the gem animator, not on this screen, which has just been hidden. It
        // shows at most 50 gems however large the payment is.
        if (GemUIAnimator* gems = GemUIAnimator::instance)
            gems->StartRoutine(BlastGems_CR(std::min(MostFlyingGems, count), button));
    }
}

Routine SurvivalScreen::Spawn_CR(int count, bool knights) {
    co_await WaitSeconds(SpawnWait);
    for (int i = 0; i < count; ++i) {
        // The spot is a random point of the unit circle moved 5 to 10 units down. A point (0.3,
        // -0.2) with a drop of 6 gives (0.3, -6.2).
        const Vec2 disc = Random::InsideUnitCircle();
        const Vec3 position(disc.x, disc.y - Random::Range(SpawnMinDrop, SpawnMaxDrop), 0);
        // The level is looked up again for each unit, because it may be gone after a wait. The
        // pause after each unit spreads a large army over several frames.
        if (LevelManager* level = LevelManager::instance)
            if (GuyController* guy =
                    level->AddGoodGuy(position, knights ? GoodGuyType::LargeKnight : GoodGuyType::GoodGuy))
                guy->SetLevels();
        co_await WaitSeconds(SpawnInterval);
    }
}

Routine SurvivalScreen::BlastGems_CR(int count, SurvivalBoostButton* button) {
    // Taken as a Ref because the flight lasts many frames, during which the button may be
    // destroyed; the remaining gems are then simply not shown.
    Ref<SurvivalBoostButton> source = *button;
    GemUIAnimator* gems = GemUIAnimator::instance;
    if (!gems)
        co_return;
    gems->SetupBlastProperties(source ? source->Rect() : nullptr, nullptr, false, false);
    float elapsed = 0;
    int last = 0;
    while (elapsed < GemSeconds) {
        elapsed += Time::Delta();
        // The number of gems due grows evenly with time: of 50 gems, 25 are due after 0.25
        // seconds. The minimum keeps a long last frame from going past the count.
        const int whole = static_cast<int>(static_cast<float>(count) * std::min(elapsed / GemSeconds, 1.f));
        // At most one gem flies per frame, and none when the whole number hasn't grown. When
        // several fall due in one frame they share a single flight, so fewer than the count may be
        // seen; the payment doesn't depend on it.
        if (whole > last && whole != SkippedGem)
            if (SurvivalBoostButton* live = source; live && live->Rect())
                gems->PickUp(RectExtensions::GetScreenPosition(*live->Rect()));
        last = std::max(last, whole);
        co_await WaitFrame();
    }
}

void SurvivalScreen::OnQuitButtonTapped() {
    if (KvGameManager* run = KvGameManager::instance)
        run->RestartSurvivalButtonTapped();
    if (_signalHub)
        _signalHub->Get<GameModeEndSignal>().Dispatch(GameMode::Survival);
}

void SurvivalScreen::MainMenuButtonTapped() {
    // Cleared before ClearLevel, so code that runs during the clearing already sees survival as
    // over.
    KvGameManager::isSurvival = false;
    if (KvGameManager* run = KvGameManager::instance)
        run->ClearLevel();
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayMenuMusic();
    Hide();
    // Hide doesn't switch the indicator row off, since the row may stay up during play. Leaving
    // the mode has to do it separately.
    ShowIndicators(false);
}

} // namespace fortsack
