/*
 * Holds the settings of one feedback and limits how often it may play. Drawing the clip, volume
 * and pitch is left to the manager, which reads them through the getters.
 */
#include "app/feedback/FeedbackData.h"

#include "app/feedback/FeedbackManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

#include <stdexcept>

namespace fortsack {

void FeedbackData::Describe(Fields& fields) {
    fields("frequency", _frequency);
    fields("randomizeFrequency", _randomizeFrequency);
    fields("maxFrequency", _maxFrequency);
    fields("playHaptics", _playHaptics);
    fields("hapticPreset", _hapticPreset);
    fields("clips", _clips);
    fields("volume", _volume);
    fields("randomizeVolume", _randomizeVolume);
    fields("maxVolume", _maxVolume);
    fields("pitch", _pitch);
    fields("randomizePitch", _randomizePitch);
    fields("maxPitch", _maxPitch);
    fields("mixerChannel", _mixerChannel);
    fields("looped", _looped);
    fields.Required("feedbackManager", _feedbackManager);
}

void FeedbackData::Loaded() {
    // Zero is allowed and means no wait between plays.
    if (_frequency < 0 || _maxFrequency < 0)
        throw std::invalid_argument("frequency: seconds between plays can't be negative");
}

void FeedbackData::Play() {
    const double now = Time::RealNow();
    // A call that comes too early is dropped, not queued.
    if (now < _nextPlayTime)
        return;
    if (_feedbackManager)
        _feedbackManager->Play(*this);
    // With the default 0.05, a play at 10 seconds blocks further ones until 10.05. When randomized
    // with the default maximum of 0.1, the block ends somewhere between 10.05 and 10.1, drawn anew
    // after each play.
    _nextPlayTime =
        now +
        (_randomizeFrequency ? FeedbackManager::Randomness().Range(_frequency, _maxFrequency) : _frequency);
}

void FeedbackData::Stop() {
    if (_feedbackManager)
        _feedbackManager->Stop(*this);
}

template class Registered<FeedbackData>;

} // namespace fortsack
