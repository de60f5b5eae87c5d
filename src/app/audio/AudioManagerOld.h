#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace fortsack {

class AudioClip;
class AudioSource;

/// Plays a blip for each unit that a pickup adds, one semitone higher each time while they come quickly,
/// sinking back a semitone for every quiet stretch.
class AudioManagerOld : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void WhenDestroyed() override;

    void PlayScale();
    void ResetScale() { _blockSemitone = 0; }

    int Semitone() const { return _blockSemitone; }

    /// The factor of one semitone up.
    static constexpr float SemitoneRatio = 1.05946f;
    /// The highest step of the run; one more starts again at the base pitch.
    static constexpr int HighestSemitone = 48;

private:
    std::shared_ptr<AudioClip> _blockDestroyed;
    /// Seconds of quiet that lower the run by one semitone.
    float _chromaticScaleDecayTime = 0.5f;
    Ref<AudioSource> _audio;
    float _minTimeBetweenSounds = 0.05f;
    float _lastNotePlayedTime = 0;
    int _blockSemitone = 0;
};

} // namespace fortsack
