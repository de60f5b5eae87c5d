/*
 * Implements two storages for save records: string preferences and files in the device's data
 * directory. The public calls of the base class end in the overrides here. A key without a
 * preference loads as none, which keeps it apart from a record that was stored as empty text.
 */
#include "services/save/Saver.h"

#include "engine/content/Registered.h"
#include "engine/device/Device.h"
#include "engine/storage/Disk.h"
#include "engine/storage/Preferences.h"

namespace fortsack {
namespace {

std::string PathOf(std::string_view saveKey) {
    return Device::Get().DataDirectory() + std::string(saveKey);
}

} // namespace

void PlayerPrefSaver::OnSave(std::string_view saveKey, std::string_view rawSave) {
    Preferences::SetString(saveKey, rawSave);
}

std::optional<std::string> PlayerPrefSaver::OnTryLoad(std::string_view saveKey) {
    if (!Preferences::Has(saveKey))
        return std::nullopt;
    return Preferences::GetString(saveKey);
}

void PlayerPrefSaver::OnClear(std::string_view saveKey) {
    Preferences::Delete(saveKey);
}

void FileOnDiskSaver::OnSave(std::string_view saveKey, std::string_view rawSave) {
    Disk& disk = Device::Get().DataDisk();
    const std::string path = PathOf(saveKey);
    const std::string temporary = path + ".tmp";
    // The order matters. The whole text is synced under the temporary name before the rename puts
    // it in the record's place, and the directory sync then makes the rename itself last. Renaming
    // first could expose a half-written record.
    disk.WriteAndSync(temporary, rawSave);
    disk.Rename(temporary, path);
    disk.SyncDirectory(Device::Get().DataDirectory());
}

std::optional<std::string> FileOnDiskSaver::OnTryLoad(std::string_view saveKey) {
    return Device::Get().DataDisk().Read(PathOf(saveKey), MaxRecordBytes);
}

void FileOnDiskSaver::OnClear(std::string_view saveKey) {
    Device::Get().DataDisk().Remove(PathOf(saveKey));
}

template class Registered<PlayerPrefSaver>;
template class Registered<FileOnDiskSaver>;

} // namespace fortsack
