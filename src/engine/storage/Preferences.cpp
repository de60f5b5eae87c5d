#include "engine/storage/Preferences.h"

#include "engine/Engine.h"
#include "engine/device/Device.h"

#include <memory>

namespace fortsack::Preferences {

namespace {

PreferenceStore& Store() {
    static std::unique_ptr<PreferenceStore> store;
    if (!store) {
        store = std::make_unique<PreferenceStore>(Device::Get().DataDirectory());
        Engine::frameEnded.Add([] { store->Commit(); });
        Engine::quitting.Add([] { store->Flush(); });
        Device::focusChanged.Add([](bool focused) {
            if (!focused)
                store->Flush();
        });
    }
    return *store;
}

template <class T>
T Get(std::string_view key, T fallback) {
    const PreferenceStore::Value* value = Store().Find(key);
    const T* typed = value ? std::get_if<T>(value) : nullptr;
    return typed ? *typed : fallback;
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

bool Has(std::string_view key) {
    return Store().Find(key) != nullptr;
}
void Delete(std::string_view key) {
    Store().Delete(key);
}
void DeleteAll() {
    Store().DeleteAll();
}

const PreferenceStore::Values& All() {
    return Store().All();
}

void Flush() {
    Store().Flush();
}

} // namespace fortsack::Preferences
