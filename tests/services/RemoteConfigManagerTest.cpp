/*
 * Tests when remote settings become available and which source wins. Listeners wait for Initialize
 * and then run in the order they were added, and lookups made earlier return nothing. Debug
 * settings passed to Initialize override single items until they are switched off, after which the
 * remote values show again.
 */
#include "services/RemoteConfigManager.h"

#include "ads/AdsSettings.h"
#include "engine/content/Fields.h"
#include "framework/LogCapture.h"
#include "gameplay/level/database/LevelDatabaseSettings.h"
#include "services/DebugRemoteConfigSettings.h"

#include <gmock/gmock.h>

namespace fortsack {
namespace {

TEST(RemoteConfigManager, ListenersWaitForReadinessAndRunOnce) {
    RemoteConfigManager manager;
    std::vector<std::string> ran;
    manager.AddOnReady([&] { ran.push_back("first"); });
    // The returned number is the handle for taking the listener out again before it has run.
    const int removed = manager.AddOnReady([&] { ran.push_back("removed"); });
    manager.AddOnReady([&] { ran.push_back("second"); });
    manager.RemoveOnReady(removed);
    EXPECT_TRUE(ran.empty());

    // Null means no debug settings, and the manager still becomes ready.
    manager.Initialize(nullptr);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    manager.AddOnReady([&] { ran.push_back("late"); });
    EXPECT_EQ(ran.back(), "late") << "runs at once when ready";
    // Three in total, so the late addition didn't make the earlier two run again.
    EXPECT_EQ(ran.size(), 3u);
}

TEST(RemoteConfigManager, LookupsBeforeReadinessGiveNothing) {
    RemoteConfigManager manager;
    testing::LogCapture log;
    // Asking too early gives an empty result and a log line, not default values that could be
    // mistaken for real ones.
    EXPECT_FALSE(manager.GetConfig<GameGlobalsRemote>());
    EXPECT_THAT(log.lines, ::testing::ElementsAre(::testing::HasSubstr("is not ready yet")));
    manager.Initialize(nullptr);
    ASSERT_TRUE(manager.GetConfig<GameGlobalsRemote>());
    EXPECT_FLOAT_EQ(manager.GetConfig<GameGlobalsRemote>()->successRatioDecreaseOnFail, 0.14f);
}

TEST(RemoteConfigManager, EnabledDebugItemsOverrideUntilSwitchedOff) {
    auto debug = std::make_shared<DebugRemoteConfigSettings>();
    // Starts from the defaults and changes one field, so a false hapticEnabled can only have come
    // from the debug item.
    GameGlobalsRemote local;
    local.hapticEnabled = false;
    *Fields::Of(*debug).Find<std::optional<GameGlobalsRemote>>("GameGlobalsRemote") = local;

    LevelDatabaseSettings database;
    database.databaseName = "ZelRandomOnly";
    *Fields::Of(*debug).Find<std::optional<LevelDatabaseSettings>>("LevelDatabaseSettings") = database;
    CastleSettings castle;
    castle.enabled = false;
    *Fields::Of(*debug).Find<std::optional<CastleSettings>>("castleSettings") = castle;
    debug->Enabled = true;

    RemoteConfigManager manager;
    manager.ForceDebugDisabled(); // Before anything is attached: no effect.
    // The earlier call to switch debugging off must not be remembered, or the overrides below
    // would be missing.
    manager.Initialize(debug);
    EXPECT_FALSE(manager.GetConfig<GameGlobalsRemote>()->hapticEnabled);
    EXPECT_EQ(manager.GetConfig<LevelDatabaseSettings>()->databaseName, "ZelRandomOnly");
    EXPECT_FALSE(manager.GetConfig<CastleSettings>()->enabled);
    EXPECT_EQ(manager.GetConfig<AdsFrequencyRemote>()->delayBetweenInterstitialAds,
              AdsFrequencyRemote{}.delayBetweenInterstitialAds)
        << "an item the asset doesn't give falls through to the remote one";
    // Works on a manager that is already running: the next lookup returns the remote values, with
    // no second Initialize.
    manager.ForceDebugDisabled();
    EXPECT_TRUE(manager.GetConfig<GameGlobalsRemote>()->hapticEnabled);
    EXPECT_TRUE(manager.GetConfig<CastleSettings>()->enabled) << "the remote value, by default the castle";
}

} // namespace
} // namespace fortsack
