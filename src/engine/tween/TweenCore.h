#pragma once

#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

#include <limits>
#include <memory>
#include <optional>
#include <vector>

// The tween machinery behind the `Tween` handles. Only the tween folder includes this.

namespace fortsack {

/// One timeline: a delay, then `loops` passes of `duration` seconds. Its position runs from 0 to `Total`;
/// `GoTo` applies what belongs to a position and raises the callbacks that it passes.
class TweenCore : public Object {
public:
    static constexpr float Endless = std::numeric_limits<float>::infinity();

    ~TweenCore() override = default;

    /// The length of the whole timeline, delay included; `Endless` for endless loops.
    float Total() const;
    /// Moves the timeline to a position, clamped to it, and applies it.
    void GoTo(float position);
    /// Advances by the frame's delta on the tween's own clock.
    void Advance();
    /// To the end of the last loop, or of the current one when endless, raising `onComplete` once.
    void Finish();
    /// Marks the tween dead and raises `onKill`. The system drops it after the current pass.
    void Kill();
    /// Back to the start, where the tween has been applied before.
    void Reset();

    /// Whether the target has been destroyed since it was set.
    bool LostTarget() const { return target && !target->IsAlive(); }
    bool IsNested() const { return owner != nullptr; }

    float delay = 0;
    float duration = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool paused = false;
    std::optional<ObjectId> target;
    /// The sequence that runs this tween, which owns it.
    TweenCore* owner = nullptr;

    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    float position = 0;
    bool begun = false;
    bool completed = false;
    bool killed = false;

protected:
    /// Reads the start values, once, when the tween first passes its delay.
    virtual void Begin() {}
    /// Applies the share `t` (0 to 1) of one pass, before easing; yoyo passes arrive reversed.
    virtual void Apply(float t) = 0;
    /// A new pass has begun; sequences rewind their steps.
    virtual void EnterLoop(int /*loop*/) {}
    /// Shows the start values again, raising nothing.
    virtual void Restore() { Apply(0); }

    float Eased(float t) const { return Evaluate(ease, t); }
    /// Runs a callback, turning an exception into a fault that kills the tween. Returns whether the tween
    /// is still alive.
    bool Raise(const std::function<void()>& callback);

private:
    int _loop = -1;
};

/// Drives a value from where it is when the tween begins to `to`, through a getter and a setter.
template <class T>
class ValueTween final : public TweenCore {
public:
    ValueTween(std::function<T()> get, std::function<void(T)> set, T to)
        : _get(std::move(get)), _set(std::move(set)), _to(to) {}

protected:
    void Begin() override { _from = _get(); }
    void Apply(float t) override { _set(Mix(_from, _to, Eased(t))); }

private:
    std::function<T()> _get;
    std::function<void(T)> _set;
    T _from{};
    T _to;
};

/// Turns a rotation towards another along the shortest way.
class RotationTween final : public TweenCore {
public:
    RotationTween(std::function<Quat()> get, std::function<void(Quat)> set, Quat to)
        : _get(std::move(get)), _set(std::move(set)), _to(to) {}

protected:
    void Begin() override { _from = _get(); }
    void Apply(float t) override;

private:
    std::function<Quat()> _get;
    std::function<void(Quat)> _set;
    Quat _from;
    Quat _to;
};

/// Adds Euler angles bit by bit to the rotation that the tween begins with, so a turn may exceed 180 degrees.
class SpinTween final : public TweenCore {
public:
    SpinTween(std::function<Quat()> get, std::function<void(Quat)> set, Vec3 degrees)
        : _get(std::move(get)), _set(std::move(set)), _degrees(degrees) {}

protected:
    void Begin() override { _from = _get(); }
    void Apply(float t) override { _set(_from * Euler(_degrees * Eased(t))); }

private:
    std::function<Quat()> _get;
    std::function<void(Quat)> _set;
    Quat _from;
    Vec3 _degrees;
};

/// Swings a vector around its start and back: `vibrato` swings whose size shrinks to nothing, reaching to the
/// other side by `elasticity` (0 to 1) of the way.
class PunchTween final : public TweenCore {
public:
    PunchTween(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 punch, int vibrato,
               float elasticity)
        : _get(std::move(get)), _set(std::move(set)), _punch(punch), _vibrato(std::max(vibrato, 1)),
          _elasticity(Clamp01(elasticity)) {}

protected:
    void Begin() override { _from = _get(); }
    void Apply(float t) override;

private:
    std::function<Vec3()> _get;
    std::function<void(Vec3)> _set;
    Vec3 _from;
    Vec3 _punch;
    int _vibrato;
    float _elasticity;
};

/// Jerks a vector between random offsets around its start, `vibrato` times a second, and returns it there.
class ShakeTween final : public TweenCore {
public:
    ShakeTween(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 strength, int vibrato,
               float randomness, bool fadeOut)
        : _get(std::move(get)), _set(std::move(set)), _strength(strength), _vibrato(std::max(vibrato, 1)),
          _randomness(std::clamp(randomness, 0.f, 180.f)), _fadeOut(fadeOut) {}

protected:
    void Begin() override;
    void Apply(float t) override;

private:
    std::function<Vec3()> _get;
    std::function<void(Vec3)> _set;
    Vec3 _from;
    Vec3 _strength;
    int _vibrato;
    float _randomness;
    bool _fadeOut;
    /// The offsets to pass through, ending at zero.
    std::vector<Vec3> _offsets;
};

/// Does nothing for a while: the body of a delayed call.
class IntervalTween final : public TweenCore {
protected:
    void Apply(float) override {}
};

/// Tweens and callbacks placed on one timeline.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    void Place(float at, std::unique_ptr<TweenCore> tween);
    void PlaceCallback(float at, std::function<void()> callback);
    void Extend(float seconds) { SetLength(_length + seconds); }

    /// Where the next appended step starts: the end of everything placed so far.
    float Length() const { return _length; }
    float LastStart() const { return _lastStart; }

protected:
    void Apply(float t) override;
    void EnterLoop(int loop) override;
    void Restore() override;

private:
    struct Step {
        float at = 0;
        std::unique_ptr<TweenCore> tween;
        std::function<void()> callback;
    };

    void SetLength(float length);

    std::vector<Step> _steps;
    float _length = 0;
    float _lastStart = 0;
    /// The local time applied last; below zero before the first application of a pass.
    float _applied = -1;
};

/// The system's own list of the tweens that run on their own.
namespace TweenList {

/// Takes the tween into the list, joining the frame loop on first use.
TweenCore& Add(std::unique_ptr<TweenCore> tween);
/// Takes a tween out of the list so that a sequence can own it; null when it is not there.
std::unique_ptr<TweenCore> Release(TweenCore& tween);

} // namespace TweenList
} // namespace fortsack
