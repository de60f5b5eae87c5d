#include "engine/tween/TweenCore.h"

#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

namespace fortsack {

float TweenCore::Total() const {
    if (duration <= 0)
        return delay;
    return loops < 0 ? Endless : delay + duration * static_cast<float>(loops);
}

void TweenCore::GoTo(float to) {
    const float total = Total();
    position = std::clamp(to, 0.f, total);
    if (position < delay) {
        // Before the start: a tween that has begun shows its start again, as when a sequence runs back.
        if (begun) {
            _loop = 0;
            Restore();
        }
        return;
    }
    if (!begun) {
        begun = true;
        Begin();
    }

    // Which pass the position lies in, and how far into it. A zero duration is over at once, with no
    // division by it.
    int loop = std::max(loops, 1) - 1;
    float t = 1;
    if (duration > 0) {
        const float run = position - delay;
        const float passes = std::floor(run / duration);
        loop = loops >= 0 ? std::min(static_cast<int>(passes), loops - 1) : static_cast<int>(passes);
        t = Clamp01((run - static_cast<float>(loop) * duration) / duration);
    }
    if (loop != _loop)
        EnterLoop(_loop = loop);
    Apply(loopType == LoopType::Yoyo && loop % 2 == 1 ? 1 - t : t);

    if (!Raise(onUpdate))
        return;
    if (!completed && position >= total) {
        completed = true;
        Raise(onComplete);
    }
}

void TweenCore::Advance() {
    const float delta = unscaled ? Time::UnscaledDelta() : Time::Delta();
    float next = position + std::max(delta, 0.f);
    // An endless tween would lose precision as its position grows; two passes later it looks the same.
    if (Total() == Endless) {
        const float period = duration * 2;
        if (next - delay >= period)
            next -= period * std::floor((next - delay) / period);
    }
    GoTo(next);
}

void TweenCore::Finish() {
    if (completed || killed)
        return;
    if (Total() != Endless) {
        GoTo(Total());
        return;
    }
    if (!begun) {
        begun = true;
        Begin();
    }
    Apply(loopType == LoopType::Yoyo && _loop % 2 == 1 ? 0 : 1);
    completed = true;
    if (Raise(onUpdate))
        Raise(onComplete);
}

void TweenCore::Kill() {
    if (killed)
        return;
    killed = true;
    if (onKill)
        Faults::Guard("tween kill callback", onKill);
}

void TweenCore::Reset() {
    position = 0;
    completed = false;
    if (begun) {
        _loop = 0;
        Restore();
    } else {
        _loop = -1;
    }
}

bool TweenCore::Raise(const std::function<void()>& callback) {
    if (callback && !killed) {
        try {
            callback();
        } catch (const std::exception& error) {
            Faults::Report("tween callback", error);
            Kill();
        }
    }
    return !killed;
}

void RotationTween::Apply(float t) {
    // Slerp itself takes the shorter way, and an overshooting ease runs a little past either end.
    _set(Slerp(_from, _to, Eased(t)));
}

void PunchTween::Apply(float t) {
    const float progress = Eased(t);
    if (progress >= 1) {
        _set(_from);
        return;
    }
    // A whole number of half-waves ends back at the start; the size shrinks linearly.
    float swing = std::sin(progress * static_cast<float>(_vibrato) * Pi);
    if (swing < 0)
        swing *= _elasticity;
    _set(_from + _punch * (swing * (1 - progress)));
}

namespace {

// Shakes are purely visual and must not take numbers from the gameplay generator.
RandomGenerator& ShakeRandom() {
    static RandomGenerator random(0x5EED5);
    return random;
}

Vec3 RandomDirection(RandomGenerator& random) {
    // Rejection keeps the directions even over the sphere.
    for (;;) {
        const float x = random.Range(-1.f, 1.f);
        const float y = random.Range(-1.f, 1.f);
        const float z = random.Range(-1.f, 1.f);
        const Vec3 v(x, y, z);
        const float length = LengthSquared(v);
        if (length > 1e-4f && length <= 1)
            return v / std::sqrt(length);
    }
}

} // namespace

void ShakeTween::Begin() {
    _from = _get();
    const int count = std::max(1, static_cast<int>(std::round(duration * static_cast<float>(_vibrato))));
    RandomGenerator& random = ShakeRandom();
    _offsets.clear();
    Vec3 direction = RandomDirection(random);
    for (int i = 0; i < count; ++i) {
        // Each jerk leans away from the last one, less so the more random the shake.
        const Vec3 fresh = RandomDirection(random);
        if (i > 0)
            direction = Normalized(Mix(-direction, fresh, _randomness / 180));
        if (LengthSquared(direction) == 0)
            direction = fresh;
        const float size = _fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
        _offsets.push_back(direction * _strength * size);
    }
    _offsets.push_back(Vec3(0));
}

void ShakeTween::Apply(float t) {
    const float progress = Clamp01(Eased(t));
    // The path starts at the start, visits each offset and ends at the start again.
    const float along = progress * static_cast<float>(_offsets.size());
    const int index = std::min(static_cast<int>(along), static_cast<int>(_offsets.size()) - 1);
    const Vec3 from = index == 0 ? Vec3(0) : _offsets[index - 1];
    _set(_from + Mix(from, _offsets[index], along - static_cast<float>(index)));
}

void SequenceCore::Place(float at, std::unique_ptr<TweenCore> tween) {
    if (tween->loops < 0) {
        Log::Warning("An endless tween plays once inside a sequence");
        tween->loops = 1;
    }
    tween->owner = this;
    const float end = at + tween->Total();
    _steps.push_back({at, std::move(tween), {}});
    _lastStart = at;
    SetLength(std::max(_length, end));
}

void SequenceCore::PlaceCallback(float at, std::function<void()> callback) {
    _steps.push_back({at, nullptr, std::move(callback)});
    _lastStart = at;
    SetLength(std::max(_length, at));
}

void SequenceCore::SetLength(float length) {
    _length = length;
    duration = length;
}

void SequenceCore::Apply(float t) {
    const float local = t * _length;
    const bool forward = local >= _applied;
    const auto visit = [&](Step& step) {
        if (step.callback) {
            const bool crossed =
                forward ? _applied < step.at && step.at <= local : local <= step.at && step.at < _applied;
            if (crossed)
                Raise(step.callback);
            return;
        }
        TweenCore& tween = *step.tween;
        if (tween.LostTarget())
            return;
        const float at = local - step.at;
        // A step that the timeline hasn't reached keeps its hands off; one that stands still isn't
        // applied again, so that it can't undo a later step on the same value.
        if (at < 0 && !tween.begun)
            return;
        if (tween.begun && std::clamp(at, 0.f, tween.Total()) == tween.position)
            return;
        tween.GoTo(at);
    };
    if (forward) {
        for (std::size_t i = 0; i < _steps.size() && !killed; ++i)
            visit(_steps[i]);
    } else {
        for (std::size_t i = _steps.size(); i-- > 0 && !killed;)
            visit(_steps[i]);
    }
    _applied = local;
}

void SequenceCore::EnterLoop(int loop) {
    if (loop == 0 || loopType == LoopType::Restart)
        Restore();
}

void SequenceCore::Restore() {
    // Every step goes back, the latest first, so that the earliest start values win.
    for (std::size_t i = _steps.size(); i-- > 0;)
        if (_steps[i].tween && !_steps[i].tween->LostTarget())
            _steps[i].tween->Reset();
    _applied = -1;
}

} // namespace fortsack
