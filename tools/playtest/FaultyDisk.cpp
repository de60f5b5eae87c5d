/*
 * Counts the calls that change the disk and makes the armed one go wrong before it is passed on,
 * so that call itself changes nothing.
 */
#include "FaultyDisk.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace fortsack::playtest {

void FaultyDisk::Arm(Fault fault, int at) {
    _fault = fault;
    _at = at;
}

void FaultyDisk::WriteAndSync(const std::string& path, std::string_view bytes) {
    Step(path);
    _local.WriteAndSync(path, bytes);
}

void FaultyDisk::Rename(const std::string& from, const std::string& to) {
    Step(to);
    _local.Rename(from, to);
}

void FaultyDisk::Remove(const std::string& path) {
    Step(path);
    _local.Remove(path);
}

void FaultyDisk::SyncDirectory(const std::string& directory) {
    Step(directory);
    _local.SyncDirectory(directory);
}

void FaultyDisk::Step(const std::string& path) {
    // Compares the count from before this call: with _at at 2 the third call goes wrong, and the
    // initial -1 lies below the first index.
    if (_calls++ != _at)
        return;
    if (_fault == Fault::Cut)
        std::_Exit(CutExitStatus); // Nothing more reaches the disk, not even buffered log lines.
    if (_fault == Fault::Fail)
        throw std::system_error(ENOSPC, std::generic_category(), "Can't write " + path);
}

} // namespace fortsack::playtest
