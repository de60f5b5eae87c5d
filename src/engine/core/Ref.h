#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <cstddef>

namespace fortsack {

[[noreturn]] void ThrowNullRef();

/// A weak pointer to an `Object`, which reads as null once the object is destroyed. Using a null one
/// throws, so a mistake is a reported fault and not a crash. T may be incomplete until one is assigned.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _id(object ? ObjectId(*object) : ObjectId()) {}
    Ref(T& object) : Ref(&object) {}

    T* Get() const { return _id.IsAlive() ? _object : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!_id.IsAlive())
            ThrowNullRef();
        return *_object;
    }

private:
    T* _object = nullptr;
    ObjectId _id;
};

} // namespace fortsack
