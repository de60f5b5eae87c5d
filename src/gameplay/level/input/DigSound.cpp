#include "gameplay/level/input/DigSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "gameplay/level/sand/RuntimeCircleClipper.h"

#include <algorithm>
#include <cmath>

namespace fortsack {

namespace {

// Below this the scrape is as good as silent and stops.
constexpr float QuietLevel = 0.01f;

} // namespace

void DigSound::Describe(Fields& fields) {
    fields.Required("source", _source);
    fields("fullRate", _fullRate);
    fields("volume", _volume);
    fields("attackSeconds", _attackSeconds);
    fields("releaseSeconds", _releaseSeconds);
}

void DigSound::Update() {
    AudioSource* source = _source.Get();
    const float delta = Time::Delta();
    if (!source || delta <= 0)
        return;
    // The cutter keeps the area of its last cut and where it ended: a cut made this frame moved that end.
    float cut = 0;
    if (const RuntimeCircleClipper* cutter = RuntimeCircleClipper::instance) {
        if (cutter->lastTouchCount > 0 && cutter->lastTouchWorldPos != _lastCutAt)
            cut = cutter->cuttedArea;
        _lastCutAt = cutter->lastTouchWorldPos;
    }
    _target = _fullRate > 0 ? std::clamp(cut / delta / _fullRate, 0.f, 1.f) : 0;
    const float seconds = _target > _level ? _attackSeconds : _releaseSeconds;
    _level += (_target - _level) * (seconds > 0 ? 1 - std::exp(-delta / seconds) : 1);
    source->volume = _level * _volume;
    if (_level > QuietLevel && !source->IsPlaying())
        source->Play();
    else if (_level <= QuietLevel && source->IsPlaying())
        source->Stop();
}

template class Registered<DigSound>;

} // namespace fortsack
