#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fortsack {

class ISavable;
class Saver;

/// Keeps the JSON save records in step with their storage: loads each at registration, marks it dirty when
/// its owner changes it, and writes dirty records in the late frame, every frame or once per period of
/// unscaled time. Dirty records are also written when the game quits or loses focus.
class SaveManager final : public Component {
public:
    /// The key under which a record that didn't parse is set aside, so that nothing of it is lost.
    static std::string SetAsideKey(std::string_view saveKey) { return std::string(saveKey) + ".unreadable"; }

    void Describe(Fields& fields) override;
    void Wake() override;
    void WhenDestroyed() override;
    void LateUpdate() override;

    /// Registers a record under a key and fills it from what is stored. `onComplete` learns whether stored
    /// text was found and read. Text that doesn't parse is logged and set aside, and the record keeps its
    /// defaults. The owner must outlive the manager or be registered for no longer than it lives.
    void TryLoad(std::string saveKey, ISavable& newSavable, std::function<void(bool)> onComplete = {});
    /// Writes every dirty record now. A record whose write fails stays dirty, and so do those after it.
    void Save();
    /// Removes every registered record's stored text; the records in memory stay as they are.
    void Clear();
    /// Whether any registered record waits to be written.
    bool IsDirty() const;
    /// Each registered record's key and its text as it would be written now, in the order registered.
    std::vector<std::pair<std::string, std::string>> Records() const;

private:
    struct SaveInfo {
        ISavable* savable;
        std::string saveKey;
        bool isDirty = false;
    };

    bool ReadStored(const std::string& saveKey, ISavable& savable);

    bool _autoSaveOnChange = false;
    bool _autoSave = true;
    int _autoSaveTime = 5;
    std::shared_ptr<Saver> _saver;
    float _nextSaveTime = 0;
    // Entries are never removed, so an owner's handler may hold its index.
    std::vector<SaveInfo> _savables;
};

} // namespace fortsack
