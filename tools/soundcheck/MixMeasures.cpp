/*
 * Measures interleaved stereo samples held in memory and writes them out as WAV. The level pass
 * and the seam pass each read the caller's span without changing it and share no state, so they
 * can run in either order on the same recording. Both judge a frame by its louder channel, while
 * the rms takes in both channels' samples.
 */
#include "MixMeasures.h"

#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace fortsack::soundcheck {

namespace {

// The limiter's ceiling, less what rounding leaves of it.
constexpr float CeilingReach = Audio::Ceiling - 1e-3f;
// Used as a position among the sorted steps: with 1500 steps it gives index 1498, which leaves one
// step above it.
constexpr double RareShare = 0.999;

// `to` must be at least 1, as the frame before it is read too.
float Step(std::span<const float> frames, std::size_t to) {
    return std::max(std::abs(frames[2 * to] - frames[2 * to - 2]),
                    std::abs(frames[2 * to + 1] - frames[2 * to - 1]));
}

void PutLittleEndian(std::ofstream& file, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        file.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

MixFigures Measure(std::span<const float> frames, int sampleRate) {
    MixFigures figures;
    double squares = 0;
    std::size_t quiet = 0, longestQuiet = 0, atCeiling = 0;
    // An odd sample at the end has no partner and is left out.
    for (std::size_t i = 0; i + 1 < frames.size(); i += 2) {
        const float level = std::max(std::abs(frames[i]), std::abs(frames[i + 1]));
        figures.peak = std::max(figures.peak, level);
        squares +=
            static_cast<double>(frames[i]) * frames[i] + static_cast<double>(frames[i + 1]) * frames[i + 1];
        // One loud frame ends the run; the longest is updated at every frame, so a run that lasts
        // to the end counts too.
        quiet = level < QuietLevel ? quiet + 1 : 0;
        longestQuiet = std::max(longestQuiet, quiet);
        atCeiling += level >= CeilingReach;
    }
    const std::size_t count = frames.size() / 2;
    if (count > 0) {
        figures.rms = static_cast<float>(std::sqrt(squares / static_cast<double>(2 * count)));
        figures.atCeiling = static_cast<float>(atCeiling) / static_cast<float>(count);
    }
    figures.longestQuiet = static_cast<float>(longestQuiet) / static_cast<float>(sampleRate);
    return figures;
}

SeamFigures MeasureSeam(std::span<const float> frames, std::size_t length) {
    SeamFigures figures;
    // The seam reads frame `length` itself, hence one frame more than the loop; too little input
    // gives all zeros.
    if (length < 2 || frames.size() < 2 * (length + 1))
        return figures;
    std::vector<float> steps;
    steps.reserve(length - 1);
    for (std::size_t i = 1; i < length; ++i)
        steps.push_back(Step(frames, i));
    double sum = 0;
    for (const float step : steps)
        sum += step;
    figures.usual = static_cast<float>(sum / static_cast<double>(steps.size()));
    const auto rare =
        steps.begin() + static_cast<std::ptrdiff_t>(RareShare * static_cast<double>(steps.size()));
    // This reorders the steps, so the seam is taken from `frames` instead.
    std::nth_element(steps.begin(), rare, steps.end());
    figures.rare = *rare;
    figures.seam = Step(frames, length);
    return figures;
}

bool WriteWav(const std::string& path, std::span<const float> frames, int sampleRate) {
    std::ofstream file(path, std::ios::binary);
    if (!file)
        return false;
    constexpr int Channels = 2, BytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(frames.size() * BytesPerSample);
    file.write("RIFF", 4);
    // The size leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
    // data chunk's header make 36.
    PutLittleEndian(file, 36 + dataBytes, 4);
    file.write("WAVEfmt ", 8);
    PutLittleEndian(file, 16, 4);
    PutLittleEndian(file, 1, 2); // integer samples
    PutLittleEndian(file, Channels, 2);
    PutLittleEndian(file, static_cast<std::uint32_t>(sampleRate), 4);
    PutLittleEndian(file, static_cast<std::uint32_t>(sampleRate * Channels * BytesPerSample), 4);
    PutLittleEndian(file, Channels * BytesPerSample, 2);
    PutLittleEndian(file, 8 * BytesPerSample, 2);
    file.write("data", 4);
    PutLittleEndian(file, dataBytes, 4);
    for (const float sample : frames) {
        // Clamping comes first so that a sample past full scale stays at 32767 and can't wrap to
        // the other sign.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * 32767));
        PutLittleEndian(file, static_cast<std::uint16_t>(value), 2);
    }
    return static_cast<bool>(file);
}

} // namespace fortsack::soundcheck
