#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fortsack {

/// The few file calls that saving makes, behind an interface so that a test can fail each of them in turn.
/// Failures throw `std::system_error`, whose text names the file.
class Disk {
public:
    virtual ~Disk() = default;

    /// The whole file; null when there is none.
    virtual std::optional<std::string> Read(const std::string& path) = 0;
    virtual bool Exists(const std::string& path) = 0;
    /// Creates or empties the file, writes the bytes and waits until the disk holds them.
    virtual void WriteAndSync(const std::string& path, std::string_view bytes) = 0;
    /// Replaces `to`, if there is one, in a single step.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    /// Says nothing when there is no such file.
    virtual void Remove(const std::string& path) = 0;
    /// Makes the names that renames gave survive a power cut.
    virtual void SyncDirectory(const std::string& directory) = 0;

    /// The machine's own file system. It lasts as long as the process.
    static Disk& Local();
};

} // namespace fortsack
