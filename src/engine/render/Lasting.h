#pragma once

#include <memory>

namespace fortsack {

/// A value that is never destroyed, for registries that components leave while the process exits: scenes
/// are torn down by static destructors too, in an order that no file controls.
template <class T>
class Lasting {
public:
    Lasting() { std::construct_at(&_value); }
    ~Lasting() {}
    Lasting(const Lasting&) = delete;
    Lasting& operator=(const Lasting&) = delete;

    T& operator*() { return _value; }
    T* operator->() { return &_value; }

private:
    union {
        T _value;
    };
};

} // namespace fortsack
