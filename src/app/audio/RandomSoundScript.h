#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace fortsack {

class AudioClip;
class AudioSource;

/// Plays one of its clips, never the same twice in a row, when the player has sound on.
class RandomSoundScript : public Component {
public:
    void Describe(Fields& fields) override;
    void WhenEnabled() override;

    void Play();

    Ref<AudioSource> audioSource;
    std::vector<std::shared_ptr<AudioClip>> audioClips;
    /// Plays each time the component is enabled.
    bool playOnAwake = true;
};

} // namespace fortsack
