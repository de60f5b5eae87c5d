#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <type_traits>

namespace fortsack {

class Node;

/// Makes and runs tweens, which it owns; durations are in seconds. They advance once a frame, after routines
/// and delayed calls, on game time unless set to unscaled time; one made during that pass first moves in the
/// next frame. A tween reads its start
/// values when its delay has passed, and a zero duration gives the end value at its first step. The node
/// shortcuts target the node, so `Kill(node)` stops them and the node's destruction drops them.
class Tweens {
public:
    /// Drives a value from wherever `get` finds it to `to`. T is float, `Vec2`, `Vec3`, `Vec4` or `Color`.
    template <class T>
    static Tween To(std::function<T()> get, std::function<void(T)> set, std::type_identity_t<T> to,
                    float duration);

    /// Calls back after some seconds of game time, or of unscaled time.
    static Tween DelayedCall(float seconds, std::function<void()> callback, bool unscaled = false);
    static Sequence NewSequence();

    // Node shortcuts. Rotations take the shorter way; `LocalRotateBy` turns by any angle.

    static Tween Move(Node& node, Vec3 position, float duration);
    static Tween LocalMove(Node& node, Vec3 position, float duration);
    static Tween Scale(Node& node, Vec3 scale, float duration);
    static Tween Scale(Node& node, float scale, float duration) { return Scale(node, Vec3(scale), duration); }
    static Tween Rotate(Node& node, const Quat& rotation, float duration);
    static Tween LocalRotate(Node& node, const Quat& rotation, float duration);
    /// Adds a turn, in degrees about the node's own axes, to its local rotation.
    static Tween LocalRotateBy(Node& node, Vec3 degrees, float duration);
    /// Swings the local scale by up to `punch` and back: `vibrato` swings, reaching to the other side by
    /// `elasticity` (0 to 1) of the way. The scale ends where it began.
    static Tween PunchScale(Node& node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchPosition(Node& node, Vec3 punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    /// Jerks the local scale by up to `strength` on each axis, `vibrato` times a second, each jerk leaning
    /// away from the last within `randomness` degrees (0 to 180), and returns it to where it began.
    static Tween ShakeScale(Node& node, float duration, Vec3 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
    static Tween ShakePosition(Node& node, float duration, Vec3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);

    /// Kills the tweens that target the object; with `complete`, each first ends. Returns how many.
    static int Kill(const Object& target, bool complete = false);
    /// Ends and kills the tweens that target the object. Returns how many.
    static int Complete(const Object& target) { return Kill(target, true); }
    static bool IsTweening(const Object& target);
    static int KillAll(bool complete = false);
    /// The tweens and sequences that run on their own, not counting those inside sequences.
    static int ActiveCount();

private:
    static Tween Start(std::unique_ptr<TweenCore> core, float duration, const Object* target);
};

} // namespace fortsack
