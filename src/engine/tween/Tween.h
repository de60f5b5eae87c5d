#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

#include <functional>

namespace fortsack {

class TweenCore;

/// What a tween does at the end of a loop: start over, or run back the way it came.
BOOST_DEFINE_ENUM_CLASS(LoopType, Restart, Yoyo)

/// Refers to a tween or sequence that the `Tweens` system runs. The handle is weak: once the tween has
/// been killed, or has completed and gone, every call on it does nothing and the queries read as finished.
/// A tween placed in a sequence is run by that sequence; calls that would change its timing then do nothing.
///
///     Tweens::Scale(panel, 1, 0.25f).SetEase(Ease::OutBack).SetUnscaledTime().OnComplete([&] { Opened(); });
class Tween {
public:
    Tween() = default;

    /// Whether the tween still exists: it has not been killed and has not completed.
    bool IsActive() const;
    /// Active, not paused, and not held by a sequence that is paused.
    bool IsPlaying() const;
    /// Seconds of one loop, without the delay; 0 for a tween that has gone.
    float Duration() const;
    /// Seconds run since the tween began, its delay included.
    float Elapsed() const;

    /// Seconds to wait before the tween starts. Its start values are read when the delay has passed.
    Tween& SetDelay(float seconds);
    /// Linear for sequences, `Ease::OutQuad` for everything else unless set.
    Tween& SetEase(Ease ease);
    /// How often it plays; -1 for ever. A sequence treats a nested tween's endless loops as one.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Runs on time that ignores the time scale, so it goes on while the game is paused.
    Tween& SetUnscaledTime(bool unscaled = true);
    /// What the tween works on, for `Tweens::Kill` and friends. Once the target is destroyed the tween is
    /// dropped without touching it again and without its callbacks. The node shortcuts set it themselves.
    Tween& SetTarget(const Object& target);

    /// After each step that the tween applies.
    Tween& OnUpdate(std::function<void()> callback);
    /// When the last loop ends, or on `Complete`.
    Tween& OnComplete(std::function<void()> callback);
    /// When the tween goes, for any reason but the death of its target.
    Tween& OnKill(std::function<void()> callback);

    /// Stops the tween for good; with `complete`, first puts it at its end and raises `OnComplete`.
    void Kill(bool complete = false);
    /// Puts the tween at its end, raises `OnComplete` and kills it. An endless tween ends its current loop.
    void Complete();
    void Pause();
    void Play();
    /// Back to its start values and playing from the beginning, delay included.
    void Restart();
    /// Back to its start values, paused.
    void Rewind();

    /// Whether both handles refer to the same tween, or both to none that is alive.
    bool operator==(const Tween& other) const { return _core.Get() == other._core.Get(); }

protected:
    friend class Sequence;
    friend class Tweens;

    explicit Tween(TweenCore& core);
    /// The tween if it is alive and runs on its own, not inside a sequence.
    TweenCore* Independent() const;

    Ref<TweenCore> _core;
};

/// A timeline of tweens, intervals and callbacks, which runs as one tween. Build it in the same frame in
/// which it is made: once it has begun, nothing more can be added. A tween given to a sequence leaves the
/// `Tweens` system and belongs to the sequence from then on; it reads its start values when the sequence
/// reaches it.
class Sequence : public Tween {
public:
    Sequence() = default;

    /// Places the tween after everything placed so far, inserted steps included.
    Sequence& Append(Tween tween);
    /// Places the tween at the start of the step placed last.
    Sequence& Join(Tween tween);
    /// Places the tween at a time of the sequence's own timeline, in seconds.
    Sequence& Insert(float seconds, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

private:
    friend class Tweens;

    explicit Sequence(TweenCore& core);
    class SequenceCore* Editable(const char* operation) const;
};

} // namespace fortsack
