#pragma once

#include <cstddef>
#include <memory>
#include <span>

namespace fortsack {

class AudioGroup;

/// Where the mix goes: the host's sound card, or a test's memory.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    /// Takes the next stretch of the mix: frames of two samples, left then right, from -1 to 1, at
    /// `Audio::SampleRate`. Called once a frame, on the main thread.
    virtual void Play(std::span<const float> frames) = 0;
};

/// The mixer. Sounds advance at the end of each frame by the frame's real time, whether or not anything
/// hears them, so a clip ends after its length on every device, and the virtual one keeps time with a phone.
namespace Audio {

inline constexpr int SampleRate = 44100;
/// The most that one frame advances the sounds, in seconds: after a long stall they go on where they were
/// instead of jumping ahead.
inline constexpr float LongestStep = 0.25f;
/// The highest level that the mix reaches; louder sums are turned down smoothly rather than clipped.
inline constexpr float Ceiling = 0.89f;

/// The one output, which the mixer owns. Null, the default, mixes nothing and only keeps time.
void SetOutput(std::unique_ptr<AudioOutput> output);
AudioOutput* Output();

/// Moves a group's volume evenly to `volume` over `seconds` of the audio clock, replacing a fade under way.
void Fade(std::shared_ptr<AudioGroup> group, float volume, float seconds);

/// The clips sounding now, counting those that are fading out.
std::size_t VoiceCount();

} // namespace Audio
} // namespace fortsack
