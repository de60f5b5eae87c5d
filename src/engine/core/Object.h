#pragma once

#include <array>
#include <cstdint>

namespace fortsack {

class Fields;

/// Anything that a `Ref` can point at: nodes, components, assets and services. Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Lists the object's authored fields, injected fields and actions. See `Fields`.
    virtual void Describe(Fields&) {}

private:
    friend class ObjectId;

    std::uint32_t _slot;
};

/// Names one object for good: an id never matches a later object that reuses its memory.
class ObjectId {
public:
    /// How many objects can exist at once.
    static constexpr std::uint32_t Capacity = 1 << 21;

    constexpr ObjectId() = default;
    explicit ObjectId(const Object& object) : _slot(object._slot), _generation(_generations[_slot]) {}

    bool IsAlive() const { return _generations[_slot] == _generation; }
    bool operator==(const ObjectId&) const = default;

private:
    friend class Object;

    // A fixed table costs only the pages in use, and outlives every static object. Slot 0 stays empty.
    static std::array<std::uint32_t, Capacity> _generations;

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 1;
};

} // namespace fortsack
