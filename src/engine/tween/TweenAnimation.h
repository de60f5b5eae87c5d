#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <optional>

namespace fortsack {

/// What a `TweenAnimation` moves on its node: the local position, scale or Euler rotation, or a punch or
/// shake of the scale.
BOOST_DEFINE_ENUM_CLASS(TweenKind, Move, Scale, Rotate, PunchScale, ShakeScale)

/// A tween of its own node authored in content, such as a panel's entrance:
///
///     "TweenAnimation": {"kind": "Scale", "from": 0, "to": 1, "duration": 0.3, "ease": "OutBack"}
///
/// It always plays from the same start: `from`, or else the value the node had when the tween was first
/// made. For a punch or a shake, `to` is the strength.
class TweenAnimation : public Component {
public:
    void Describe(Fields& fields) override;
    void Check() const override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// Plays on from where it stands, making the tween when there is none.
    void Play();
    /// Plays from the start, delay included.
    void Restart();
    /// Puts the node at the start and holds it there.
    void Rewind();
    void Complete();
    void Kill();
    bool IsPlaying() const { return _tween.IsPlaying(); }

    TweenKind kind = TweenKind::Scale;
    std::optional<Vec3> from;
    Vec3 to{1};
    /// Seconds.
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaledTime = false;
    /// Restarts each time the node becomes active.
    bool autoPlay = true;

private:
    Vec3 Current() const;
    void Put(Vec3 value);
    void Make();

    Tween _tween;
    std::optional<Vec3> _start;
};

} // namespace fortsack
