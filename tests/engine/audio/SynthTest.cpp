/*
 * Renders short sound recipes and measures what comes back: the length, the loudest value, silence
 * where a rest should be, and the two sides of a stereo sound. OneNote builds a recipe of a single
 * layer, each test changes what it is about and passes it to Render, and Peak or PeakBetween boils
 * the samples down to one number to compare. Recipes that can't be played go through both Render
 * and CheckRecipe, which must refuse them alike. The tests share the sample rate and no other
 * state.
 */
#include "engine/audio/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace fortsack {
namespace {

constexpr int Rate = 44100;

// An empty span gives 0, which reads as silence.
float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

// The loudest sample of a stretch of a mono sound, in seconds.
float PeakBetween(const std::vector<float>& samples, double from, double to) {
    // Seconds become sample indices: 0.76 s is index 33516. The end is clamped to the sound's
    // length but the start is not, so a stretch must begin within the sound.
    const auto first = static_cast<std::size_t>(from * Rate), last = static_cast<std::size_t>(to * Rate);
    return Peak(std::span(samples).subspan(first, std::min(last, samples.size()) - first));
}

SoundRecipe OneNote(Wave wave, std::string pattern, float step = 0.2f) {
    SoundRecipe recipe;
    SoundLayer layer;
    layer.wave = wave;
    layer.pattern = std::move(pattern);
    layer.step = step;
    // The last number is the release, which rings on after the note's steps are over: a 0.2 s note
    // lasts 0.25 s in all.
    layer.envelope = {0.01f, 0.05f, 0.6f, 0.05f};
    recipe.layers.push_back(layer);
    return recipe;
}

TEST(Synth, NamesNotesOfTheEqualScale) {
    const std::pair<const char*, float> notes[] = {{"A4", 440},       {"C4", 261.626f}, {"C#5", 554.365f},
                                                   {"Bb3", 233.082f}, {"E6", 1318.51f}, {"C0", 16.352f}};
    for (const auto& [name, frequency] : notes)
        EXPECT_NEAR(*NoteFrequency(name), frequency, 0.01f) << name;
    // Each of these breaks the form of a name in one way: no such letter, no octave, an octave of
    // two digits, a small letter, a sharp without an octave, nothing at all, a hold, or something
    // left over at the end.
    for (const char* bad : {"H4", "C", "C10", "c4", "A#", "", "-", "A4x"})
        EXPECT_FALSE(NoteFrequency(bad)) << bad;
}

TEST(Synth, ASoundLastsUntilItsReleaseEndsAndHasSoftEdges) {
    for (const Wave wave : {Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw, Wave::Noise}) {
        const std::vector<float> samples = Render(OneNote(wave, "A4"), Rate);
        EXPECT_NEAR(samples.size(), 0.25 * Rate, 1) << int(wave);
        EXPECT_GT(Peak(samples), 0.3f) << int(wave);
        EXPECT_LE(Peak(samples), 0.98f) << int(wave);
        EXPECT_LT(std::abs(samples.front()), 0.01f) << int(wave);
        EXPECT_LT(Peak(std::span(samples).last(20)), 0.01f) << "no click at the end, " << int(wave);
    }
}

TEST(Synth, PlaysAPatternInTime) {
    // At 120 beats a minute, steps of half a beat are 0.25 s: C5 held for two steps, a rest, then E5.
    SoundRecipe recipe = OneNote(Wave::Sine, "C5 - . E5", 0.5f);
    recipe.tempo = 120;
    // C5 sounds from 0 to 0.5 s and its release ends at 0.55; E5 sounds from 0.75 to 1.0 and ends
    // at 1.05. The stretches measured below keep 0.01 s or more away from these edges.
    const std::vector<float> samples = Render(recipe, Rate);
    EXPECT_GT(PeakBetween(samples, 0.1, 0.45), 0.3f);
    EXPECT_LT(PeakBetween(samples, 0.56, 0.75), 0.001f) << "silent once the first note's release is over";
    EXPECT_GT(PeakBetween(samples, 0.76, 0.95), 0.3f);
    EXPECT_NEAR(samples.size() / double(Rate), 1.05, 0.001);
}

TEST(Synth, ALoopLastsItsPatternAndWrapsItsTails) {
    SoundRecipe recipe = OneNote(Wave::Sine, ". . . C5", 0.25f);
    recipe.loop = true;
    const std::vector<float> samples = Render(recipe, Rate);
    EXPECT_EQ(samples.size(), static_cast<std::size_t>(Rate));
    // C5 fills the last quarter of the second, so its 0.05 s of release has no room left and is
    // added at the start. The first step is a rest, so nothing else can sound there.
    EXPECT_GT(PeakBetween(samples, 0, 0.03), 0.05f) << "the last note's release rings at the start";
    EXPECT_LT(std::abs(samples.front() - samples.back()), 0.05f) << "the seam joins";
}

TEST(Synth, PansAStereoLayer) {
    SoundRecipe recipe = OneNote(Wave::Sine, "A4");
    recipe.stereo = true;
    recipe.layers[0].pan = -1;
    const std::vector<float> samples = Render(recipe, Rate);
    float left = 0, right = 0;
    // Stereo samples alternate left and right, hence the step of two.
    for (std::size_t i = 0; i < samples.size(); i += 2) {
        left = std::max(left, std::abs(samples[i]));
        right = std::max(right, std::abs(samples[i + 1]));
    }
    EXPECT_GT(left, 0.3f);
    EXPECT_LT(right, 1e-6f);
}

TEST(Synth, ScalesALoudSumDown) {
    SoundRecipe recipe = OneNote(Wave::Square, "A3");
    recipe.layers.push_back(recipe.layers[0]);
    recipe.layers.push_back(recipe.layers[0]);
    // Three equal square layers peak together, so their plain sum would be three times one layer.
    // The tiny slack allows for rounding in the scaling.
    EXPECT_LE(Peak(Render(recipe, Rate)), 0.98f + 1e-6f);
}

TEST(Synth, RefusesWhatItCantPlayAndTheCheckAgrees) {
    SoundRecipe noTempo = OneNote(Wave::Sine, "A4");
    noTempo.tempo = 0;
    for (const SoundRecipe& bad : {OneNote(Wave::Sine, "A4 Q7"), OneNote(Wave::Sine, "A4", 0), noTempo}) {
        EXPECT_THROW(Render(bad, Rate), std::invalid_argument);
        EXPECT_THROW(CheckRecipe(bad), std::invalid_argument);
    }
    EXPECT_NO_THROW(Render(OneNote(Wave::Noise, "x . x"), Rate)) << "noise takes any word for a hit";
    EXPECT_NO_THROW(CheckRecipe(OneNote(Wave::Noise, "x . x")));
}

TEST(Synth, RendersTheSameEveryTime) {
    // Noise is the wave where a random source could differ between two renders, so it is the one
    // compared, sample by sample.
    EXPECT_EQ(Render(OneNote(Wave::Noise, "x x"), Rate), Render(OneNote(Wave::Noise, "x x"), Rate));
}

} // namespace
} // namespace fortsack
