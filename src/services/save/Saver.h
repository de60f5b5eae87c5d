#pragma once

#include "engine/content/Asset.h"

#include <optional>
#include <string>
#include <string_view>

namespace fortsack {

/// Where save records keep their text: a data asset, so that content chooses the storage.
class Saver : public Asset {
public:
    /// Stores the text under the key. Throws when it can't.
    void Save(std::string_view saveKey, std::string_view rawSave) { OnSave(saveKey, rawSave); }
    /// The stored text, or none.
    std::optional<std::string> TryLoad(std::string_view saveKey) { return OnTryLoad(saveKey); }
    void Clear(std::string_view saveKey) { OnClear(saveKey); }

protected:
    virtual void OnSave(std::string_view saveKey, std::string_view rawSave) = 0;
    virtual std::optional<std::string> OnTryLoad(std::string_view saveKey) = 0;
    virtual void OnClear(std::string_view saveKey) = 0;
};

/// Keeps each record as the string preference named after its key.
class PlayerPrefSaver final : public Saver {
protected:
    void OnSave(std::string_view saveKey, std::string_view rawSave) override;
    std::optional<std::string> OnTryLoad(std::string_view saveKey) override;
    void OnClear(std::string_view saveKey) override;
};

/// Keeps each record as a file named after its key, without extension, in the player's data directory. A
/// write replaces the file in one step, so a crash leaves the old record or the new one, never a mix.
class FileOnDiskSaver final : public Saver {
public:
    /// A stored record larger than this is not read.
    static constexpr std::size_t MaxRecordBytes = 8 << 20;

protected:
    void OnSave(std::string_view saveKey, std::string_view rawSave) override;
    std::optional<std::string> OnTryLoad(std::string_view saveKey) override;
    void OnClear(std::string_view saveKey) override;
};

} // namespace fortsack
