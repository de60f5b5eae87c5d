#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"

#include <concepts>
#include <memory>

namespace fortsack {

/// The callbacks that the engine makes only on components that override them.
enum class Callback {
    FixedStep,
    Update,
    LateUpdate,
    WhenMoved,
    CollisionEnter,
    CollisionStay,
    CollisionExit,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
};

constexpr unsigned CallbackBit(Callback callback) {
    return 1u << static_cast<unsigned>(callback);
}

/// What the engine knows of a component class.
struct ComponentType {
    std::string name;
    std::unique_ptr<Component> (*create)();
    unsigned callbacks;

    bool Wants(Callback callback) const { return callbacks & CallbackBit(callback); }

    template <class T>
    static const ComponentType& Of();
};

// A method that T merely inherits has a pointer type of class Component; a private override has none.
#define FORTSACK_IF_OVERRIDDEN(name)                                                                         \
    (requires { requires std::same_as<decltype(&T::name), decltype(&Component::name)>; }                     \
         ? 0u                                                                                                \
         : CallbackBit(Callback::name))

template <class T>
const ComponentType& ComponentType::Of() {
    static const ComponentType type{
        TypeName<T>(), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
        FORTSACK_IF_OVERRIDDEN(FixedStep) | FORTSACK_IF_OVERRIDDEN(Update) |
            FORTSACK_IF_OVERRIDDEN(LateUpdate) | FORTSACK_IF_OVERRIDDEN(WhenMoved) |
            FORTSACK_IF_OVERRIDDEN(CollisionEnter) | FORTSACK_IF_OVERRIDDEN(CollisionStay) |
            FORTSACK_IF_OVERRIDDEN(CollisionExit) | FORTSACK_IF_OVERRIDDEN(TriggerEnter) |
            FORTSACK_IF_OVERRIDDEN(TriggerStay) | FORTSACK_IF_OVERRIDDEN(TriggerExit)};
    return type;
}

#undef FORTSACK_IF_OVERRIDDEN

} // namespace fortsack
