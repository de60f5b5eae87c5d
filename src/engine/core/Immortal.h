#pragma once

#include <new>
#include <utility>

namespace fortsack {

/// Holds a T that is built on first use and never destroyed. The engine's own registers (scenes, routines,
/// update lists) live in these: at exit, static objects such as component types go in an order nobody
/// controls, and tearing a scene down then would call into classes that are already gone. An orderly end
/// is `Engine::Shutdown`.
template <class T>
class Immortal {
public:
    template <class... Args>
    explicit Immortal(Args&&... args) {
        ::new (static_cast<void*>(_storage)) T(std::forward<Args>(args)...);
    }
    Immortal(const Immortal&) = delete;
    Immortal& operator=(const Immortal&) = delete;

    T& operator*() { return *std::launder(reinterpret_cast<T*>(_storage)); }
    T* operator->() { return &**this; }

private:
    alignas(T) unsigned char _storage[sizeof(T)];
};

} // namespace fortsack
