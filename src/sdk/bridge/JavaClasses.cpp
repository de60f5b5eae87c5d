/*
 * Keeps one process-wide table from class name to factory, guarded by a mutex: registering fills
 * it, and creating looks a name up and runs the factory it finds.
 */
#include "sdk/bridge/JavaClasses.h"

#include "engine/core/Immortal.h"

#include <map>
#include <mutex>
#include <string>

namespace fortsack::JavaClasses {

namespace {

struct Known {
    std::mutex lock;
    std::map<std::string, Factory, std::less<>> factories;
};

// Never destroyed, so that a class may still be made while the process exits.
Known& Classes() {
    static Immortal<Known> known;
    return *known;
}

} // namespace

void Register(std::string name, Factory factory) {
    Known& known = Classes();
    const std::lock_guard guard(known.lock);
    known.factories[std::move(name)] = std::move(factory);
}

std::shared_ptr<JavaObject> Create(std::string_view name) {
    Factory factory;
    {
        Known& known = Classes();
        const std::lock_guard guard(known.lock);
        const auto found = known.factories.find(name);
        if (found == known.factories.end())
            throw JavaException("java.lang.ClassNotFoundException: " + std::string(name));
        // Copied out so that the factory runs after the lock is released: the mutex isn't
        // recursive, and a factory that registers or creates a class itself would otherwise lock
        // it twice.
        factory = found->second;
    }
    return factory();
}

} // namespace fortsack::JavaClasses
