#pragma once

#include "commons/interpolation/Easing.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace fortsack {

/// A colour of four byte channels.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color32&) const = default;
};

BOOST_DEFINE_ENUM_CLASS(LoopMode, Repeat, Rewind, Reverse)

/// The options of one segment of a chain.
class Optional {
public:
    LoopMode loopMode = LoopMode::Repeat;
    Ease ease = Ease::Linear;

    float Delay() const { return _delay; }
    /// Negative delays count as 0.
    void SetDelay(float seconds) { _delay = std::max(0.f, seconds); }
    int Loops() const { return _loops; }
    /// At least 1.
    void SetLoops(int loops) { _loops = std::max(1, loops); }

    void Reset() { *this = Optional(); }

private:
    float _delay = 0;
    int _loops = 1;
};

/// How each kind of value is interpolated; the factor is never clamped, so overshooting curves overshoot.
template <class T>
struct Interpolation {
    static T Mix(const T& a, const T& b, float t) { return a + (b - a) * t; }
};

template <>
struct Interpolation<Quat> {
    /// Normalised linear interpolation along the shorter arc.
    static Quat Mix(const Quat& a, const Quat& b, float t) {
        const Quat to = glm::dot(a, b) < 0 ? -b : b;
        const Quat mixed(a.w + (to.w - a.w) * t, a.x + (to.x - a.x) * t, a.y + (to.y - a.y) * t,
                         a.z + (to.z - a.z) * t);
        return glm::normalize(mixed);
    }
};

template <>
struct Interpolation<Color32> {
    /// Truncated towards zero and wrapped into a byte, as a cast to a byte does.
    static Color32 Mix(const Color32& a, const Color32& b, float t) {
        const auto channel = [t](std::uint8_t from, std::uint8_t to) {
            const float value = from + (to - from) * t;
            return static_cast<std::uint8_t>(static_cast<long long>(value) & 0xFF);
        };
        return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
    }
};

template <class T>
class Interpolable;
template <class T>
class IAt;

/// A segment that still needs its duration.
template <class T>
class IIn {
public:
    explicit IIn(Interpolable<T>& node) : _node(&node) {}
    /// At least a millisecond.
    IAt<T> In(float seconds);

private:
    Interpolable<T>* _node;
};

/// A segment with its duration, which takes options, a following segment, or a time to evaluate at.
template <class T>
class IAt {
public:
    explicit IAt(Interpolable<T>& node) : _node(&node) {}

    IIn<T> Between(const T& source, const T& target);
    IAt WithDelay(float seconds);
    IAt WithEase(Ease ease);
    /// `loops` more passes after the first.
    IAt WithExtraLoops(int loops, LoopMode mode);
    /// The value of the chain from its first segment up to this one. With `wrapSeconds` the time runs
    /// round the chain's whole length, for endless loops.
    T At(float seconds, bool wrapSeconds) const;

private:
    Interpolable<T>* _node;
};

/// One segment, and a node of the one chain that each kind of value has. Nodes are made on first need and
/// then reused, so building and evaluating a chain allocates nothing once it has been as long before.
template <class T>
class Interpolable {
public:
    /// The first node, which holds no segment of its own: chains begin after it.
    static Interpolable& Root() {
        static Interpolable root;
        return root;
    }

    Interpolable* Next() const { return _next.get(); }

private:
    friend class IIn<T>;
    friend class IAt<T>;

    float Total() const { return _options.Delay() + _duration * static_cast<float>(_options.Loops()); }

    Interpolable& Append(const T& source, const T& target) {
        if (!_next)
            _next = std::make_unique<Interpolable>();
        Interpolable& next = *_next;
        next._source = source;
        next._target = target;
        next._options.Reset();
        return next;
    }

    T Evaluate(float t) const {
        if (t <= _options.Delay())
            return _source;
        t -= _options.Delay();
        const auto pass = static_cast<int>(t / _duration);
        if (pass < _options.Loops()) {
            float p = Clamp01(std::fmod(t, _duration) / _duration);
            if (pass % 2 == 1) {
                if (_options.loopMode == LoopMode::Reverse)
                    return Interpolation<T>::Mix(_target, _source,
                                                 EasingUtility::Evaluate01(_options.ease, p));
                if (_options.loopMode == LoopMode::Rewind)
                    p = 1 - p;
            }
            return Interpolation<T>::Mix(_source, _target, EasingUtility::Evaluate01(_options.ease, p));
        }
        const bool endsAtTarget = _options.Loops() % 2 == 1 || _options.loopMode == LoopMode::Repeat;
        return endsAtTarget ? _target : _source;
    }

    T _source{};
    T _target{};
    float _duration = 0.001f;
    Optional _options;
    std::unique_ptr<Interpolable> _next;
};

template <class T>
IAt<T> IIn<T>::In(float seconds) {
    _node->_duration = std::max(0.001f, seconds);
    return IAt<T>(*_node);
}

template <class T>
IIn<T> IAt<T>::Between(const T& source, const T& target) {
    return IIn<T>(_node->Append(source, target));
}

template <class T>
IAt<T> IAt<T>::WithDelay(float seconds) {
    _node->_options.SetDelay(seconds);
    return *this;
}

template <class T>
IAt<T> IAt<T>::WithEase(Ease ease) {
    _node->_options.ease = ease;
    return *this;
}

template <class T>
IAt<T> IAt<T>::WithExtraLoops(int loops, LoopMode mode) {
    _node->_options.SetLoops(loops + 1);
    _node->_options.loopMode = mode;
    return *this;
}

template <class T>
T IAt<T>::At(float seconds, bool wrapSeconds) const {
    const Interpolable<T>* first = Interpolable<T>::Root().Next();
    float time = std::max(0.f, seconds);
    if (wrapSeconds) {
        float sum = _node->Total();
        for (const Interpolable<T>* node = first; node != _node; node = node->Next())
            sum += node->Total();
        time = std::fmod(time, sum);
    }
    const Interpolable<T>* node = first;
    while (node != _node && time > node->Total()) {
        time -= node->Total();
        node = node->Next();
    }
    return node->Evaluate(time);
}

/// Timelines evaluated at a time that the caller keeps, built and read in one expression each frame:
///
///     const float scale = Interpolate::Between(1.f, 1.3f).In(0.2f).WithEase(Ease::EaseOutBack)
///                             .Between(1.3f, 1.f).In(0.3f).At(_timer, false);
///
/// Each kind of value has one chain, which the next `Between` of that kind overwrites: build and read at
/// once. Main thread only.
namespace Interpolate {

template <class T>
IIn<T> Between(const T& source, const T& target) {
    return IAt<T>(Interpolable<T>::Root()).Between(source, target);
}

} // namespace Interpolate
} // namespace fortsack
