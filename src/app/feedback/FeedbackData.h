#pragma once

#include "app/feedback/HapticTypes.h"
#include "engine/content/Asset.h"

#include <memory>
#include <vector>

namespace fortsack {

class AudioClip;
class AudioGroup;
class FeedbackManager;

/// A sound, and perhaps a haptic, that a screen plays when something happens: a clip drawn from a set, at a
/// volume and pitch in a range, at most once in a while.
class FeedbackData : public Asset {
public:
    void Describe(Fields& fields) override;
    void Loaded() override;

    /// Plays through the shared manager, unless it played less than its interval ago (in real time).
    void Play();
    /// Stops it where it loops.
    void Stop();

    const std::vector<std::shared_ptr<AudioClip>>& Clips() const { return _clips; }
    float Volume() const { return _volume; }
    bool RandomizeVolume() const { return _randomizeVolume; }
    float MaxVolume() const { return _maxVolume; }
    const std::shared_ptr<AudioGroup>& MixerChannel() const { return _mixerChannel; }
    float Pitch() const { return _pitch; }
    bool RandomizePitch() const { return _randomizePitch; }
    float MaxPitch() const { return _maxPitch; }
    bool PlayHaptics() const { return _playHaptics; }
    HapticTypes HapticPreset() const { return _hapticPreset; }
    bool Looped() const { return _looped; }
    void SetLooped(bool looped) { _looped = looped; }

private:
    /// Seconds of real time before it plays again.
    float _frequency = 0.05f;
    bool _randomizeFrequency = false;
    float _maxFrequency = 0.1f;
    bool _playHaptics = false;
    HapticTypes _hapticPreset = HapticTypes::Selection;
    std::vector<std::shared_ptr<AudioClip>> _clips;
    float _volume = 1;
    bool _randomizeVolume = false;
    float _maxVolume = 1;
    float _pitch = 1;
    bool _randomizePitch = false;
    float _maxPitch = 1;
    std::shared_ptr<AudioGroup> _mixerChannel;
    bool _looped = false;
    std::shared_ptr<FeedbackManager> _feedbackManager;
    double _nextPlayTime = 0;
};

} // namespace fortsack
