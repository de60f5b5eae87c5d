#pragma once

#include "engine/audio/Synth.h"
#include "engine/content/Asset.h"

#include <future>
#include <span>
#include <vector>

namespace fortsack {

/// A sound in memory: samples from -1 to 1, one or two channels interleaved, at a sample rate. In content a
/// clip is written as a `SoundRecipe`, which is checked when it loads and rendered beside the loading, on a
/// thread of its own; the first look at its samples or length waits for them.
class AudioClip final : public Asset {
public:
    AudioClip() = default;
    /// Takes samples that were made in code. Throws `std::invalid_argument` for a channel count other than 1
    /// or 2, a rate that isn't positive, or a sample count that doesn't fill its frames.
    AudioClip(std::vector<float> samples, int channels, int sampleRate);

    void Describe(Fields& fields) override;
    void Loaded() override;

    /// Read on the thread that loaded the clip.
    std::span<const float> Samples() const { return Rendered(); }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    /// Samples per channel.
    std::size_t Frames() const { return Rendered().size() / _channels; }
    /// In seconds.
    float Length() const { return static_cast<float>(Frames()) / _sampleRate; }
    /// Whether the recipe was written to repeat; a source still decides whether it loops.
    bool IsLoop() const { return _recipe.loop; }

private:
    /// The samples, once the rendering has handed them over.
    const std::vector<float>& Rendered() const;

    SoundRecipe _recipe;
    mutable std::future<std::vector<float>> _rendering;
    mutable std::vector<float> _samples;
    int _channels = 1;
    int _sampleRate = 44100;
};

} // namespace fortsack
