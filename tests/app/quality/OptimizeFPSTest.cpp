/*
 * Runs OptimizeFPS on a virtual device and checks which quality level it settles on and what that
 * level changes elsewhere. A test first sets what the component reads as it starts (stored
 * preference, device, creative flag), then calls Start, and after that feeds frames of a chosen
 * length. StartLevel is the point where the measured rate may move the level. Preferences, the
 * time scale and the KvGameGlobals flags are static, so the tests that change the time scale or
 * the creative flag put it back before they end.
 */
#include "app/quality/OptimizeFPS.h"

#include "app/AppFixture.h"
#include "app/KvGameGlobals.h"
#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace fortsack {
namespace {

using testing::RunFrames;
using Quality = OptimizeFPS::Quality;

// A device whose graphics can't carry the highest quality; the rest is the virtual device's.
class WeakDevice final : public Device {
public:
    explicit WeakDevice(std::string directory) : _inner(std::move(directory)) {}
    // Time comes from this device's own inner virtual device, not from the device it replaces.
    const Clock& GetClock() const override { return _inner.GetClock(); }
    bool IsReachable() const override { return true; }
    std::string Language() const override { return "zh"; }
    void PlayHaptic(Haptic) override {}
    void RegisterChannel(const NotificationChannel&) override {}
    void Schedule(const Notification&) override {}
    void CancelAllNotifications() override {}
    void SetClipboard(std::string) override {}
    bool OpenUrl(const std::string&) override { return false; }
    std::string DataDirectory() const override { return _inner.DataDirectory(); }
    std::vector<std::string> FontFiles() const override { return _inner.FontFiles(); }
    std::optional<Image> RasteriseSvg(const std::string& svg, int width, int height) const override {
        return _inner.RasteriseSvg(svg, width, height);
    }
    bool IsGraphicsCapable() const override { return false; }

private:
    VirtualDevice _inner;
};

class OptimizeFPSTest : public testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Gathered under an installer's node, as the run scene's light is.
        Content::AddFile("Test/Board.json",
                         R"({"name": "Game", "children": [{"name": "Directional Light", "Light": {}}]})");
        // The board file has to be added before the template is instantiated. The pointer only
        // observes the light, which belongs to the instantiated nodes.
        sun = Template("Test/Board").Instantiate().FindInChildren<Light>();
    }

    // Runs one frame before handing the component over, so that its start-up has happened when a
    // test reads it. A second call adds a second component and leaves the first in place.
    OptimizeFPS& Start() {
        auto& optimize = Node::Create("Quality").Add<OptimizeFPS>();
        RunFrames(1);
        return optimize;
    }

    // Has to come before Start, because the level is chosen there. It reuses the fixture's
    // directory, so the data location stays the same.
    void UseWeakDevice() { Device::Install(std::make_unique<WeakDevice>(directory)); }

    Light* sun = nullptr;
};

TEST_F(OptimizeFPSTest, TheStoredLevelIsReadAndKeptInRange) {
    struct Case {
        bool stored;
        int value;
        Quality expected;
    };
    // The stored number is the level's place in the enum, 0 for High and 2 for Low. Numbers
    // outside are pulled to the nearest end (7 gives Low, -3 gives High), and a missing key gives
    // Medium. The 0 in the first row only appears in the failure message.
    const Case cases[] = {{false, 0, Quality::Medium},
                          {true, 0, Quality::High},
                          {true, 2, Quality::Low},
                          {true, 7, Quality::Low},
                          {true, -3, Quality::High}};
    for (const Case& c : cases) {
        if (c.stored)
            Preferences::SetInt(OptimizeFPS::QualityKey, c.value);
        else
            Preferences::Delete(OptimizeFPS::QualityKey);
        EXPECT_EQ(Start().quality, c.expected) << c.value;
    }
}

TEST_F(OptimizeFPSTest, ALevelSetsTheRendererStepAndLook) {
    OptimizeFPS& optimize = Start();
    optimize.UpdateForQuality(Quality::Low);
    // The renderer has its own Quality enum. The alias above hides it here, hence the full name.
    EXPECT_EQ(Graphics::GetQuality(), fortsack::Quality::Low);
    EXPECT_FALSE(KvGameGlobals::cuteBody);
    EXPECT_FLOAT_EQ(Time::FixedDelta(), 0.03f);
    // On Low the longest frame equals one fixed step of 0.03; on High the limit of 1/30 spans one
    // and two thirds steps of 0.02.
    EXPECT_FLOAT_EQ(Time::MaxDelta(), 0.03f);
    EXPECT_FALSE(sun->shadows);
    // Going up from Low proves that each setting is switched back, not merely left at its starting
    // value.
    optimize.UpdateForQuality(Quality::High);
    EXPECT_EQ(Graphics::GetQuality(), fortsack::Quality::High);
    EXPECT_TRUE(KvGameGlobals::cuteBody);
    EXPECT_FLOAT_EQ(Time::FixedDelta(), 0.02f);
    EXPECT_FLOAT_EQ(Time::MaxDelta(), 1 / 30.f);
    EXPECT_TRUE(sun->shadows);
}

TEST_F(OptimizeFPSTest, LevelSetUpStepsOneNotchByTheSmoothedRate) {
    OptimizeFPS& optimize = Start();
    ASSERT_EQ(optimize.quality, Quality::Medium);
    // Frames of 1/50 s give a rate below the low threshold, but about a hundred of them aren't
    // enough for StartLevel to act on.
    RunFrames(100, 1 / 50.f);
    optimize.StartLevel();
    EXPECT_EQ(optimize.quality, Quality::Medium) << "too few frames measured";
    RunFrames(200, 1 / 50.f);
    EXPECT_LT(optimize.fps, OptimizeFPS::lowThreshold);
    optimize.StartLevel();
    EXPECT_EQ(optimize.quality, Quality::Low);
    EXPECT_EQ(Preferences::GetInt(OptimizeFPS::QualityKey), 2);
    RunFrames(300);
    EXPECT_GT(optimize.fps, OptimizeFPS::highThreshold);
    optimize.StartLevel();
    EXPECT_EQ(optimize.quality, Quality::Medium);
    // No frames run between these two calls, so the measurement survives a change of level and
    // each call climbs a single notch.
    optimize.StartLevel();
    EXPECT_EQ(optimize.quality, Quality::High);
    EXPECT_EQ(Preferences::GetInt(OptimizeFPS::QualityKey), 0);
}

TEST_F(OptimizeFPSTest, AFrameWithoutTimeMeasuresNothing) {
    OptimizeFPS& optimize = Start();
    // Builds up a count and a rate first, so that finding them unchanged later means something.
    RunFrames(10, 1 / 20.f);
    const int counted = optimize.counter;
    const float rate = optimize.fps;
    // With the scale at 0 a frame lasts no game time, and a rate taken from it would divide by
    // zero.
    Time::SetScale(0);
    RunFrames(10);
    Time::SetScale(1);
    EXPECT_EQ(optimize.counter, counted);
    EXPECT_EQ(optimize.fps, rate);
}

TEST_F(OptimizeFPSTest, WeakGraphicsStayLowAndStoreNothing) {
    UseWeakDevice();
    // High is stored on purpose: the device overrides it with Low, and the final check shows that
    // the stored 0 wasn't overwritten with 2.
    Preferences::SetInt(OptimizeFPS::QualityKey, 0);
    OptimizeFPS& optimize = Start();
    EXPECT_EQ(optimize.quality, Quality::Low);
    RunFrames(400);
    optimize.StartLevel();
    EXPECT_EQ(optimize.quality, Quality::Low);
    EXPECT_EQ(Preferences::GetInt(OptimizeFPS::QualityKey), 0);
}

TEST_F(OptimizeFPSTest, CreativeModeHoldsHighQuality) {
    KvGameGlobals::creativesManagerOn = true;
    OptimizeFPS& optimize = Start();
    EXPECT_EQ(optimize.quality, Quality::High);
    // At 20 frames a second over 400 frames, the level would step down if creative mode didn't
    // hold it.
    RunFrames(400, 1 / 20.f);
    optimize.StartLevel();
    EXPECT_EQ(optimize.quality, Quality::High);
    KvGameGlobals::creativesManagerOn = false;
}

TEST_F(OptimizeFPSTest, TheReadOutShowsTheRateAndTheLevel) {
    Content::AddFile("Test/Screen.json", R"({"Canvas": {}})");
    Template("Test/Screen").Instantiate();
    Preferences::SetInt(OptimizeFPS::ShowFpsKey, 1);
    OptimizeFPS& optimize = Start();
    // Asserted rather than expected, because the next checks dereference the pointer.
    ASSERT_TRUE(optimize.DebugText());
    RunFrames(40);
    // One decimal and the level's initial: the default frame length is 1/60 s, and the level is
    // still Medium.
    EXPECT_EQ(optimize.DebugText()->GetText(), "60.0 fps M");
    optimize.StartLevel();
    EXPECT_TRUE(optimize.DebugText()) << "the rate isn't measured yet: nothing changes";
    RunFrames(300);
    optimize.StartLevel();
    EXPECT_FALSE(optimize.DebugText()) << "without the admin's override a measured set-up takes it down";
    optimize.ShowFPS(true);
    optimize.ShowFPS(false);
    EXPECT_FALSE(optimize.DebugText());
}

} // namespace
} // namespace fortsack
