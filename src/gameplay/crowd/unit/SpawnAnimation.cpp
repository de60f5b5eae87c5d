/*
 * Plays a short scale bounce on the unit's node. Wake hooks the unit's reset event to Play and
 * leaves the component disabled. Play enables it, and Update eases the scale until the duration is
 * over, then disables it again.
 */
#include "gameplay/crowd/unit/SpawnAnimation.h"

#include "commons/interpolation/Interpolate.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "gameplay/crowd/unit/GuyController.h"

namespace fortsack {

void SpawnAnimation::Describe(Fields& fields) {
    fields("guy", _guy);
    fields("duration", _duration);
    fields("scaleOffset", _scaleOffset);
}

void SpawnAnimation::Wake() {
    if (!_guy)
        _guy = GetNode().Find<GuyController>();
    Retarget(GetNode().LocalScale());
    if (_guy)
        _guy->OnReset.Set(this, [this] { Play(); });
    SetEnabled(false);
}

void SpawnAnimation::Retarget(Vec3 scale) {
    _defaultScale = scale;
    // The offset is added, not multiplied: at 0.15 a scale of 1 starts at 1.15 and a scale of 2 at
    // 2.15.
    _maxScale = scale + Vec3(_scaleOffset);
}

void SpawnAnimation::Play() {
    // The unit may have been resized since its last life; the pop returns to its size now.
    Retarget(GetNode().LocalScale());
    _timePassed = 0;
    SetEnabled(true);
}

void SpawnAnimation::Update() {
    _timePassed += Time::Delta();
    // Ending on the exact scale leaves no easing remainder, and returning here keeps a zero
    // duration away from the interpolation.
    if (_timePassed >= _duration) {
        GetNode().SetLocalScale(_defaultScale);
        SetEnabled(false);
        return;
    }
    GetNode().SetLocalScale(Interpolate::Between(_maxScale, _defaultScale)
                                .In(_duration)
                                .WithEase(Ease::EaseOutBounce)
                                .At(_timePassed, false));
}

template class Registered<SpawnAnimation>;

} // namespace fortsack
