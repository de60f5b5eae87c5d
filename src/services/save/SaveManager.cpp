/*
 * Holds a list of registered records, each with its key, owner and dirty flag. An owner's change
 * event sets the flag, and `Save` writes the flagged records and clears it. `Save` is reached from
 * the late frame, loss of focus, quitting and destruction, and costs little when nothing is dirty.
 * Storage errors while reading or writing records are caught and logged, so they don't reach the
 * game loop.
 */
#include "services/save/SaveManager.h"

#include "engine/Engine.h"
#include "engine/content/Records.h"
#include "engine/content/Registered.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "services/save/Save.h"
#include "services/save/Saver.h"

#include <algorithm>

namespace fortsack {

void SaveManager::Describe(Fields& fields) {
    fields("autoSaveOnChange", _autoSaveOnChange);
    fields("autoSave", _autoSave);
    fields("autoSaveTime", _autoSaveTime);
    fields.Required("saver", _saver);
}

void SaveManager::Wake() {
    // Whatever waits for its period is written before the game may be killed.
    Device::focusChanged.Add(this, [this](bool focused) {
        if (!focused)
            Save();
    });
    Engine::quitting.Add(this, [this] { Save(); });
}

void SaveManager::WhenDestroyed() {
    // This last write goes through the owners' pointers, so the owners must still be alive here.
    Save();
}

void SaveManager::LateUpdate() {
    if (_autoSaveOnChange) {
        Save();
    } else if (_autoSave) {
        // The countdown starts at 0, so the first late frame saves at once. With a period of 5,
        // later frames take their unscaled time off until it is 0 or less, and the frame after
        // that writes.
        if (_nextSaveTime > 0) {
            _nextSaveTime -= Time::UnscaledDelta();
            return;
        }
        _nextSaveTime = static_cast<float>(_autoSaveTime);
        Save();
    }
}

void SaveManager::TryLoad(std::string saveKey, ISavable& newSavable, std::function<void(bool)> onComplete) {
    // The handler keeps an index rather than a pointer, since a later `push_back` may move the
    // entries.
    const std::size_t index = _savables.size();
    _savables.push_back({&newSavable, saveKey});
    newSavable.OnChanged().Add(this, [this, index] { _savables[index].isDirty = true; });
    const bool hasExistingSave = ReadStored(saveKey, newSavable);
    if (onComplete)
        onComplete(hasExistingSave);
}

bool SaveManager::ReadStored(const std::string& saveKey, ISavable& savable) {
    std::optional<std::string> stored;
    try {
        stored = _saver->TryLoad(saveKey);
    } catch (const std::exception& error) {
        Log::Error("Save \"{}\" can't be read: {}", saveKey, error.what());
        // Nothing has touched the record yet, so it still holds its defaults.
        return false;
    }
    if (!stored)
        return false;
    // Reading may stop halfway, so the defaults are kept as text to put back whole.
    const std::string defaults = WriteRecord(savable.GetSave());
    try {
        ReadRecord(*stored, saveKey, savable.GetSave());
        return true;
    } catch (const std::exception& error) {
        // The defaults go back before the text is set aside, so the record is whole even if that
        // write fails.
        ReadRecord(defaults, saveKey, savable.GetSave());
        Log::Error("Save \"{}\" doesn't parse and is kept as \"{}\"; starting from defaults: {}", saveKey,
                   SetAsideKey(saveKey), error.what());
        try {
            _saver->Save(SetAsideKey(saveKey), *stored);
        } catch (const std::exception& failure) {
            Log::Error("Save \"{}\" can't be set aside: {}", saveKey, failure.what());
        }
        return false;
    }
}

void SaveManager::Save() {
    for (SaveInfo& info : _savables) {
        if (!info.isDirty)
            continue;
        try {
            _saver->Save(info.saveKey, WriteRecord(info.savable->GetSave()));
        } catch (const std::exception& error) {
            // It stays dirty, and so do the records after it, until the next write.
            Log::Error("Save \"{}\" can't be written: {}", info.saveKey, error.what());
            // Stopping at the first failure avoids an error for each remaining record; with A, B
            // and C dirty and B failing, A is clean and B and C wait.
            return;
        }
        info.isDirty = false;
    }
}

void SaveManager::Clear() {
    // The dirty flags stay as they are, so a record that was already dirty is stored again by the
    // next `Save`.
    for (const SaveInfo& info : _savables)
        _saver->Clear(info.saveKey);
}

bool SaveManager::IsDirty() const {
    return std::ranges::any_of(_savables, &SaveInfo::isDirty);
}

std::vector<std::pair<std::string, std::string>> SaveManager::Records() const {
    std::vector<std::pair<std::string, std::string>> records;
    for (const SaveInfo& info : _savables)
        records.emplace_back(info.saveKey, WriteRecord(info.savable->GetSave()));
    return records;
}

template class Registered<SaveManager>;

} // namespace fortsack
