/*
 * Keeps one `PreferenceStore` for the whole program and passes typed reads and writes by key to
 * it. The first call of any function here builds the store and hooks it to the engine's events, so
 * until then nothing is read or committed. Setters change only memory; the hooks or `Flush` bring
 * the changes to disk. Like the store, it belongs to the main thread.
 */
#include "engine/storage/Preferences.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"

#include <memory>
#include <set>

namespace fortsack::Preferences {

namespace {

PreferenceStore& Store() {
    static std::unique_ptr<PreferenceStore> store;
    if (!store) {
        // If the constructor throws, `store` stays null and no handler is added, so the next call
        // tries again and handlers are never added twice.
        store = std::make_unique<PreferenceStore>(Device::Get().DataDirectory(), Device::Get().DataDisk());
        Engine::frameEnded.Add([] { store->Commit(); });
        Engine::quitting.Add([] { store->Flush(); });
        Device::focusChanged.Add([](bool focused) {
            if (!focused)
                store->Flush();
        });
    }
    return *store;
}

constexpr const char* TypeName(const PreferenceStore::Value& value) {
    return std::holds_alternative<int>(value)     ? "a whole number"
           : std::holds_alternative<float>(value) ? "a number"
                                                  : "a text";
}

template <class T>
T Get(std::string_view key, T fallback) {
    const PreferenceStore::Value* value = Store().Find(key);
    if (!value)
        return fallback;
    // Nothing is converted: with the int 1 stored, `GetFloat(key, 0.5f)` returns 0.5.
    if (const T* typed = std::get_if<T>(value))
        return *typed;
    // Said once a key: the game asks for some values every frame.
    static std::set<std::string, std::less<>> told;
    // Each `T` has its own `told`, so a key asked for as two wrong types is reported for both.
    if (told.insert(std::string(key)).second)
        Log::Warning("The stored \"{}\" is {}, where {} belongs; it is ignored", key, TypeName(*value),
                     TypeName(PreferenceStore::Value(T{})));
    return fallback;
}

} // namespace

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}
float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}
std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    Store().Set(key, value);
}
void SetFloat(std::string_view key, float value) {
    Store().Set(key, value);
}
void SetString(std::string_view key, std::string_view value) {
    Store().Set(key, std::string(value));
}

// True whatever the type, so a getter may still return its fallback.
bool Has(std::string_view key) {
    return Store().Find(key) != nullptr;
}
void Delete(std::string_view key) {
    Store().Delete(key);
}
void DeleteAll() {
    Store().DeleteAll();
}

// This is the store's live map, not a copy: collect the keys first when deleting in a loop.
const PreferenceStore::Values& All() {
    return Store().All();
}

void Flush() {
    Store().Flush();
}

} // namespace fortsack::Preferences
