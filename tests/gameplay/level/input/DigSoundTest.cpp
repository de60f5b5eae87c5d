#include "gameplay/level/input/DigSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "gameplay/level/sand/SandFixture.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

using testing::RunFrames;

class DigSoundTest : public testing::SandTest {
protected:
    void SetUp() override {
        SandTest::SetUp();
        Node& node = Content::LoadTemplate("Level/LevelRig").FindChild("DigSound")->Clone();
        sound = &node.Get<DigSound>();
        source = &node.Get<AudioSource>();
    }

    /// A finger drawn up the track from one height to another, a step a frame.
    void Stroke(float x, float from, float to) {
        Input::QueueTouchDown(1, Pixel({x, from}));
        RunFrames(1);
        for (float y = from; y <= to; y += Step) {
            Input::QueueTouchMove(1, Pixel({x, y}));
            RunFrames(1);
            loudest = std::max(loudest, source->IsPlaying() ? source->volume : 0.f);
        }
        Input::QueueTouchUp(1, Pixel({x, to}));
        RunFrames(1);
    }

    /// A quick finger's move in a frame.
    static constexpr float Step = 0.15f;

    DigSound* sound = nullptr;
    AudioSource* source = nullptr;
    float loudest = 0;
};

TEST_F(DigSoundTest, ScrapesWhileTheFingerCutsFreshSandAndFadesWhenItStops) {
    Stroke(0, 3, 6);
    EXPECT_GT(loudest, 0.2f) << "cutting fresh sand is heard";
    RunFrames(30);
    EXPECT_FALSE(source->IsPlaying()) << "a lifted finger is silent";

    loudest = 0;
    Stroke(0, 3, 6);
    EXPECT_LT(loudest, 0.05f) << "running along a channel already dug cuts nothing";
}

TEST_F(DigSoundTest, SandCutWithoutAFingerIsSilent) {
    // The level's pre-dug shapes are cut through the same cutter as it is built.
    cutter->CutRoundedLine({-2, 2}, {-2, 8}, 0.6f);
    RunFrames(3);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(sound->Target(), 0);
}

} // namespace
} // namespace fortsack
