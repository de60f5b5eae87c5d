#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

namespace fortsack {

/// A working collection on loan from its pool: it goes back, emptied but with its capacity, when disposed
/// or destroyed. Disposing twice returns it once.
template <class Collection>
class Pooled {
public:
    Pooled() = default;
    Pooled(Pooled&&) noexcept = default;
    Pooled& operator=(Pooled&& other) noexcept {
        Dispose();
        _collection = std::move(other._collection);
        return *this;
    }
    ~Pooled() { Dispose(); }

    Collection& operator*() const { return *_collection; }
    Collection* operator->() const { return _collection.get(); }

    /// Whether this handle has given its collection back.
    bool IsPooled() const { return !_collection; }

    void Dispose() {
        if (!_collection)
            return;
        _collection->clear();
        Idle().push_back(std::move(_collection));
    }

    /// The pooled collection of this kind that was returned last, or a new one.
    static Pooled Take() {
        Pooled taken;
        std::vector<std::unique_ptr<Collection>>& idle = Idle();
        if (idle.empty()) {
            taken._collection = std::make_unique<Collection>();
        } else {
            taken._collection = std::move(idle.back());
            idle.pop_back();
        }
        return taken;
    }

private:
    // Grows as needed and never shrinks. It is never destroyed either, because objects that live until
    // the process ends, such as the scenes, may still return lists as they go.
    static std::vector<std::unique_ptr<Collection>>& Idle() {
        static std::vector<std::unique_ptr<Collection>>& idle = []() -> auto& {
            auto stack = std::make_unique<std::vector<std::unique_ptr<Collection>>>();
            stack->reserve(8);
            return *stack.release();
        }
        ();
        return idle;
    }

    std::unique_ptr<Collection> _collection;
};

template <class T>
using PooledList = Pooled<std::vector<T>>;

/// Lists on loan, so that play needs no new ones.
namespace CollectionPools {

template <class T>
PooledList<T> GetList() {
    return PooledList<T>::Take();
}

template <class T>
PooledList<T> GetList(std::span<const T> content) {
    PooledList<T> list = PooledList<T>::Take();
    list->assign(content.begin(), content.end());
    return list;
}

template <class T>
PooledList<T> GetList(std::initializer_list<T> content) {
    return GetList<T>(std::span<const T>(content.begin(), content.size()));
}

} // namespace CollectionPools

namespace ListPool {

template <class T>
PooledList<T> Get() {
    return CollectionPools::GetList<T>();
}

template <class T>
PooledList<T> Get(std::span<const T> content) {
    return CollectionPools::GetList<T>(content);
}

} // namespace ListPool
} // namespace fortsack
