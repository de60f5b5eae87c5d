#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace fortsack::soundcheck {

/// What a stretch of the mix measures: frames of two samples, left then right, at the mixer's rate.
struct MixFigures {
    /// The largest sample, as a fraction of full scale.
    float peak = 0;
    /// The root mean square of every sample.
    float rms = 0;
    /// The longest run of frames in which both channels stay below `QuietLevel`, in seconds.
    float longestQuiet = 0;
    /// The share of frames at which the mixer's limiter holds the level at its ceiling.
    float atCeiling = 0;
};

/// Below this a frame counts as silent: 60 dB under full scale.
inline constexpr float QuietLevel = 0.001f;

MixFigures Measure(std::span<const float> frames, int sampleRate);

/// How a loop joins: the step from its last frame to the first frame of its next time round, against the
/// steps between neighbouring frames inside it. Steps are the larger of the two channels'.
struct SeamFigures {
    float seam = 0;
    /// The mean step inside the loop.
    float usual = 0;
    /// The step that only one in a thousand inside the loop passes.
    float rare = 0;
};

/// The seam of a loop of `length` frames that starts at frame 0 of `frames` and comes round at least once.
SeamFigures MeasureSeam(std::span<const float> frames, std::size_t length);

/// Writes the frames as a 16-bit stereo WAV file; false when it can't be written.
bool WriteWav(const std::string& path, std::span<const float> frames, int sampleRate);

} // namespace fortsack::soundcheck
