#pragma once

#include "engine/core/Log.h"
#include "framework/pools/CollectionPools.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace fortsack {

/// Objects handed out and taken back instead of made and destroyed, driven by four callbacks: create,
/// dispose (for good), pool (on return) and unpool (on reuse). The most recently returned object is reused
/// first. T is a handle, such as a pointer or a `Ref`. Main thread only.
template <class T>
class GenericPool {
public:
    using Action = std::function<void(const T&)>;

    /// Any action may be empty.
    explicit GenericPool(std::function<T()> createFunc, Action disposeAction = {}, Action poolAction = {},
                         Action unpoolAction = {})
        : _createFunc(std::move(createFunc)), _disposeAction(Or(std::move(disposeAction))),
          _poolAction(Or(std::move(poolAction))), _unpoolAction(Or(std::move(unpoolAction))) {
        if (!_createFunc)
            throw std::invalid_argument("A pool needs a way to create its objects");
    }

    /// The objects handed out and not yet returned, in the order handed out.
    const std::vector<T>& Unpooled() const { return _unpooled; }
    /// How many objects wait to be reused.
    std::size_t IdleCount() const { return _pooled.size(); }
    /// The most objects handed out at once since the pool was made or last trimmed to its peak.
    std::size_t PeakUnpooled() const { return _peakUnpooled; }

    /// The most recently returned object, after its unpool action, or a new one.
    T Get() {
        T object;
        if (_pooled.empty()) {
            object = _createFunc();
        } else {
            object = std::move(_pooled.back());
            _pooled.pop_back();
            _unpoolAction(object);
        }
        _unpooled.push_back(object);
        _peakUnpooled = std::max(_peakUnpooled, _unpooled.size());
        return object;
    }

    /// Takes an object back. One from elsewhere is logged and taken; one that is already idle here is
    /// logged and ignored. One handed back again by its own pool action, as an object that returns itself
    /// when switched off does when parking switches it off, is already being taken back: that is ignored.
    void Pool(T object) {
        if (std::find(_returning.begin(), _returning.end(), object) != _returning.end())
            return;
        if (const auto found = std::find(_unpooled.begin(), _unpooled.end(), object);
            found != _unpooled.end()) {
            _unpooled.erase(found);
        } else if (std::find(_pooled.begin(), _pooled.end(), object) != _pooled.end()) {
            // Pooled twice, it would later go to two users at once.
            Log::Error("Pooling an object that is already in the pool");
            return;
        } else {
            Log::Error("Pooling an object that was not created from this pool");
        }
        // Between the two lists while its action runs: marked, so that a nested return finds it.
        _returning.push_back(object);
        try {
            _poolAction(object);
        } catch (...) {
            std::erase(_returning, object);
            throw;
        }
        std::erase(_returning, object);
        _pooled.push_back(std::move(object));
    }

    /// Takes back every object handed out, the last first when `reverseLoop` is set.
    void RetreiveAllUnpooled(bool reverseLoop) {
        PooledList<T> handedOut = CollectionPools::GetList<T>(std::span<const T>(_unpooled));
        if (reverseLoop)
            std::reverse(handedOut->begin(), handedOut->end());
        for (const T& object : *handedOut)
            Pool(object);
    }

    /// Disposes of idle objects until at most `keep` wait, those returned longest ago first; handed-out
    /// objects are left alone.
    void Trim(std::size_t keep) {
        while (_pooled.size() > keep) {
            T object = std::move(_pooled.front());
            _pooled.erase(_pooled.begin());
            _disposeAction(object);
        }
    }

    /// Keeps only as many idle objects as, with those out now, make the peak since the last trim, and
    /// starts watching for the peak again: a pool that once served a bigger crowd shrinks to what the
    /// latest use needed.
    void TrimToPeak() {
        Trim(_peakUnpooled > _unpooled.size() ? _peakUnpooled - _unpooled.size() : 0);
        _peakUnpooled = _unpooled.size();
    }

    /// Takes everything back and disposes of it all, the most recently returned first.
    void ClearPool() {
        RetreiveAllUnpooled(false);
        while (!_pooled.empty()) {
            T object = std::move(_pooled.back());
            _pooled.pop_back();
            _disposeAction(object);
        }
        _peakUnpooled = 0;
    }

private:
    static Action Or(Action action) {
        return action ? std::move(action) : [](const T&) {};
    }

    std::function<T()> _createFunc;
    Action _disposeAction;
    Action _poolAction;
    Action _unpoolAction;
    std::vector<T> _pooled;
    std::vector<T> _unpooled;
    std::size_t _peakUnpooled = 0;
    // Objects whose pool action is running; nested returns nest, so this is short.
    std::vector<T> _returning;
};

} // namespace fortsack
