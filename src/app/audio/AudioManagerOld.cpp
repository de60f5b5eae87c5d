/*
 * Plays a rising scale as spawns come in: each accepted spawn lifts the pitch a semitone, and
 * quiet time lowers it again. The spawn handler captures this object, so it is removed on
 * destruction.
 */
#include "app/audio/AudioManagerOld.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "gameplay/crowd/spawners/Spawner.h"

#include <cmath>

namespace fortsack {

void AudioManagerOld::Describe(Fields& fields) {
    fields("blockDestroyed", _blockDestroyed);
    fields("chromaticScaleDecayTime", _chromaticScaleDecayTime);
    fields("audio", _audio);
    fields("minTimeBetweenSounds", _minTimeBetweenSounds);
}

void AudioManagerOld::Wake() {
    Spawner::OnSpawn.Set(this, [this] { PlayScale(); });
}

void AudioManagerOld::WhenDestroyed() {
    Spawner::OnSpawn.Remove(this);
}

void AudioManagerOld::PlayScale() {
    const float now = Time::Now();
    const float quiet = now - _lastNotePlayedTime;
    // A refused spawn leaves the last note's time alone, so the gap keeps growing until a note is
    // due.
    if (quiet < _minTimeBetweenSounds)
        return;
    _blockSemitone += 1;
    // With a decay time of 0.5, a gap of 1.2 takes off 2 steps: 5 rises to 6, then falls to 4.
    if (_chromaticScaleDecayTime > 0)
        _blockSemitone -= static_cast<int>(quiet / _chromaticScaleDecayTime);
    if (_blockSemitone < 0 || _blockSemitone > HighestSemitone)
        _blockSemitone = 0;
    _lastNotePlayedTime = now;
    if (AudioSource* source = _audio) {
        source->pitch = std::pow(SemitoneRatio, static_cast<float>(_blockSemitone));
        if (_blockDestroyed)
            source->PlayOneShot(_blockDestroyed);
    }
}

template class Registered<AudioManagerOld>;

} // namespace fortsack
