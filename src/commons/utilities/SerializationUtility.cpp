/*
 * Moves whole files between memory and the data directory for the typed load and save templates.
 * Reading logs a failure and returns nothing, while writing lets the disk's errors through to the
 * caller.
 */
#include "commons/utilities/SerializationUtility.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/storage/Disk.h"

namespace fortsack::SerializationUtility {

std::string PathOf(std::string_view fileName) {
    // No separator is added, so the directory has to end in one.
    return Device::Get().DataDirectory() + std::string(fileName);
}

std::optional<std::string> ReadFile(std::string_view fileName) {
    std::optional<std::string> bytes;
    try {
        // The size is checked before anything is read.
        bytes = Device::Get().DataDisk().Read(PathOf(fileName), MaxFileSize);
    } catch (const Disk::Unusable& error) {
        LogUnreadable(fileName, std::string("it is too large for a record, or no file: ") + error.what());
        return std::nullopt;
    } catch (const std::exception& error) {
        LogUnreadable(fileName, error.what());
        return std::nullopt;
    }
    return bytes;
}

void WriteFile(std::string_view fileName, std::string_view bytes) {
    const std::string path = PathOf(fileName);
    Disk& disk = Device::Get().DataDisk();
    // The order matters: the new bytes are synced under another name before the rename, so a crash
    // leaves the old record or the new one, not half of one. Syncing the directory then makes the
    // rename itself last.
    disk.WriteAndSync(path + ".new", bytes);
    disk.Rename(path + ".new", path);
    disk.SyncDirectory(Device::Get().DataDirectory());
}

void LogUnreadable(std::string_view fileName, std::string_view problem) {
    Log::Warning("Could not read \"{}\", so it counts as new: {}", fileName, problem);
}

} // namespace fortsack::SerializationUtility
