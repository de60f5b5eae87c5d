/*
 * A source holds settings, while its sounds are voices in the mixer, which knows them by the
 * source they belong to. The mixer reads volume, pitch, loop and group anew at each advance, which
 * is why they can change during play.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"
#include "engine/audio/Mixer.h"
#include "engine/content/Registered.h"

namespace fortsack {

template class Registered<AudioSource>;

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip);
    fields("volume", volume);
    fields("pitch", pitch);
    fields("loop", loop);
    fields("playOnAwake", playOnAwake);
    fields("group", group);
}

void AudioSource::WhenEnabled() {
    if (playOnAwake)
        Play();
}

void AudioSource::WhenDisabled() {
    // Scenes may be torn down at exit, after the mixer.
    if (Mixer::IsAlive())
        Mixer::Get().Stop(*this, false);
}

void AudioSource::Play() {
    // The voice shares ownership of the clip, so giving the source another one doesn't affect what
    // already sounds.
    if (IsLive() && clip)
        Mixer::Get().Start(*this, clip, 1, true);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (IsLive() && oneShot)
        Mixer::Get().Start(*this, std::move(oneShot), volumeScale, false);
}

void AudioSource::Stop() {
    Mixer::Get().Stop(*this, false);
}

bool AudioSource::IsPlaying() const {
    // False as soon as the source is stopped, though its voices still fade for a moment.
    return Mixer::Get().IsPlaying(*this);
}

float AudioSource::Time() const {
    return static_cast<float>(Mixer::Get().MainTime(*this).value_or(0));
}

void AudioSource::SetTime(float seconds) {
    Mixer::Get().SetMainTime(*this, seconds);
}

} // namespace fortsack
