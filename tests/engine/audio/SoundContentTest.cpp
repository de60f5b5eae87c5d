/*
 * Loads sounds and mixer settings as content and checks what comes out. The first test goes
 * through the recipes that ship beside the program and measures each rendered clip for loudness,
 * for clicks at its ends and, in a loop, for the join. The others mostly add small files of their
 * own and compare them with a recipe built by hand, or with the volumes and parents they should
 * give. Broken files must be refused: Load throws, while Find returns null and a fault is counted.
 */
#include "engine/Frames.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"
#include "engine/audio/AudioSnapshot.h"
#include "engine/content/Content.h"
#include "engine/core/Faults.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace fortsack {
namespace {

float Peak(std::span<const float> samples) {
    // Starting from 0 makes an empty range silent.
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

// The largest jump from one frame to the next, on either channel.
float LargestStep(const AudioClip& clip, std::size_t from, std::size_t to) {
    const std::span<const float> samples = clip.Samples();
    const int channels = clip.Channels();
    float largest = 0;
    // Each frame is compared with the one before it, so the first is skipped, and a range of fewer
    // than two frames gives 0. The channels lie side by side within a frame, so the same channel
    // is a whole frame's width apart.
    for (std::size_t frame = from + 1; frame < to; ++frame)
        for (int channel = 0; channel < channels; ++channel)
            largest = std::max(largest, std::abs(samples[frame * channels + channel] -
                                                 samples[(frame - 1) * channels + channel]));
    return largest;
}

TEST(Sounds, EveryRecipeRendersSoftAndUnclipped) {
    Content::AddRootsBesideProgram();
    const std::vector<std::string> files = Content::ListFiles("Sounds");
    // Without this, an empty or missing directory would pass, as the loop would have nothing to
    // check.
    ASSERT_GE(files.size(), 4u);
    for (const std::string& file : files) {
        // Content paths carry no extension, so "Sounds/Pop.json" is loaded as "Sounds/Pop".
        const std::string path = file.substr(0, file.rfind('.'));
        // The clock starts before Load and stops after Frames, so the time printed covers reading
        // as well as rendering.
        const auto start = std::chrono::steady_clock::now();
        const std::shared_ptr<AudioClip> clip = Content::Load<AudioClip>(path);
        clip->Frames(); // waits for the rendering
        const double milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::printf("%s: %.2f s rendered in %.1f ms\n", path.c_str(), clip->Length(), milliseconds);

        const std::span<const float> samples = clip->Samples();
        EXPECT_GT(clip->Length(), 0.05f) << path;
        // The upper limit leaves a little room below full scale; the lower one, next, catches a
        // recipe that renders almost nothing.
        EXPECT_LE(Peak(samples), 0.98f) << path;
        EXPECT_GT(Peak(samples), 0.2f) << path;
        if (clip->IsLoop()) {
            // Around the seam, the wave moves no faster than it does inside the loop.
            const float inside = LargestStep(*clip, 0, clip->Frames());
            const std::size_t last = clip->Frames() - 1;
            // In a loop the first frame follows the last, so this jump is heard like any other.
            // The limit is the clip's own largest step, which allows a rough wave a rougher join
            // than a smooth one.
            const float seam = std::abs(samples[last * clip->Channels()] - samples[0]);
            EXPECT_LE(seam, inside) << path << " clicks where it joins";
        } else {
            EXPECT_LT(Peak(samples.first(clip->Channels())), 0.02f) << path << " starts with a click";
            // The start is judged by one frame, the end by its last 8, so a clip must have faded
            // out before its final sample.
            EXPECT_LT(Peak(samples.last(8 * clip->Channels())), 0.01f) << path << " ends with a click";
        }
    }
    EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

TEST(Sounds, AClipHoldsItsRecipesSamplesAndABadRecipeFailsAsItLoads) {
    Content::AddFile("Tones/Two.json", R"({"type": "AudioClip", "stereo": true, "loop": true,
        "layers": [{"wave": "Saw", "pattern": "C4 - E4", "step": 0.25, "pan": -0.5}, {"wave": "Noise", "pattern": "x ."}]})");
    // The first note can be read and the second cannot, as no note is called Q; one bad entry
    // spoils the whole recipe.
    Content::AddFile("Tones/Bad.json", R"({"type": "AudioClip", "layers": [{"pattern": "A4 Q7"}]})");
    // The same recipe as Tones/Two, set by hand. What the JSON leaves out is left at its default
    // here too; a change to one must be made to the other.
    SoundRecipe recipe;
    recipe.stereo = recipe.loop = true;
    recipe.layers.resize(2);
    recipe.layers[0].wave = Wave::Saw;
    recipe.layers[0].pattern = "C4 - E4";
    recipe.layers[0].step = 0.25f;
    recipe.layers[0].pan = -0.5f;
    recipe.layers[1].wave = Wave::Noise;
    recipe.layers[1].pattern = "x .";
    const auto clip = Content::Load<AudioClip>("Tones/Two");
    EXPECT_EQ(clip->Channels(), 2);
    // The samples are compared exactly, with no tolerance. That works only as long as Render gives
    // the same result each time, its noise layer included.
    EXPECT_EQ(std::vector<float>(clip->Samples().begin(), clip->Samples().end()),
              Render(recipe, Audio::SampleRate));
    // The error comes from Load itself, before anyone asks for samples.
    EXPECT_THROW(Content::Load<AudioClip>("Tones/Bad"), ContentError);
}

TEST(Sounds, VariantsShareTheirBaseButNotItsNote) {
    Content::AddRootsBesideProgram();
    const auto pop = Content::Load<AudioClip>("Sounds/Pop"), pop2 = Content::Load<AudioClip>("Sounds/Pop2");
    // An equal length comes from the shared base; the samples differ because the variant has its
    // own note.
    EXPECT_EQ(pop->Frames(), pop2->Frames());
    EXPECT_NE(std::vector<float>(pop->Samples().begin(), pop->Samples().end()),
              std::vector<float>(pop2->Samples().begin(), pop2->Samples().end()));
}

TEST(Sounds, GroupsAndSnapshotsLoadFromContent) {
    Content::AddFile("Audio/Master.json", R"({"type": "AudioGroup"})");
    Content::AddFile("Audio/Music.json",
                     R"({"type": "AudioGroup", "parent": "Audio/Master", "volume": 0.8})");
    Content::AddFile("Audio/MusicOff.json",
                     R"({"type": "AudioSnapshot", "volumes": [{"group": "Audio/Music", "volume": 0}]})");
    // This group names itself as its parent, the shortest possible ring.
    Content::AddFile("Audio/Loop.json", R"({"type": "AudioGroup", "parent": "Audio/Loop"})");
    Content::AddFile("Audio/Loud.json",
                     R"({"type": "AudioSnapshot", "volumes": [{"group": "Audio/Music", "volume": 2}]})");

    const auto music = Content::Load<AudioGroup>("Audio/Music");
    // Compares pointers: the parent must be the very object that Load returns for the path, or a
    // change to the master would not reach its children.
    EXPECT_EQ(music->Parent(), Content::Load<AudioGroup>("Audio/Master"));
    // Its own 0.8 times the master's volume, which the file leaves at the default of 1.
    EXPECT_FLOAT_EQ(music->Gain(), 0.8f);
    Content::Load<AudioSnapshot>("Audio/MusicOff")->TransitionTo(0.5f);
    // 30 frames are the 0.5 s of the transition, so the volume has to arrive exactly at its target
    // in the last of them.
    testing::RunFrames(30);
    EXPECT_EQ(music->Volume(), 0);

    const int faults = Faults::Count();
    EXPECT_FALSE(Content::Find<AudioGroup>("Audio/Loop")) << "a group inside itself";
    EXPECT_FALSE(Content::Find<AudioSnapshot>("Audio/Loud")) << "a volume above 1";
    // At least one fault for each of the two files; the exact number is left open.
    EXPECT_GE(Faults::Count(), faults + 2);
}

} // namespace
} // namespace fortsack
