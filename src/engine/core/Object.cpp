#include "engine/core/Object.h"

#include "engine/core/Ref.h"

#include <stdexcept>

namespace fortsack {

std::array<std::uint32_t, ObjectId::Capacity> ObjectId::_generations{};

namespace {

// Slots of destroyed objects wait here to be reused; a reused slot has a new generation, so old ids fail.
// Plain arrays are never destroyed, so objects that static storage frees at exit still find them.
std::array<std::uint32_t, ObjectId::Capacity> freeSlots;
std::uint32_t freeCount = 0;
std::uint32_t nextSlot = 1;

} // namespace

Object::Object() {
    if (freeCount > 0) {
        _slot = freeSlots[--freeCount];
    } else {
        if (nextSlot == ObjectId::Capacity)
            throw std::length_error("too many objects at once");
        _slot = nextSlot++;
    }
}

Object::~Object() {
    ++ObjectId::_generations[_slot];
    freeSlots[freeCount++] = _slot;
}

void ThrowNullRef() {
    throw std::logic_error("a reference to an object that no longer exists was used");
}

} // namespace fortsack
