#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace fortsack {

class AudioClip;
class AudioGroup;

/// Plays clips into a group of the mixer, the same wherever its node is. Its clip can sound once or loop,
/// and one-shots play over it and over each other. Volume, pitch and group may change while it plays.
/// Disabling it or its node stops everything it plays.
class AudioSource final : public Component {
public:
    void Describe(Fields& fields) override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// Plays `clip` from its start, restarting it if it is playing. Nothing plays unless the source is live.
    void Play();
    /// Plays a clip once, over whatever plays, at `volume` times the source's volume. It loops never.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    /// Stops the clip and the one-shots, with a fade of a few milliseconds.
    void Stop();

    /// Whether the clip or a one-shot is sounding.
    bool IsPlaying() const;
    /// Where the clip is, in seconds from its start; 0 when it isn't playing.
    float Time() const;
    /// Moves the playing clip to a time, which is clamped to its length.
    void SetTime(float seconds);

    std::shared_ptr<AudioClip> clip;
    /// A factor of the clip's amplitude, from 0 to 1.
    float volume = 1;
    /// A factor of the speed, which also raises the pitch; from 0 to 4.
    float pitch = 1;
    bool loop = false;
    /// Plays the clip each time the source becomes live.
    bool playOnAwake = false;
    /// Null plays straight into the mix.
    std::shared_ptr<AudioGroup> group;
};

} // namespace fortsack
