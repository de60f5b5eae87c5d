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
    std::optional<std::string> Read(const std::string& path) override {
        const Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
        if (file.fd < 0) {
            if (errno == ENOENT)
                return std::nullopt;
            Fail("Can't open", path);
        }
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
            bytes.append(buffer, static_cast<std::size_t>(count));
        }
    }

    bool Exists(const std::string& path) override {
        struct stat status;
        return ::stat(path.c_str(), &status) == 0;
    }

    void WriteAndSync(const std::string& path, std::string_view bytes) override {
        Descriptor file{::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)};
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
};

} // namespace

Disk& Disk::Local() {
    // Never destroyed: the preference writer may still be finishing at exit.
    static Immortal<LocalDisk> disk;
    return *disk;
}

} // namespace fortsack
