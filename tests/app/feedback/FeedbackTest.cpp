/*
 * Follows two routes from a request to the virtual device. A FeedbackData asset plays its clips on
 * emitters pooled by a FeedbackManager and sends its haptics at once, subject to a stored
 * preference and remote tuning. HapticManager instead holds one request until its interval has
 * passed, and takes the vibration switch from SettingsView. The tests compare emitter counts and
 * the device's list of haptics.
 */
#include "app/AppFixture.h"
#include "app/SingletonBridge.h"
#include "app/feedback/AudioController.h"
#include "app/feedback/FeedbackData.h"
#include "app/feedback/FeedbackManager.h"
#include "app/feedback/HapticManager.h"
#include "engine/Frames.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "flow/KvGameManager.h"
#include "flow/SettingsView.h"
#include "gameplay/level/input/TouchManager.h"
#include "services/DebugRemoteConfigSettings.h"
#include "services/RemoteConfigManager.h"

namespace fortsack {
namespace {

using testing::RunFrames;

// Remote tuning as the game reads it: through the bridge, from stand-in items.
void TuneRemotely(const std::string& gameGlobalsRemote) {
    // The argument is pasted in as raw JSON, so it must be a complete object, braces included.
    Content::AddFile("Test/Tuning.json", R"({"type": "DebugRemoteConfigSettings", "Enabled": true,
                                             "GameGlobalsRemote": )" +
                                             gameGlobalsRemote + "}");
    // Static storage keeps the manager and the bridge alive after this function returns, when the
    // game code reads the tuning. A second call in the same process initializes the same manager
    // again.
    static RemoteConfigManager config;
    static SingletonBridge bridge;
    bridge.remoteConfigManager = config;
    config.Initialize(Content::Load<DebugRemoteConfigSettings>("Test/Tuning"));
}

class FeedbackTest : public testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The files refer to one another by path: Data's assets name the manager, the manager
        // names the emitter, and the clip is named by each asset that wants sound. The emitter's
        // "." means its own node, which carries both the source and the controller.
        Content::AddFile(
            "Test/Tick.json",
            R"({"type": "AudioClip", "layers": [{"wave": "Sine", "step": 0.1, "pattern": "C6"}]})");
        Content::AddFile("Test/Emitter.json",
                         R"({"AudioSource": {}, "AudioController": {"audioSource": "."}})");
        Content::AddFile("Test/Feedback.json", R"({"type": "FeedbackManager", "emitter": "Test/Emitter"})");
        manager = Content::Load<FeedbackManager>("Test/Feedback");
        manager->Initialize();
    }

    // The fields are pasted after a comma inside the object, so they must be at least one member,
    // without the outer braces. The name must not be Tick, Emitter or Feedback, whose files share
    // the same folder.
    std::shared_ptr<FeedbackData> Data(const std::string& name, const std::string& fields) {
        Content::AddFile("Test/" + name + ".json",
                         R"({"type": "FeedbackData", "feedbackManager": "Test/Feedback", )" + fields + "}");
        return Content::Load<FeedbackData>("Test/" + name);
    }

    std::shared_ptr<FeedbackManager> manager;
};

TEST_F(FeedbackTest, AnAssetPlaysAtMostOncePerIntervalOnAReusedEmitter) {
    auto tick =
        Data("Click", R"("clips": ["Test/Tick"], "frequency": 0.5, "volume": 0.4, "randomizePitch": true,
                                "pitch": 0.9, "maxPitch": 1.1)");
    tick->Play();
    // This second call comes in the same frame, well inside the 0.5 s frequency, so it is dropped
    // and one emitter plays.
    tick->Play();
    EXPECT_EQ(manager->PlayingCount(), 1u);
    AudioController* emitter = Scenes::FindComponent<AudioController>();
    ASSERT_TRUE(emitter);
    const AudioSource& source = *emitter->GetAudioSource();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.volume, 0.4f);
    EXPECT_GE(source.pitch, 0.9f);
    EXPECT_LE(source.pitch, 1.1f);

    // These frames have to outlast both the clip and the 0.5 s frequency; with fewer, the next
    // Play would be dropped as well.
    RunFrames(32);
    EXPECT_EQ(manager->PlayingCount(), 0u);
    EXPECT_FALSE(emitter->GetNode().IsActive()) << "a finished emitter rests in the pool";
    tick->Play();
    EXPECT_EQ(manager->PlayingCount(), 1u);
    EXPECT_EQ(manager->IdleCount(), 0u) << "the same emitter is used again";
    EXPECT_EQ(Scenes::FindComponent<AudioController>(), emitter);
}

TEST_F(FeedbackTest, StoppingALoopReturnsItsEmittersWithinAFrame) {
    // A frequency of 0 lifts the interval, so two calls in one frame take two emitters.
    auto hum = Data("Hum", R"("clips": ["Test/Tick"], "frequency": 0, "looped": true)");
    hum->Play();
    hum->Play();
    RunFrames(60);
    EXPECT_EQ(manager->PlayingCount(), 2u) << "loops keep their emitters";
    hum->Stop();
    RunFrames(1);
    EXPECT_EQ(manager->PlayingCount(), 0u);
    // Both counts are checked so that an emitter lost between playing and idle would show.
    EXPECT_EQ(manager->IdleCount(), 2u);
}

TEST_F(FeedbackTest, HapticsFollowTheStoredSwitchAndRemoteTuning) {
    auto buzz = Data("Buzz", R"("frequency": 0, "playHaptics": true, "hapticPreset": "Success")");
    buzz->Play();
    EXPECT_TRUE(virtualDevice->Haptics().empty()) << "vibration is off until the player turns it on";
    Preferences::SetInt(FeedbackManager::HapticsPlayerPrefKey, 1);
    buzz->Play();
    EXPECT_EQ(virtualDevice->Haptics(), std::vector{Haptic::Success});
    EXPECT_EQ(manager->PlayingCount(), 0u) << "no clips, no emitter";
    // The stored switch is still 1 here, so the absence of a second haptic can only come from the
    // tuning.
    TuneRemotely(R"({"hapticEnabled": false})");
    buzz->Play();
    EXPECT_EQ(virtualDevice->Haptics().size(), 1u) << "remote tuning can switch feedback haptics off";
}

// Puts HapticManager and the TouchManager it listens to on one node, with vibration switched on.
class HapticManagerTest : public testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The key is stored before the view is created, so that the view can find it as it starts.
        Preferences::SetInt(SettingsView::VibrateKey, 1);
        Node::Create("Settings").Add<SettingsView>();
        Content::AddFile("Test/Haptics.json", R"({"TouchManager": {}, "HapticManager": {"input": "."}})");
        Node& node = Template("Test/Haptics").Instantiate();
        haptics = &node.Get<HapticManager>();
        touch = &node.Get<TouchManager>();
        // This frame already counts towards the first interval, which runs from the manager's
        // waking.
        RunFrames(1);
    }

    HapticManager* haptics = nullptr;
    TouchManager* touch = nullptr;
};

TEST_F(HapticManagerTest, RequestsWithinTheIntervalCoalesceIntoTheLatest) {
    haptics->Vibrate(HapticTypes::LightImpact);
    // Only one request is kept. Failure replaces LightImpact, so the device later receives a
    // single haptic.
    haptics->Vibrate(HapticTypes::Failure);
    RunFrames(6);
    EXPECT_TRUE(virtualDevice->Haptics().empty()) << "0.2 s haven't passed since it woke";
    RunFrames(8);
    EXPECT_EQ(virtualDevice->Haptics(), std::vector{Haptic::Failure});
    // The touch itself becomes a request, which reaches the device as MediumImpact once the
    // interval since Failure has passed.
    touch->OnTouchDown();
    RunFrames(1);
    EXPECT_TRUE(haptics->IsPending()) << "the interval holds it back";
    RunFrames(13);
    EXPECT_EQ(virtualDevice->Haptics(), (std::vector{Haptic::Failure, Haptic::MediumImpact}));
}

TEST_F(HapticManagerTest, SurvivalDropsRequestsRatherThanDeferringThem) {
    // This flag is static and outlives the test, so both survival tests set it back to false for
    // those that run after them.
    KvGameManager::isSurvival = true;
    haptics->Vibrate(HapticTypes::HeavyImpact);
    EXPECT_FALSE(haptics->IsPending());
    KvGameManager::isSurvival = false;
    // Survival is over by now, so a request that had merely been deferred would play during these
    // frames.
    RunFrames(20);
    EXPECT_TRUE(virtualDevice->Haptics().empty());
}

TEST_F(HapticManagerTest, SurvivalKeepsRequestsWhenTuningAllowsThem) {
    // A minimum time of 0 lets the request out on the very next frame. RigidImpact arrives at the
    // device as HeavyImpact.
    TuneRemotely(R"({"hapticInSurvival": true, "hapticMinTime": 0})");
    KvGameManager::isSurvival = true;
    haptics->Vibrate(HapticTypes::RigidImpact);
    RunFrames(1);
    EXPECT_EQ(virtualDevice->Haptics(), std::vector{Haptic::HeavyImpact});
    KvGameManager::isSurvival = false;
}

TEST_F(HapticManagerTest, VibrationOffSpendsTheRequestSilently) {
    SettingsView::view->vibrateOn = false;
    haptics->Vibrate(HapticTypes::Selection);
    RunFrames(20);
    // The request is used up although nothing buzzed, so no stale one is left for when vibration
    // comes back on.
    EXPECT_FALSE(haptics->IsPending());
    EXPECT_TRUE(virtualDevice->Haptics().empty());
    // This one is immediate: it reaches the device without a frame being run, while vibrateOn is
    // still false.
    HapticManager::AddAndroidPermission();
    EXPECT_EQ(virtualDevice->Haptics(), std::vector{Haptic::MediumImpact})
        << "the plain buzz passes every switch";
}

} // namespace
} // namespace fortsack
