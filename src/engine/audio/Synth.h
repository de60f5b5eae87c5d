#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fortsack {

class Fields;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// How loud a note is over its life, in seconds. The attack eases in and the release ends at silence, so no
/// note starts or stops with a click.
struct Envelope {
    float attack = 0.005f;
    /// The time in which the level falls most of the way from the peak to `sustain`.
    float decay = 0.1f;
    /// The level, from 0 to 1, held until the note ends.
    float sustain = 0.7f;
    float release = 0.1f;

    void Describe(Fields& fields);
};

/// One voice of a sound: an oscillator or noise that plays a pattern of notes.
///
/// A pattern is a line of steps, each `step` beats long: a note such as "C5", "F#4" or "Bb3" begins one,
/// "-" holds the note before it for another step, and "." is a rest. Noise takes any note for a hit.
struct SoundLayer {
    Wave wave = Wave::Sine;
    std::string pattern = "A4";
    /// In beats.
    float step = 1;
    float volume = 1;
    /// From -1 (left) to 1 (right), for a stereo sound.
    float pan = 0;
    /// Plays each note this many times higher, for the partials of bells.
    float harmonic = 1;
    /// A note starts this many semitones away from its pitch and slides there in `glideTime` seconds.
    float glide = 0;
    float glideTime = 0.05f;
    /// The cutoff of a gentle low-pass filter in Hz; 0 leaves the tone as it is.
    float tone = 0;
    Envelope envelope;

    void Describe(Fields& fields);
};

/// A sound written as layers of notes, which `Render` turns into samples. A loop is as long as its patterns,
/// and the notes that ring past its end come round again at its start, so that it joins without a click.
struct SoundRecipe {
    /// Beats a minute; at 60 a beat is a second.
    float tempo = 60;
    bool loop = false;
    bool stereo = false;
    float volume = 1;
    std::vector<SoundLayer> layers;

    void Describe(Fields& fields);
};

/// A note's frequency in Hz, from a name such as "A4", "C#5" or "Eb3"; null for anything else.
std::optional<float> NoteFrequency(std::string_view name);

/// Throws `std::invalid_argument` for a recipe that `Render` would refuse, without rendering it.
void CheckRecipe(const SoundRecipe& recipe);

/// Samples from -1 to 1, interleaved when stereo. Throws `std::invalid_argument` for a pattern it can't read.
/// Louder sums are scaled down to fit.
std::vector<float> Render(const SoundRecipe& recipe, int sampleRate);

} // namespace fortsack
