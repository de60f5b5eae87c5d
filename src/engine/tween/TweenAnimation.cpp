/*
 * Plays one tween on its node, set up from described fields. Make builds the tween anew each time
 * from the stored start value, and starting, restarting and rewinding all lead there. The start
 * value outlives the tweens, so repeated plays begin at the same place and don't drift.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

#include <stdexcept>

namespace fortsack {

template class Registered<TweenAnimation>;

void TweenAnimation::Describe(Fields& fields) {
    fields("kind", kind);
    fields("from", from);
    fields("to", to);
    fields("duration", duration);
    fields("delay", delay);
    fields("ease", ease);
    fields("loops", loops);
    fields("loopType", loopType);
    fields("unscaledTime", unscaledTime);
    fields("autoPlay", autoPlay);
    fields.Action("Play", this, &TweenAnimation::Play);
    fields.Action("Restart", this, &TweenAnimation::Restart);
    fields.Action("Rewind", this, &TweenAnimation::Rewind);
    fields.Action("Complete", this, &TweenAnimation::Complete);
}

void TweenAnimation::Check() const {
    if (duration < 0 || delay < 0)
        throw std::invalid_argument("duration and delay can't be negative");
    if (loops == 0 || loops < -1)
        throw std::invalid_argument("loops is a count from 1, or -1 for ever");
}

void TweenAnimation::WhenEnabled() {
    if (autoPlay)
        Restart();
}

void TweenAnimation::WhenDisabled() {
    // Stops the tween where it is. The node keeps its half-way value until the next Make puts it
    // back to the start.
    _tween.Kill();
}

Vec3 TweenAnimation::Current() const {
    const Node& node = GetNode();
    switch (kind) {
    case TweenKind::Move: return node.LocalPosition();
    // Rotation is handled as Euler angles, so that one Vec3 can serve all kinds. The scaling kinds
    // share the default branch.
    case TweenKind::Rotate: return EulerAngles(node.LocalRotation());
    default: return node.LocalScale();
    }
}

void TweenAnimation::Put(Vec3 value) {
    Node& node = GetNode();
    switch (kind) {
    case TweenKind::Move: node.SetLocalPosition(value); break;
    case TweenKind::Rotate: node.SetLocalRotation(Euler(value)); break;
    default: node.SetLocalScale(value); break;
    }
}

void TweenAnimation::Make() {
    _tween.Kill();
    // Set while still empty, so a later call doesn't take a half-way value for the start.
    if (!_start)
        _start = from.value_or(Current());
    // The node jumps to its start now, before any delay has passed, and the new tween sets out
    // from there.
    Put(*_start);
    Node& node = GetNode();
    switch (kind) {
    case TweenKind::Move: _tween = Tweens::LocalMove(node, to, duration); break;
    case TweenKind::Scale: _tween = Tweens::Scale(node, to, duration); break;
    case TweenKind::Rotate: _tween = Tweens::LocalRotate(node, Euler(to), duration); break;
    case TweenKind::PunchScale: _tween = Tweens::PunchScale(node, to, duration); break;
    case TweenKind::ShakeScale: _tween = Tweens::ShakeScale(node, duration, to); break;
    }
    // Delay and loops are ignored once a tween has begun, so they are set right after it is made.
    _tween.SetDelay(delay).SetEase(ease).SetLoops(loops, loopType).SetUnscaledTime(unscaledTime);
}

void TweenAnimation::Play() {
    if (_tween.IsActive())
        _tween.Play();
    else
        Make();
}

void TweenAnimation::Restart() {
    Make();
}

void TweenAnimation::Rewind() {
    // Builds a new tween because the old one may have completed, and a handle to such a tween
    // can't be rewound.
    Make();
    _tween.Pause();
}

void TweenAnimation::Complete() {
    _tween.Complete();
}

void TweenAnimation::Kill() {
    _tween.Kill();
}

} // namespace fortsack
