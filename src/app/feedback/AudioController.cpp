/*
 * Polls the audio source each frame and raises `OnComplete` while it is missing or silent;
 * deactivating and pooling the emitter is the listener's work.
 */
#include "app/feedback/AudioController.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Registered.h"

namespace fortsack {

void AudioController::Describe(Fields& fields) {
    fields.Required("audioSource", _audioSource);
}

void AudioController::Update() {
    if (!_audioSource || !_audioSource->IsPlaying())
        OnComplete(*this);
}

template class Registered<AudioController>;

} // namespace fortsack
