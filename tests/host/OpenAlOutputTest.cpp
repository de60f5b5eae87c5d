/*
 * Plays a burst of loud voices through the audio engine into an in-memory OpenAL device and
 * measures what comes out. Each frame starts some voices, runs the engine and renders the same
 * span of sound, and the collected samples are then checked for peak, saturation and loudness.
 */
#include "host/OpenAlOutput.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fortsack {
namespace {

// A short bright tone at nearly full scale, as loud as anything the game plays.
std::shared_ptr<AudioClip> Clink(float frequency) {
    std::vector<float> samples(Audio::SampleRate / 3);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / Audio::SampleRate;
        // The decay leaves about 0.14 of the level after a third of a second, where the clip ends.
        samples[i] = 0.95f * std::sin(6.2831853f * frequency * t) * std::exp(-6 * t);
    }
    return std::make_shared<AudioClip>(std::move(samples), 1, Audio::SampleRate);
}

TEST(OpenAlOutput, AMixOfManyVoicesComesOutOfOpenAlUnclipped) {
    auto made = OpenAlOutput::OpenInMemory();
    ASSERT_TRUE(made) << "OpenAL has no loopback device";
    // Taken before ownership moves to Audio, so the test can still render from the output.
    OpenAlOutput& output = *made;
    Audio::SetOutput(std::move(made));

    // A battle: 300 voices starting over a quarter of a second.
    std::vector<std::shared_ptr<AudioClip>> clinks;
    // Each clip is a semitone above the last, from 880 Hz to about 1175 Hz.
    for (int i = 0; i < 6; ++i)
        clinks.push_back(Clink(880 * std::exp2(i / 12.f)));
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 300; ++i)
        sources.push_back(&Node::Create("Voice").Add<AudioSource>());

    std::vector<std::int16_t> rendered;
    for (int frame = 0; frame < 60; ++frame) {
        // Twenty voices a frame start all 300 within 15 frames.
        for (int i = frame * 20; i < frame * 20 + 20 && i < 300; ++i)
            sources[i]->PlayOneShot(clinks[i % clinks.size()]);
        Engine::RunFrame(1 / 60.f);
        const std::vector<std::int16_t> samples = output.Render(Audio::SampleRate / 60);
        rendered.insert(rendered.end(), samples.begin(), samples.end());
    }

    int peak = 0, saturated = 0;
    double energy = 0;
    for (const std::int16_t sample : rendered) {
        peak = std::max(peak, std::abs(int(sample)));
        saturated += std::abs(int(sample)) >= 32767;
        energy += double(sample) * sample;
    }
    const double rms = std::sqrt(energy / rendered.size()) / 32768;
    EXPECT_EQ(saturated, 0);
    EXPECT_LE(peak, int(Audio::Ceiling * 32767) + 2);
    // A lower bound, since silence would pass the two checks above.
    EXPECT_GT(rms, 0.1) << "the battle is heard";
}

} // namespace
} // namespace fortsack
