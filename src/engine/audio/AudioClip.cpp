#include "engine/audio/AudioClip.h"

#include "engine/audio/Audio.h"
#include "engine/content/Registered.h"
#include "engine/core/Immortal.h"

#include <algorithm>
#include <semaphore>
#include <stdexcept>
#include <thread>

namespace fortsack {

template class Registered<AudioClip>;

namespace {

/// Renderings that may run at once: the launch loads every sound together, and more threads than cores
/// would only take turns.
constexpr std::ptrdiff_t MostRenderers = 64;

std::counting_semaphore<MostRenderers>& Renderers() {
    // Never destroyed: a rendering that outlasts the program's static objects still gives its place back.
    static Immortal<std::counting_semaphore<MostRenderers>> renderers(
        std::clamp<std::ptrdiff_t>(std::thread::hardware_concurrency(), 1, MostRenderers));
    return *renderers;
}

} // namespace

AudioClip::AudioClip(std::vector<float> samples, int channels, int sampleRate)
    : _samples(std::move(samples)), _channels(channels), _sampleRate(sampleRate) {
    if (channels != 1 && channels != 2)
        throw std::invalid_argument("a clip has one or two channels");
    if (sampleRate <= 0)
        throw std::invalid_argument("a clip's sample rate must be above 0");
    if (_samples.size() % channels != 0)
        throw std::invalid_argument("a stereo clip needs an even number of samples");
}

void AudioClip::Describe(Fields& fields) {
    _recipe.Describe(fields);
}

void AudioClip::Loaded() {
    if (_recipe.layers.empty())
        throw std::invalid_argument("a clip needs at least one layer");
    // A mistake in the recipe shows now, naming its file; rendering it is most of the time a launch takes,
    // so the clips render side by side while the rest of the game loads.
    CheckRecipe(_recipe);
    _sampleRate = Audio::SampleRate;
    _channels = _recipe.stereo ? 2 : 1;
    _rendering = std::async(std::launch::async, [recipe = _recipe, rate = _sampleRate] {
        Renderers().acquire();
        struct Release {
            ~Release() { Renderers().release(); }
        } release;
        return Render(recipe, rate);
    });
}

const std::vector<float>& AudioClip::Rendered() const {
    if (_rendering.valid())
        _samples = _rendering.get();
    return _samples;
}

} // namespace fortsack
