/*
 * A recipe becomes samples in two stages: patterns of words are read into timed notes, and each
 * layer's notes are then added into one shared buffer. Checking a recipe runs the first stage
 * alone, so both report the same mistakes. A note passes from the oscillator through the low-pass
 * filter and the envelope to its place in the buffer. The finished sum is scaled by the recipe's
 * volume, and turned down as a whole if it is still too loud.
 */
#include "engine/audio/Synth.h"

#include "engine/content/Registered.h"

#include <boost/describe/enum.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace fortsack {

// A wave added to the enum must be added here too, or Boost.Describe won't know it.
BOOST_DESCRIBE_ENUM(Wave, Sine, Triangle, Square, Saw, Noise)

void Envelope::Describe(Fields& fields) {
    fields("attack", attack);
    fields("decay", decay);
    fields("sustain", sustain);
    fields("release", release);
}

void SoundLayer::Describe(Fields& fields) {
    fields("wave", wave);
    fields("pattern", pattern);
    fields("step", step);
    fields("volume", volume);
    fields("pan", pan);
    fields("harmonic", harmonic);
    fields("glide", glide);
    fields("glideTime", glideTime);
    fields("tone", tone);
    fields("envelope", envelope);
}

void SoundRecipe::Describe(Fields& fields) {
    fields("tempo", tempo);
    fields("loop", loop);
    fields("stereo", stereo);
    fields("volume", volume);
    fields("layers", layers);
}

namespace {

constexpr double TwoPi = 6.283185307179586;
// Below this the attack would click.
constexpr float ShortestEdge = 0.002f;
// What a sum may reach before it is scaled down.
constexpr float Peak = 0.98f;

struct Note {
    double start = 0;    // seconds
    double length = 0;   // seconds, until the release begins
    float frequency = 0; // Hz
};

// Each word takes one step: a note starts, "-" lengthens the one before and "." rests. With steps
// of 0.25 s, "C4 - . E4" gives C4 at 0 for 0.5 s and E4 at 0.75 for 0.25 s, and the pattern lasts
// 1 s.
std::vector<Note> ReadPattern(const SoundLayer& layer, double secondsPerBeat, double& patternLength) {
    std::vector<Note> notes;
    std::istringstream words(layer.pattern);
    std::string word;
    const double step = layer.step * secondsPerBeat;
    double at = 0;
    // After a rest or at the very start, "-" just passes time; there may be no note yet to
    // lengthen.
    bool holding = false;
    while (words >> word) {
        if (word == "-") {
            if (holding)
                notes.back().length += step;
        } else if (word == ".") {
            holding = false;
        } else {
            std::optional<float> frequency = NoteFrequency(word);
            // Noise has no pitch, so any other word will do as a hit.
            if (!frequency && layer.wave == Wave::Noise)
                frequency = 0;
            if (!frequency)
                throw std::invalid_argument("\"" + word + "\" is no note");
            notes.push_back({at, step, *frequency * layer.harmonic});
            holding = true;
        }
        at += step;
    }
    patternLength = at;
    return notes;
}

// The envelope's level at a time since the note began, where the release starts at `length`.
float Level(const Envelope& envelope, double time, double length) {
    const double attack = std::max(envelope.attack, ShortestEdge);
    const double decay = std::max(envelope.decay, 1e-4f);
    const auto held = [&](double t) {
        if (t < attack) {
            const double x = t / attack;
            // This curve is flat at both ends, so the attack begins and ends without a corner.
            return x * x * (3 - 2 * x);
        }
        // With a sustain of 0.5, the level is about 0.68 one decay time after the attack.
        return envelope.sustain + (1 - envelope.sustain) * std::exp(-(t - attack) / decay);
    };
    if (time < length)
        return static_cast<float>(held(time));
    const double release = std::max(envelope.release, ShortestEdge);
    const double x = (time - length) / release;
    // The release falls from the level the note had reached, so a note cut off during its attack
    // doesn't jump. The exponential alone would still be at 5% when the release ends; the factor 1
    // - x brings it to 0.
    return x >= 1 ? 0 : static_cast<float>(held(length) * std::exp(-3 * x) * (1 - x));
}

// Saw and square jump once a cycle; rounding the jump off keeps them from ringing at high notes.
double Blep(double phase, double increment) {
    // The correction acts within one sample's step on either side of the jump and is 0 elsewhere.
    // At phase 0 it is -1, which puts the saw at 0, halfway through its jump. An increment of 0
    // meets neither test, so nothing is divided by it.
    if (phase < increment) {
        const double t = phase / increment;
        return t + t - t * t - 1;
    }
    if (phase > 1 - increment) {
        const double t = (phase - 1) / increment;
        return t * t + t + t + 1;
    }
    return 0;
}

class Oscillator {
public:
    // The noise generator would stay at 0 forever if it began there, so the lowest bit is set.
    Oscillator(Wave wave, std::uint32_t seed) : _wave(wave), _noise(seed | 1) {}

    double Next(double increment) {
        double value = 0;
        switch (_wave) {
        case Wave::Sine: value = std::sin(TwoPi * _phase); break;
        case Wave::Triangle: value = 1 - 4 * std::abs(_phase - 0.5); break;
        case Wave::Saw: value = 2 * _phase - 1 - Blep(_phase, increment); break;
        case Wave::Square:
            // The square jumps up at phase 0 and down at 0.5, so the second correction is shifted
            // by half a cycle.
            value = (_phase < 0.5 ? 1 : -1) + Blep(_phase, increment) -
                    Blep(std::fmod(_phase + 0.5, 1), increment);
            break;
        case Wave::Noise:
            // A fixed sequence, so a sound is the same in every build.
            _noise ^= _noise << 13;
            _noise ^= _noise >> 17;
            _noise ^= _noise << 5;
            // The state is never 0, so the value lies strictly between -1 and 1.
            value = static_cast<double>(_noise) / 2147483648.0 - 1;
            break;
        }
        _phase += increment;
        _phase -= std::floor(_phase);
        return value;
    }

private:
    Wave _wave;
    double _phase = 0;
    std::uint32_t _noise;
};

// Adds to what `out` already holds, which is how layers sound together.
void RenderLayer(const SoundLayer& layer, const std::vector<Note>& notes, int sampleRate, std::size_t frames,
                 bool loop, int channels, std::uint32_t seed, std::vector<float>& out) {
    const double release = std::max(layer.envelope.release, ShortestEdge);
    // The share of the way that the filter moves toward each new sample: about 0.13 for a tone of
    // 1000 at 44100 Hz. At 1, for a tone of 0, it passes the wave unchanged.
    const double lowPass = layer.tone > 0 ? 1 - std::exp(-TwoPi * layer.tone / sampleRate) : 1;
    const float pan = std::clamp(layer.pan, -1.f, 1.f);
    // The squares of the two gains add up to 2 at every pan, so the power stays even: both are 1
    // in the middle, and a side alone gets about 1.41.
    const float gains[2] = {static_cast<float>(std::cos((pan + 1) * TwoPi / 8) * std::sqrt(2.0)),
                            static_cast<float>(std::sin((pan + 1) * TwoPi / 8) * std::sqrt(2.0))};
    // One oscillator serves the whole layer, so its phase runs on from note to note, while the
    // filter starts afresh with each.
    Oscillator oscillator(layer.wave, seed);
    for (const Note& note : notes) {
        const std::size_t first = static_cast<std::size_t>(std::llround(note.start * sampleRate));
        const std::size_t count = static_cast<std::size_t>(std::ceil((note.length + release) * sampleRate));
        double filtered = 0;
        for (std::size_t i = 0; i < count; ++i) {
            std::size_t frame = first + i;
            if (frame >= frames) {
                if (!loop)
                    break;
                // What rings past the end of a loop is added to its beginning, where it will be
                // heard when the loop repeats.
                frame %= frames;
            }
            const double time = static_cast<double>(i) / sampleRate;
            // In semitones, shrinking toward the note's own pitch: a glide of 12 starts an octave
            // above and is about 0.2 away after `glideTime`.
            const double glide =
                layer.glide == 0 ? 0 : layer.glide * std::exp(-4 * time / std::max(layer.glideTime, 1e-3f));
            // Most notes hold their pitch; exp2 of nothing is 1, so skipping it changes no sample.
            const double increment =
                (glide == 0 ? note.frequency : note.frequency * std::exp2(glide / 12)) / sampleRate;
            filtered += (oscillator.Next(increment) - filtered) * lowPass;
            const float value =
                static_cast<float>(filtered) * Level(layer.envelope, time, note.length) * layer.volume;
            for (int channel = 0; channel < channels; ++channel)
                out[frame * channels + channel] += channels == 1 ? value : value * gains[channel];
        }
    }
}

} // namespace

// Takes a letter from A to G, an optional # or b, and one octave digit from 0 to 8. C5 counts as 0
// - 9 + 12 = 3 semitones above A4, which gives about 523.25 Hz.
std::optional<float> NoteFrequency(std::string_view name) {
    static constexpr int semitones[] = {9, 11, 0, 2, 4, 5, 7}; // A to G, from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        return std::nullopt;
    int semitone = semitones[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#')
        ++semitone, ++at;
    else if (name[at] == 'b')
        --semitone, ++at;
    // The length is tested first, so "C#" without an octave is refused before a character past its
    // end is read.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '8')
        return std::nullopt;
    const int octave = name[at] - '0';
    const int fromA4 = semitone - 9 + (octave - 4) * 12;
    return static_cast<float>(440.0 * std::exp2(fromA4 / 12.0));
}

namespace {

// Each layer's notes, and the sound's length in seconds.
std::vector<std::vector<Note>> ReadLayers(const SoundRecipe& recipe, double& length) {
    if (recipe.tempo <= 0)
        throw std::invalid_argument("the tempo must be above 0");
    const double secondsPerBeat = 60.0 / recipe.tempo;
    std::vector<std::vector<Note>> notes;
    length = 0;
    for (const SoundLayer& layer : recipe.layers) {
        if (layer.step <= 0)
            throw std::invalid_argument("a step must be longer than 0");
        double patternLength = 0;
        notes.push_back(ReadPattern(layer, secondsPerBeat, patternLength));
        // A loop lasts as long as its longest pattern; a single sound lasts until its last release ends.
        length = std::max(length, patternLength);
        // A loop leaves the releases out of its length because they wrap around to its start.
        if (!recipe.loop)
            for (const Note& note : notes.back())
                length = std::max(length,
                                  note.start + note.length + std::max(layer.envelope.release, ShortestEdge));
    }
    return notes;
}

} // namespace

// Reads the notes just for the exceptions this throws, without the cost of rendering.
void CheckRecipe(const SoundRecipe& recipe) {
    double length = 0;
    ReadLayers(recipe, length);
}

std::vector<float> Render(const SoundRecipe& recipe, int sampleRate) {
    const int channels = recipe.stereo ? 2 : 1;
    double length = 0;
    const std::vector<std::vector<Note>> notes = ReadLayers(recipe, length);
    const std::size_t frames = static_cast<std::size_t>(std::ceil(length * sampleRate));
    std::vector<float> out(frames * channels, 0.f);
    // Patterns without a word give no frames; one of rests alone still gives silence of its
    // length.
    if (frames == 0)
        return out;
    // The seed comes from the layer's place in the recipe, so rendering it again gives the same
    // noise.
    for (std::size_t i = 0; i < recipe.layers.size(); ++i)
        RenderLayer(recipe.layers[i], notes[i], sampleRate, frames, recipe.loop, channels,
                    static_cast<std::uint32_t>(2654435761u * (i + 1)), out);

    float peak = 0;
    for (float& sample : out) {
        sample *= recipe.volume;
        peak = std::max(peak, std::abs(sample));
    }
    // Scaling the whole sound keeps its shape, where clipping would distort it: a peak of 1.4
    // multiplies every sample by 0.7. Quieter sounds aren't raised.
    if (peak > Peak)
        for (float& sample : out)
            sample *= Peak / peak;
    return out;
}

} // namespace fortsack
