#pragma once

#include "engine/core/Event.h"

#include <concepts>
#include <exception>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace fortsack {

/// An owner added a second listener to one signal.
class SignalAlreadyAttachedException : public std::exception {
public:
    const char* what() const noexcept override { return "SignalAlreadyAttachedException"; }
};

/// What every signal has: listeners kept per owner.
class ABaseSignal {
public:
    virtual ~ABaseSignal() = default;
    /// Drops the owner's listener, if it has one. A null owner does nothing.
    virtual void RemoveListener(const Object* attachedObject) = 0;
};

/// The process's publish-and-subscribe channel: one instance of each signal class, made on first request.
/// Every listener has an owner, with at most one listener per owner and signal, so that an owner can drop
/// all of its listeners at once. Main thread only.
class SignalHub final : public Object {
public:
    /// Forgets the owners recorded by any earlier hub.
    SignalHub();

    template <std::derived_from<ABaseSignal> T>
    T& Get() {
        std::unique_ptr<ABaseSignal>& signal = _signalsByType[typeid(T)];
        if (!signal)
            signal = std::make_unique<T>();
        return static_cast<T&>(*signal);
    }

    /// Removes every listener that the owner added, on any signal.
    void RemoveAllListeners(const Object* attachedObject);

    /// Notes that the owner listens on the signal; the signals call this.
    static void Attach(const Object* attachedObject, ABaseSignal& signalObject);

private:
    // Looked up only, never iterated, so addresses can't change the order of anything.
    static inline std::unordered_map<const Object*, std::vector<ABaseSignal*>> _signalsByObject;
    std::unordered_map<std::type_index, std::unique_ptr<ABaseSignal>> _signalsByType;
};

/// A signal whose handlers take the arguments `Args`. Handlers run in the order they were added; a
/// dispatch uses the handlers as they were when it began; an exception ends it and reaches the caller.
template <class... Args>
class ASignal : public ABaseSignal {
public:
    using Handler = std::function<void(Args...)>;

    /// Throws `SignalAlreadyAttachedException` when the owner already listens here; a null owner does
    /// nothing. A handler whose owner is destroyed is no longer called.
    void AddListener(const Object* attachedObject, Handler handler) {
        if (!attachedObject)
            return;
        if (_callback.Has(attachedObject))
            throw SignalAlreadyAttachedException();
        _callback.Add(attachedObject, std::move(handler));
        SignalHub::Attach(attachedObject, *this);
    }

    void RemoveListener(const Object* attachedObject) override {
        if (attachedObject)
            _callback.Remove(attachedObject);
    }

    void Dispatch(Args... args) const { _callback(args...); }

    bool HasListeners() const { return !_callback.IsEmpty(); }

private:
    Event<Args...> _callback;
};

} // namespace fortsack
