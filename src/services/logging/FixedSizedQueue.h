#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>

namespace fortsack {

/// The newest entries up to a limit, oldest first. Any thread may add; `Clear` gives the queue a fresh
/// store, so a reader holding the old one keeps its entries.
template <class T>
class FixedSizedQueue {
public:
    using Entries = std::deque<T>;

    explicit FixedSizedQueue(std::size_t limit) : _limit(limit) {}

    /// Adds the entry and drops the oldest beyond the limit.
    void Enqueue(T entry) {
        std::scoped_lock lock(_lockObject);
        auto next = std::make_shared<Entries>(*_q);
        next->push_back(std::move(entry));
        while (next->size() > _limit)
            next->pop_front();
        _q = std::move(next);
    }

    void Clear() {
        std::scoped_lock lock(_lockObject);
        _q = std::make_shared<Entries>();
    }

    /// The entries as they are now; later changes don't reach this copy.
    std::shared_ptr<const Entries> GetReadOnlyCollection() const {
        std::scoped_lock lock(_lockObject);
        return _q;
    }

    std::size_t Limit() const {
        std::scoped_lock lock(_lockObject);
        return _limit;
    }
    void SetLimit(std::size_t limit) {
        std::scoped_lock lock(_lockObject);
        _limit = limit;
    }

private:
    mutable std::mutex _lockObject;
    std::shared_ptr<const Entries> _q = std::make_shared<Entries>();
    std::size_t _limit;
};

} // namespace fortsack
