#include "engine/audio/AudioClip.h"

#include "engine/audio/Audio.h"
#include "engine/content/Registered.h"

#include <stdexcept>

namespace fortsack {

template class Registered<AudioClip>;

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
    _sampleRate = Audio::SampleRate;
    _channels = _recipe.stereo ? 2 : 1;
    _samples = Render(_recipe, _sampleRate);
}

} // namespace fortsack
