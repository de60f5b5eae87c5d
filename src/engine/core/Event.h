#pragma once

#include "engine/core/Faults.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace fortsack {

/// Handlers called in the order they were added. A dispatch uses the handlers as they were when it began,
/// except that a handler whose owner has been destroyed is never called.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds a handler that lasts as long as the event.
    void Add(Handler handler) { Append({std::nullopt, std::move(handler)}); }

    /// Adds a handler that lasts until it is removed or its owner is destroyed.
    void Add(const Object* owner, Handler handler) { Append({ObjectId(*owner), std::move(handler)}); }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) {
        Add(owner, Handler([owner, method](Args... args) { (owner->*method)(args...); }));
    }

    /// Makes this the owner's only handler.
    template <class Owner, class Callable>
    void Set(Owner* owner, Callable callable) {
        Remove(owner);
        Add(owner, std::move(callable));
    }

    void Remove(const Object* owner) {
        // A dispatch under way keeps its own copy of the list, and still calls the handler.
        if (Has(owner))
            std::erase_if(Editable(),
                          [id = ObjectId(*owner)](const Entry& entry) { return entry.owner == id; });
    }

    bool Has(const Object* owner) const {
        if (_entries && owner)
            for (const Entry& entry : *_entries)
                if (entry.owner == ObjectId(*owner))
                    return true;
        return false;
    }

    void Clear() { _entries.reset(); }
    bool IsEmpty() const { return !_entries || _entries->empty(); }

    /// Calls the handlers. An exception ends the dispatch and reaches the caller.
    void operator()(Args... args) const {
        if (const auto snapshot = _entries)
            for (const Entry& entry : *snapshot)
                if (entry.IsAlive())
                    entry.handler(args...);
    }

    /// Calls every handler, reporting an exception in one as a fault.
    void RaiseGuarded(Args... args) const {
        if (const auto snapshot = _entries)
            for (const Entry& entry : *snapshot)
                if (entry.IsAlive())
                    Faults::Guard("event handler", [&] { entry.handler(args...); });
    }

private:
    struct Entry {
        std::optional<ObjectId> owner;
        Handler handler;

        bool IsAlive() const { return !owner || owner->IsAlive(); }
    };

    // Copies the list only while a dispatch holds it, so raising an event never allocates.
    std::vector<Entry>& Editable() {
        if (_entries.use_count() != 1)
            _entries = std::make_shared<std::vector<Entry>>(_entries ? *_entries : std::vector<Entry>());
        return *_entries;
    }

    void Append(Entry entry) {
        std::vector<Entry>& entries = Editable();
        std::erase_if(entries, [](const Entry& old) { return !old.IsAlive(); });
        entries.push_back(std::move(entry));
    }

    std::shared_ptr<std::vector<Entry>> _entries;
};

} // namespace fortsack
