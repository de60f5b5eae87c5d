/*
 * Presents the current level before it begins and brings in the extra units that boosts grant.
 * Show fills the labels from KvPlayerData, decides which offers appear and puts GameScreen into
 * its tutorial state. Boost controls reach this screen through the static view: ShowRV plays a
 * video that ends in ShowRVResult, while SpawnUnits starts its routine directly. Both ways add
 * units through AddBoostUnit and call the run's ClickScreen, the first before its units arrive,
 * the second after.
 */
#include "flow/screens/ClassicScreen.h"

#include "ads/AdsManager.h"
#include "app/KvPlayerData.h"
#include "engine/animation/Animator.h"
#include "engine/content/Registered.h"
#include "engine/math/Random.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "flow/KvGameManager.h"
#include "flow/rewards/LevelProgressScript.h"
#include "flow/screens/GameScreen.h"
#include "flow/screens/RunTexts.h"
#include "flow/upgrades/UpgradeScreen.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/level/LevelManager.h"

namespace fortsack {

template class Registered<ClassicScreen>;

namespace {

/// The world whose banner first shows: the first world needs no announcing.
constexpr int FirstAnnouncedWorld = 2;
/// The level in a world's run of ten that is a bonus level, once past the first world.
constexpr int BonusLevelInWorld = 5;
constexpr int FirstBonusLevelNumber = 11;
/// Bought units land in a disc this far below the spawn.
constexpr float BoostMinDrop = 5;
constexpr float BoostMaxDrop = 10;
constexpr float BoostSpawnInterval = 0.01f;
constexpr float BoostSpawnDelay = 0.1f;
constexpr const char* BoostOfferScenario = "scenario_rv_show_1";
constexpr const char* BoostVideoScenario = "scenario_rv_click_1";
constexpr const char* BoostSpawnRoutine = "Spawn_CR";

} // namespace

void ClassicScreen::Describe(Fields& fields) {
    ViewScript::Describe(fields);
    fields("tapLabel", _tapLabel);
    fields("levelInfoBanner", _levelInfoBanner);
    fields("levelInfoLabel", _levelInfoLabel);
    fields("boostButton", _boostButton);
    fields("boostButtonWithGems", _boostButtonWithGems);
    fields("levelLabel", _levelLabel);
    fields("ribbon", _ribbon);
    fields("levelProgress", _levelProgress);
    fields.Inject(_adsManager);
    fields.Action("UpgradeButtonTapped", this, &ClassicScreen::UpgradeButtonTapped);
    fields.Action("SettingsButtonTapped", this, &ClassicScreen::SettingsButtonTapped);
}

void ClassicScreen::UpgradeButtonTapped() {
    if (KvGameManager* run = KvGameManager::instance)
        run->ShowUpgradeScreen();
}

void ClassicScreen::SettingsButtonTapped() {
    if (KvGameManager* run = KvGameManager::instance)
        run->SettingsButtonTapped();
}

void ClassicScreen::Wake() {
    view = this;
    ViewScript::Wake();
}

void ClassicScreen::Start() {
    if (!UpgradeScreen::showButton())
        Show();
}

// Works on the index, one less than the number shown. Index 10 is level 11 and 10 / 10 + 1 = 2, so
// it gives "World 2"; index 9 gives the boss text, index 14 the bonus text, and index 4 nothing,
// as level 5 lies below the first bonus number.
std::string ClassicScreen::LevelInfo(int levelIndex) {
    const int number = levelIndex + 1;
    const int world = levelIndex / ThemeLevels + 1;
    std::string info;
    // A later rule overwrites an earlier one.
    if (world >= FirstAnnouncedWorld && number % ThemeLevels == 1)
        info = RunText("world-x", "World {0}", world);
    if (number % ThemeLevels == 0)
        info = RunText("boss-level", "Boss Level");
    if (number % ThemeLevels == BonusLevelInWorld && number >= FirstBonusLevelNumber)
        info = RunText("bonus-level", "Bonus Level");
    return info;
}

void ClassicScreen::Show() {
    if (_levelLabel)
        _levelLabel->SetText(RunText("level-x", "Level {0}", KvPlayerData::levelNumber()));
    const std::string info = LevelInfo(KvPlayerData::levelIndex());
    if (_levelInfoLabel)
        _levelInfoLabel->SetText(info);
    if (_levelInfoBanner)
        _levelInfoBanner->SetActive(!info.empty());
    ViewScript::Show();
    if (LevelProgressScript* progress = _levelProgress)
        progress->Show();
    if (!info.empty() && _ribbon)
        _ribbon->Play("BigBounce");
    // The offer needs a video ready under the offer scenario; playback later uses the click
    // scenario.
    if (Node* boost = _boostButton)
        boost->SetActive(_adsManager && _adsManager->IsRewardedVideoAvailable(BoostOfferScenario));
    if (Node* bought = _boostButtonWithGems) {
        const std::optional<UnitsWithGemsSettings> gems = KvGameManager::UnitsWithGemsSettings();
        bought->SetActive(gems && gems->enabled);
    }
    // The hand shows the digging stroke over the sand while the level waits for its first drag.
    if (GameScreen* game = GameScreen::view) {
        game->SetButtons(false, false);
        game->SetTutorial(true);
    }
}

// The amount is kept in a member because the units spawn after the video's callback, when this
// call has returned. Without an ads manager the failure path runs at once, so the level still
// starts.
void ClassicScreen::ShowRV(int bonus) {
    bonusGuys = bonus;
    if (!_adsManager) {
        ShowRVResult(false);
        return;
    }
    _adsManager->ShowRewardedVideo([this](bool success) { ShowRVResult(success); }, BoostVideoScenario);
}

// A spawn still running is stopped first, so two video boosts can't overlap. ClickScreen doesn't
// wait for the new routine, whose first unit comes after a delay.
void ClassicScreen::ShowRVResult(bool success) {
    StopRoutine(BoostSpawnRoutine);
    if (success)
        StartRoutine(BoostSpawnRoutine, Spawn_CR());
    if (KvGameManager* run = KvGameManager::instance)
        run->ClickScreen();
}

// For 20 units the waits add up to 0.1 + 20 * 0.01 = 0.3 seconds. The loop rereads bonusGuys on
// each pass, so changing it meanwhile alters how many still come.
Routine ClassicScreen::Spawn_CR() {
    co_await WaitSeconds(BoostSpawnDelay);
    for (int i = 0; i < bonusGuys; ++i) {
        AddBoostUnit();
        co_await WaitSeconds(BoostSpawnInterval);
    }
}

// On a tutorial level the hand that Show turned on is left showing.
void ClassicScreen::Hide() {
    ViewScript::Hide();
    const LevelManager* level = LevelManager::instance;
    if (level && !level->tutorialLevel)
        if (GameScreen* game = GameScreen::view)
            game->SetTutorial(false);
}

bool ClassicScreen::TapLabelActive() const {
    return active && _tapLabel && _tapLabel->IsActiveInHierarchy();
}

// The disc's y lies within 1 of zero and the drop between 5 and 10, so a unit lands at a y from
// -11 to -4, with x within 1 of the centre.
Vec3 ClassicScreen::BoostSpawnPosition() {
    const Vec2 disc = Random::InsideUnitCircle();
    const float drop = Random::Range(BoostMinDrop, BoostMaxDrop);
    return {disc.x, disc.y - drop, 0};
}

void ClassicScreen::SpawnUnits(int amount) {
    StartRoutine("Spawn_Units_CR", Spawn_Units_CR(amount));
}

void ClassicScreen::AddBoostUnit() {
    if (LevelManager* level = LevelManager::instance)
        if (GuyController* guy = level->AddGoodGuy(BoostSpawnPosition(), GoodGuyType::GoodGuy))
            guy->SetLevels();
}

// ClickScreen waits for the last unit here, unlike in the video path; an amount of zero goes
// straight to it.
Routine ClassicScreen::Spawn_Units_CR(int amount) {
    for (int i = 0; i < amount; ++i) {
        AddBoostUnit();
        co_await WaitSeconds(BoostSpawnInterval);
    }
    if (KvGameManager* run = KvGameManager::instance)
        run->ClickScreen();
}

} // namespace fortsack
