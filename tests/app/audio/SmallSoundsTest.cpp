/*
 * Drives two small sound components on nodes built from in-memory templates: one whose pitch
 * climbs by semitones with quick spawns, and one that plays a random clip from a list. Set-up
 * registers two one-note clips first, because the templates name them by path. Frame counts stand
 * for the quiet between sounds, at 60 frames a second. The random sound also needs a SettingsView
 * in the scene with its sound switch on.
 */
#include "app/AppFixture.h"
#include "app/audio/AudioManagerOld.h"
#include "app/audio/RandomSoundScript.h"
#include "engine/Frames.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/scene/Node.h"
#include "flow/SettingsView.h"
#include "gameplay/crowd/spawners/Spawner.h"

namespace fortsack {
namespace {

using testing::RunFrames;

class SmallSoundsTest : public testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Two separate files give two clip objects, which is what the comparison in the no-repeat
        // test goes by.
        Content::AddFile(
            "Test/Blip.json",
            R"({"type": "AudioClip", "layers": [{"wave": "Sine", "step": 0.1, "pattern": "C5"}]})");
        Content::AddFile(
            "Test/Other.json",
            R"({"type": "AudioClip", "layers": [{"wave": "Sine", "step": 0.1, "pattern": "G5"}]})");
    }
};

// Decay of 1 s and at least 0.1 s between blips.
TEST_F(SmallSoundsTest, TheSpawnBlipRisesWhileQuickAndSinksWithQuiet) {
    Content::AddFile("Templates/Blips.json", R"({"AudioSource": {},
        "AudioManagerOld": {"blockDestroyed": "Test/Blip", "chromaticScaleDecayTime": 1,
                            "minTimeBetweenSounds": 0.1, "audio": "."}})");
    Node& node = Template("Templates/Blips").Instantiate();
    auto& blips = node.Get<AudioManagerOld>();
    auto& source = node.Get<AudioSource>();
    RunFrames(30);

    struct Step {
        int framesBefore;
        int semitone;
    };
    // Quick spawns climb by one; three quiet seconds after semitone 5 give 5 + 1 - 3; a blip sooner than
    // the minimum is no blip.
    const Step steps[] = {{0, 1}, {12, 2}, {12, 3}, {12, 4}, {12, 5}, {180, 3}, {3, 3}};
    // 12 frames are 0.2 s, over the 0.1 s minimum and well under the 1 s decay, so those steps
    // only climb. 180 frames are 3 s, and 3 frames are 0.05 s, too soon to count.
    for (const Step& step : steps) {
        RunFrames(step.framesBefore);
        // Raised through the spawner's own event, which shows that the component listens to it;
        // the next test calls PlayScale directly.
        Spawner::OnSpawn();
        EXPECT_EQ(blips.Semitone(), step.semitone) << "after " << step.framesBefore << " frames";
    }
    // The last accepted blip was at semitone 3, so the pitch is the ratio to the power 3; the blip
    // that came too soon left it alone.
    EXPECT_NEAR(source.pitch, std::pow(AudioManagerOld::SemitoneRatio, 3.f), 1e-4f);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(SmallSoundsTest, TheRunStartsAgainAboveItsTop) {
    // A decay of 100 s keeps the single frames between calls from lowering the semitone, and a
    // minimum of 0 lets a blip through on each of them.
    Content::AddFile("Templates/Blips.json", R"({"AudioSource": {},
        "AudioManagerOld": {"blockDestroyed": "Test/Blip", "chromaticScaleDecayTime": 100,
                            "minTimeBetweenSounds": 0, "audio": "."}})");
    auto& blips = Template("Templates/Blips").Instantiate().Get<AudioManagerOld>();
    for (int i = 0; i < AudioManagerOld::HighestSemitone; ++i) {
        RunFrames(1);
        blips.PlayScale();
    }
    EXPECT_EQ(blips.Semitone(), AudioManagerOld::HighestSemitone);
    RunFrames(1);
    // One call past the highest semitone goes back to 0 rather than staying at the top.
    blips.PlayScale();
    EXPECT_EQ(blips.Semitone(), 0);
}

TEST_F(SmallSoundsTest, ARandomSoundNeverRepeatsAndCopesWithOneClip) {
    // Without a SettingsView the component stays silent, as the last test shows, so this must
    // exist before the templates are instantiated.
    Node::Create("Settings").Add<SettingsView>();
    Content::AddFile("Templates/Pair.json", R"({"AudioSource": {}, "RandomSoundScript":
        {"audioSource": ".", "audioClips": ["Test/Blip", "Test/Other"], "playOnAwake": false}})");
    Content::AddFile("Templates/Single.json", R"({"AudioSource": {}, "RandomSoundScript":
        {"audioSource": ".", "audioClips": ["Test/Blip"], "playOnAwake": true}})");
    Node& pair = Template("Templates/Pair").Instantiate();
    auto& random = pair.Get<RandomSoundScript>();
    auto& source = pair.Get<AudioSource>();
    EXPECT_FALSE(source.IsPlaying());
    std::shared_ptr<AudioClip> last;
    for (int i = 0; i < 10; ++i) {
        random.Play();
        // The first pass only proves that some clip was set, as last is still null. With two
        // clips, each later pick has to be the other one.
        EXPECT_NE(source.clip, last);
        last = source.clip;
    }
    // With one clip, already set, the pick can't differ: it plays that one rather than hang.
    Node& single = Template("Templates/Single").Instantiate();
    EXPECT_TRUE(single.Get<AudioSource>().IsPlaying());
    single.Get<RandomSoundScript>().Play();
    EXPECT_TRUE(single.Get<AudioSource>().IsPlaying());
}

TEST_F(SmallSoundsTest, ARandomSoundIsSilentWithoutTheSettingsOrWithSoundOff) {
    Content::AddFile("Templates/Single.json", R"({"AudioSource": {}, "RandomSoundScript":
        {"audioSource": ".", "audioClips": ["Test/Blip"]}})");
    EXPECT_FALSE(Template("Templates/Single").Instantiate().Get<AudioSource>().IsPlaying());
    // Stored before the view is added, so the switch is off from the view's start.
    Preferences::SetInt(SettingsView::SoundKey, 0);
    Node::Create("Settings").Add<SettingsView>();
    EXPECT_FALSE(Template("Templates/Single").Instantiate().Get<AudioSource>().IsPlaying());
}

} // namespace
} // namespace fortsack
