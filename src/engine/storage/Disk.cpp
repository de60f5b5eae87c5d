#include "engine/storage/Disk.h"

#include "engine/core/Immortal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

namespace fortsack {

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path) {
    throw std::system_error(errno, std::generic_category(), what + " " + path);
}

// Closes a descriptor however the block is left.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

class LocalDisk final : public Disk {
public:
    std::optional<std::string> Read(const std::string& path, std::size_t limit) override {
        // Without blocking, so that a pipe planted in a file's place can't hold the game.
        const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
        if (file.fd < 0) {
            if (errno == ENOENT)
                return std::nullopt;
            if (errno == ENXIO)
                throw Unusable(path + " is no regular file");
            Fail("Can't open", path);
        }
        struct stat status;
        if (::fstat(file.fd, &status) != 0)
            Fail("Can't read", path);
        if (!S_ISREG(status.st_mode))
            throw Unusable(path + " is no regular file");
        if (static_cast<std::size_t>(status.st_size) > limit)
            throw Unusable(path + " holds more than " + std::to_string(limit) + " bytes");
        std::string bytes;
        char buffer[16384];
        for (;;) {
            const ssize_t count = ::read(file.fd, buffer, sizeof buffer);
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0)
                Fail("Can't read", path);
            if (count == 0)
                return bytes;
            // It may grow while it is read.
            if (bytes.size() + static_cast<std::size_t>(count) > limit)
                throw Unusable(path + " holds more than " + std::to_string(limit) + " bytes");
            bytes.append(buffer, static_cast<std::size_t>(count));
        }
    }

    bool Exists(const std::string& path) override {
        struct stat status;
        return ::stat(path.c_str(), &status) == 0;
    }

    void WriteAndSync(const std::string& path, std::string_view bytes) override {
        ClearWay(path);
        // Made here and now, or not at all: a link planted after the clearing fails the call.
        Descriptor file{::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644)};
        if (file.fd < 0)
            Fail("Can't create", path);
        while (!bytes.empty()) {
            const ssize_t count = ::write(file.fd, bytes.data(), bytes.size());
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0)
                Fail("Can't write", path);
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
        if (::fsync(file.fd) != 0)
            Fail("Can't sync", path);
        const int fd = std::exchange(file.fd, -1);
        // A full disk may only show itself when the file is closed.
        if (::close(fd) != 0)
            Fail("Can't close", path);
    }

    void Rename(const std::string& from, const std::string& to) override {
        MoveAsideDirectory(to);
        if (std::rename(from.c_str(), to.c_str()) != 0)
            Fail("Can't rename " + from + " to", to);
    }

    void Remove(const std::string& path) override {
        if (::unlink(path.c_str()) != 0 && errno != ENOENT)
            Fail("Can't remove", path);
    }

    void SyncDirectory(const std::string& directory) override {
        const Descriptor folder{::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
        if (folder.fd < 0 || ::fsync(folder.fd) != 0)
            Fail("Can't sync", directory);
    }

private:
    // Takes away what stands at the path, without following a link.
    static void ClearWay(const std::string& path) {
        MoveAsideDirectory(path);
        if (::unlink(path.c_str()) != 0 && errno != ENOENT)
            Fail("Can't replace", path);
    }

    // A directory where a file belongs would block every write to that name; it goes, whole, to a free name.
    static void MoveAsideDirectory(const std::string& path) {
        struct stat status;
        if (::lstat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
            return;
        for (int number = 1; number < 1000; ++number) {
            const std::string aside = path + ".damaged" + (number > 1 ? std::to_string(number) : "");
            if (::lstat(aside.c_str(), &status) == 0)
                continue;
            if (std::rename(path.c_str(), aside.c_str()) != 0)
                Fail("Can't move aside the directory", path);
            return;
        }
        Fail("Can't move aside the directory", path);
    }
};

class NoDisk final : public Disk {
public:
    std::optional<std::string> Read(const std::string&, std::size_t) override { return std::nullopt; }
    bool Exists(const std::string&) override { return false; }
    void WriteAndSync(const std::string&, std::string_view) override {}
    void Rename(const std::string&, const std::string&) override {}
    void Remove(const std::string&) override {}
    void SyncDirectory(const std::string&) override {}
};

} // namespace

Disk& Disk::None() {
    static Immortal<NoDisk> disk;
    return *disk;
}

Disk& Disk::Local() {
    // Never destroyed: the preference writer may still be finishing at exit.
    static Immortal<LocalDisk> disk;
    return *disk;
}

} // namespace fortsack
