#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fortsack {

/// The few file calls that saving makes, behind an interface so that a test can fail each of them in turn.
/// Failures throw `std::system_error`, whose text names the file.
class Disk {
public:
    /// What stands at a path to be read is no file that can hold data: a directory, a device, a pipe, or a
    /// file larger than asked for. Nothing of it was read.
    class Unusable : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    virtual ~Disk() = default;

    /// The whole file; null when there is none. Throws `Unusable` for what is no regular file or holds more
    /// than `limit` bytes, and never waits for a writer that isn't there.
    virtual std::optional<std::string> Read(const std::string& path, std::size_t limit) = 0;
    virtual bool Exists(const std::string& path) = 0;
    /// Makes the file anew, writes the bytes and waits until the disk holds them. Whatever stood at the path
    /// goes first: a link is removed, not followed, and a directory is moved aside.
    virtual void WriteAndSync(const std::string& path, std::string_view bytes) = 0;
    /// Replaces `to`, if there is one, in a single step; a directory in its place is moved aside first.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    /// Says nothing when there is no such file.
    virtual void Remove(const std::string& path) = 0;
    /// Makes the names that renames gave survive a power cut.
    virtual void SyncDirectory(const std::string& directory) = 0;

    /// The machine's own file system. It lasts as long as the process.
    static Disk& Local();
    /// Keeps nothing: every file is missing and every write is dropped. For a game that has nowhere to save.
    static Disk& None();
};

} // namespace fortsack
