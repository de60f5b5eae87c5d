/*
 * Plays sounds through sources, groups and snapshots while frames run, and checks the outcome in
 * play positions, volumes, voice counts or the mix itself. Where the mix matters, a test attaches
 * an output that stores every sample it is handed, and mostly uses clips of one constant level, so
 * that a sample of the mix is simply the level times its gains. The output and the voices belong
 * to Audio as a whole, not to a source.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Frames.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"
#include "engine/audio/AudioSnapshot.h"
#include "engine/content/Fields.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fortsack {
namespace {

using testing::RunFrames;

// Keeps the whole mix.
struct MemoryOutput final : AudioOutput {
    // Frames arrive in pieces and are appended, left and right samples in turn, so index 200 is
    // the left sample of frame 100.
    void Play(std::span<const float> frames) override { mix.insert(mix.end(), frames.begin(), frames.end()); }
    std::vector<float> mix;
};

MemoryOutput& AttachOutput() {
    auto output = std::make_unique<MemoryOutput>();
    // The reference is taken before the move, which leaves output empty. Audio owns the object
    // from then on, so the reference holds only until another output is set.
    MemoryOutput& kept = *output;
    Audio::SetOutput(std::move(output));
    return kept;
}

// A clip that holds one level, which makes gains easy to read off the mix.
std::shared_ptr<AudioClip> Level(float seconds, float level = 0.5f) {
    return std::make_shared<AudioClip>(
        std::vector<float>(static_cast<std::size_t>(seconds * Audio::SampleRate), level), 1,
        Audio::SampleRate);
}

AudioSource& Source(std::shared_ptr<AudioClip> clip) {
    AudioSource& source = Node::Create("Speaker").Add<AudioSource>();
    source.clip = std::move(clip);
    return source;
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST(AudioSource, AClipEndsAfterItsLengthOnTheEnginesClock) {
    AudioSource& source = Source(Level(0.5f));
    source.Play();
    // 29 frames are 0.483 s, just short of the clip's 0.5 s; two more make 0.517 s. Once ended,
    // the source reports time 0 and not the length.
    RunFrames(29);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 29 / 60.f, 1e-3f);
    RunFrames(2);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0);
}

TEST(AudioSource, KeepsTheSameTimeWithOrWithoutAnOutput) {
    const auto timeline = [](bool heard) {
        if (heard)
            AttachOutput();
        else
            Audio::SetOutput(nullptr);
        AudioSource& source = Source(Level(0.3f));
        source.pitch = 1.3f;
        source.Play();
        std::vector<float> times;
        for (int frame = 0; frame < 30; ++frame) {
            // Every third frame is longer, so the timing is tested with uneven steps.
            testing::RunFrames(1, frame % 3 ? 1 / 60.f : 1 / 25.f);
            // -1 marks a source that has stopped, which a time of 0 could not tell from one that
            // is just starting.
            times.push_back(source.IsPlaying() ? source.Time() : -1);
        }
        source.GetNode().Destroy();
        return times;
    };
    // The runs differ only by the part of a sample that the first leaves owing to the second.
    const std::vector<float> silent = timeline(false), heard = timeline(true);
    ASSERT_EQ(silent.size(), heard.size());
    for (std::size_t i = 0; i < silent.size(); ++i)
        EXPECT_NEAR(silent[i], heard[i], 2.f / Audio::SampleRate) << i;
    // At pitch 1.3 the clip lasts 0.3 / 1.3, about 0.23 s, and the 30 frames add up to about 0.73
    // s, so both runs see it end.
    EXPECT_EQ(silent.back(), -1);
}

TEST(AudioSource, LoopsUntilStoppedAndPitchSetsTheSpeed) {
    AudioSource& looping = Source(Level(0.25f));
    looping.loop = true;
    looping.Play();
    AudioSource& fast = Source(Level(0.5f));
    fast.pitch = 2;
    fast.Play();
    // 20 frames are 0.333 s: the loop of 0.25 s is 0.083 s into its second pass, and the other
    // clip, 0.25 s long at double speed, is over.
    RunFrames(20);
    EXPECT_TRUE(looping.IsPlaying());
    EXPECT_NEAR(looping.Time(), 20 / 60.f - 0.25f, 1e-3f);
    EXPECT_FALSE(fast.IsPlaying()) << "twice the pitch, half the time";
    looping.Stop();
    EXPECT_FALSE(looping.IsPlaying());
}

TEST(AudioSource, OneShotsPlayOverTheClipAndEachOther) {
    MemoryOutput& output = AttachOutput();
    AudioSource& source = Source(Level(1, 0.1f));
    source.Play();
    source.PlayOneShot(Level(0.1f, 0.2f), 0.5f);
    source.PlayOneShot(Level(0.1f, 0.2f));
    RunFrames(1);
    // The clip gives 0.1, the first one-shot 0.2 at half volume, and the second its full 0.2.
    EXPECT_NEAR(output.mix[200], 0.1f + 0.1f + 0.2f, 1e-5f);
    source.Stop();
    RunFrames(1);
    source.PlayOneShot(Level(0.2f));
    EXPECT_TRUE(source.IsPlaying()) << "a one-shot alone counts as playing";
}

TEST(AudioSource, PlaysNothingAndStopsWhenNotLive) {
    AudioSource& source = Source(Level(1));
    source.GetNode().SetActive(false);
    // Ignored, because the node is inactive.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.GetNode().SetActive(true);
    source.Play();
    RunFrames(1);
    source.GetNode().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());

    AudioSource& awake = Source(Level(1));
    awake.playOnAwake = true;
    // The flag was set after the component had been added, so it is switched off and on to be
    // enabled once more with the flag in place.
    awake.SetEnabled(false);
    awake.SetEnabled(true);
    EXPECT_TRUE(awake.IsPlaying());
    awake.GetNode().Destroy();
    RunFrames(2);
    EXPECT_EQ(Audio::VoiceCount(), 0u) << "a destroyed source leaves nothing sounding";
}

TEST(AudioSource, StoppingFadesOutWithoutAClick) {
    MemoryOutput& output = AttachOutput();
    AudioSource& source = Source(Level(1, 0.8f));
    source.Play();
    RunFrames(2);
    source.Stop();
    RunFrames(2);
    float largestStep = 0;
    // Steps of 2 compare samples of the same channel. Cutting off at once would show as a jump of
    // 0.8; a limit of 0.02 means the fall takes at least 40 frames of audio.
    for (std::size_t i = 2; i < output.mix.size(); i += 2)
        largestStep = std::max(largestStep, std::abs(output.mix[i] - output.mix[i - 2]));
    EXPECT_LT(largestStep, 0.02f);
    EXPECT_EQ(output.mix.back(), 0);
}

TEST(AudioGroup, NestedGroupsMultiplyAndMutingSilences) {
    MemoryOutput& output = AttachOutput();
    auto master = std::make_shared<AudioGroup>();
    auto effects = std::make_shared<AudioGroup>();
    effects->SetParent(master);
    master->SetVolume(0.5f);
    effects->SetVolume(0.5f);
    AudioSource& source = Source(Level(2, 0.8f));
    source.group = effects;
    source.volume = 0.5f;
    source.Play();
    RunFrames(2);
    // Source, effects and master each halve the level: 0.8 becomes 0.1.
    EXPECT_NEAR(output.mix.back(), 0.8f * 0.5f * 0.5f * 0.5f, 1e-5f);
    master->SetMuted(true);
    RunFrames(2);
    EXPECT_EQ(output.mix.back(), 0);
    // Master is already the parent of effects, so this would close a ring.
    EXPECT_THROW(master->SetParent(effects), std::invalid_argument);
}

TEST(AudioSnapshot, MovesItsGroupsEvenlyOverTheTransition) {
    auto music = std::make_shared<AudioGroup>();
    auto effects = std::make_shared<AudioGroup>();
    AudioSnapshot musicOff;
    *Fields::Of(musicOff).Find<std::vector<AudioSnapshot::GroupVolume>>("volumes") = {{music, 0},
                                                                                      {effects, 1}};
    // Gives the two groups different ways to go. Halfway through, music is at 0.5 on its way from
    // 1 to 0, and effects at 0.2 + 0.8 / 2 = 0.6.
    effects->SetVolume(0.2f);

    musicOff.TransitionTo(1);
    RunFrames(30);
    EXPECT_NEAR(music->Volume(), 0.5f, 0.01f);
    EXPECT_NEAR(effects->Volume(), 0.6f, 0.01f);
    // 70 frames in all pass the 60 of the transition, and the volumes must then be exactly the
    // targets.
    RunFrames(40);
    EXPECT_EQ(music->Volume(), 0);
    EXPECT_EQ(effects->Volume(), 1);

    AudioSnapshot allOn;
    *Fields::Of(allOn).Find<std::vector<AudioSnapshot::GroupVolume>>("volumes") = {{music, 1}};
    // A transition of no length takes effect in the call, without a frame.
    allOn.TransitionTo(0);
    EXPECT_EQ(music->Volume(), 1) << "at once";
}

TEST(Audio, ACrowdOfVoicesNeverPassesTheCeiling) {
    MemoryOutput& output = AttachOutput();
    // Each tone alone peaks at 0.9 and has its own pitch. All start from zero together and rise
    // together, so the plain sum would go far beyond the ceiling.
    for (int i = 0; i < 300; ++i) {
        std::vector<float> tone(Audio::SampleRate / 4);
        for (std::size_t s = 0; s < tone.size(); ++s)
            tone[s] = 0.9f * std::sin(s * (0.05f + i * 0.001f));
        Source(std::make_shared<AudioClip>(std::move(tone), 1, Audio::SampleRate)).Play();
    }
    RunFrames(20);
    EXPECT_LE(Peak(output.mix), Audio::Ceiling + 1e-6f);
    EXPECT_GT(Peak(output.mix), 0.5f) << "still loud";
    // The tones last 0.25 s, or 15 frames, so after 60 frames each voice must have been released.
    RunFrames(40);
    EXPECT_EQ(Audio::VoiceCount(), 0u);
}

} // namespace
} // namespace fortsack
