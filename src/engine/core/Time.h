#pragma once

namespace fortsack {

/// The frame's clocks, in seconds. Inside a fixed step, `Now` and `Delta` are the step's.
class Time {
public:
    /// Game time: it follows the time scale, and a long frame counts for at most `MaxDelta`.
    static float Now() { return static_cast<float>(PreciseNow()); }
    static double PreciseNow() { return _inFixedStep ? _fixedNow : _now; }
    static float Delta() { return _inFixedStep ? _fixedDelta : _delta; }

    /// Like game time, but deaf to the time scale.
    static float UnscaledNow() { return static_cast<float>(_unscaledNow); }
    static float UnscaledDelta() { return _unscaledDelta; }

    /// Time since start-up at the start of this frame, neither scaled nor capped.
    static double RealNow() { return _realNow; }
    static float RealDelta() { return _realDelta; }

    static int Frame() { return _frame; }

    static float Scale() { return _scale; }
    static void SetScale(float scale);

    static float FixedDelta() { return _fixedDelta; }
    static void SetFixedDelta(float seconds);

    static float MaxDelta() { return _maxDelta; }
    static void SetMaxDelta(float seconds);

    /// How far game time has run past the last fixed step, from 0 to 1 of a step.
    static float StepFraction() { return static_cast<float>((_now - _fixedNow) / _fixedDelta); }

private:
    friend class Engine;

    static void Advance(float realDelta);
    /// Enters the next fixed step if game time has reached it; otherwise returns to the frame's clock.
    static bool NextFixedStep();

    static inline double _now = 0;
    static inline double _fixedNow = 0;
    static inline double _unscaledNow = 0;
    static inline double _realNow = 0;
    static inline float _delta = 0;
    static inline float _unscaledDelta = 0;
    static inline float _realDelta = 0;
    static inline float _fixedDelta = 0.02f;
    static inline float _maxDelta = 0.1f;
    static inline float _scale = 1;
    static inline int _frame = 0;
    static inline bool _inFixedStep = false;
};

} // namespace fortsack
