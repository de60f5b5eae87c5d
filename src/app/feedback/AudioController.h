#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace fortsack {

class AudioSource;

/// A pooled emitter of feedback sounds: it tells, each frame once its sound is over, that it can go back.
class AudioController : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    AudioSource* GetAudioSource() const { return _audioSource; }

    /// Raised every frame in which the emitter is active and silent.
    Event<AudioController&> OnComplete;

private:
    Ref<AudioSource> _audioSource;
};

} // namespace fortsack
