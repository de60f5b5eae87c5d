#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace fortsack {

/// One callback of a listener proxy: handlers that any thread may add or remove, raised on the thread that
/// made the callback. It starts with one empty handler, so a raise never meets an empty list. A change
/// replaces the list whole, so a raise walks a snapshot that nobody changes, outside the lock.
template <class... Args>
class ProxyEvent {
public:
    using Handler = std::function<void(Args...)>;

    ProxyEvent() : _handlers(std::make_shared<const List>(List{Entry{0, [](Args...) {}}})) {}

    /// Adds a handler behind the others; the number it answers removes it.
    int Add(Handler handler) {
        const int id = ++_lastId;
        Swap([&](List& list) { list.push_back({id, std::move(handler)}); });
        return id;
    }
    void Remove(int id) {
        Swap([id](List& list) { std::erase_if(list, [id](const Entry& entry) { return entry.id == id; }); });
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const List> handlers = Load();
        for (const Entry& entry : *handlers)
            entry.handler(args...);
    }

    /// Handlers beyond the empty default.
    std::size_t Count() const { return Load()->size() - 1; }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    using List = std::vector<Entry>;

    std::shared_ptr<const List> Load() const {
        const std::lock_guard guard(_lock);
        return _handlers;
    }
    template <class Change>
    void Swap(Change change) {
        const std::lock_guard guard(_lock);
        auto next = std::make_shared<List>(*_handlers);
        change(*next);
        _handlers = std::move(next);
    }

    mutable std::mutex _lock;
    std::shared_ptr<const List> _handlers;
    std::atomic<int> _lastId = 0;
};

} // namespace fortsack
