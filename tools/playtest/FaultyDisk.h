#pragma once

#include "engine/storage/Disk.h"

#include <atomic>

namespace fortsack::playtest {

/// The machine's disk, with one of its changing calls (write, rename, remove, directory sync) made to go
/// wrong, counted from boot: it fails the way a full disk does, or the power goes before it is done.
class FaultyDisk final : public Disk {
public:
    enum class Fault { None, Fail, Cut };
    /// What `Cut` exits with: the process ends as if the machine had lost its power.
    static constexpr int CutExitStatus = 3;

    /// The call with index `at` (from 0) goes wrong in that way; the others work.
    void Arm(Fault fault, int at);
    /// The changing calls made so far.
    int Calls() const { return _calls; }

    std::optional<std::string> Read(const std::string& path, std::size_t limit) override {
        return _local.Read(path, limit);
    }
    bool Exists(const std::string& path) override { return _local.Exists(path); }
    void WriteAndSync(const std::string& path, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;
    void SyncDirectory(const std::string& directory) override;

private:
    void Step(const std::string& path);

    Disk& _local = Disk::Local();
    Fault _fault = Fault::None;
    int _at = -1;
    // The preference writer calls from its own thread.
    std::atomic<int> _calls = 0;
};

} // namespace fortsack::playtest
