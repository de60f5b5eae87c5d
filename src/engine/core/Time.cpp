#include "engine/core/Time.h"

#include <algorithm>
#include <stdexcept>

namespace fortsack {

void Time::SetScale(float scale) {
    if (!(scale >= 0))
        throw std::invalid_argument("the time scale can't be negative");
    _scale = scale;
}

void Time::SetFixedDelta(float seconds) {
    if (!(seconds > 0))
        throw std::invalid_argument("a fixed step must last some time");
    _fixedDelta = seconds;
}

void Time::SetMaxDelta(float seconds) {
    if (!(seconds > 0))
        throw std::invalid_argument("the longest frame must last some time");
    _maxDelta = seconds;
}

void Time::Advance(float realDelta) {
    realDelta = std::max(realDelta, 0.f);
    _realDelta = realDelta;
    _realNow += realDelta;
    _unscaledDelta = std::min(realDelta, _maxDelta);
    _unscaledNow += _unscaledDelta;
    _delta = _unscaledDelta * _scale;
    _now += _delta;
    ++_frame;
}

bool Time::NextFixedStep() {
    // A hair of slack, so that a frame that lands exactly on a step by its sums still takes it.
    if (_fixedNow + _fixedDelta <= _now + 1e-7) {
        _fixedNow += _fixedDelta;
        _inFixedStep = true;
        return true;
    }
    _inFixedStep = false;
    return false;
}

} // namespace fortsack
