/*
 * Supplies the benchmark's figures: heap allocations, order statistics and the process's memory.
 * Replacing the global operators new and delete puts every use of them in the program through one
 * counter, which callers read before and after a piece of work. The memory readings come from
 * Linux's /proc and from glibc's allocator, so this builds and works only there.
 */
#include "Measures.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

namespace {

// Constant-initialized, so allocations made by other static objects before main are counted too.
// Relaxed order is enough for a tally that guards no other data.
std::atomic<std::uint64_t> allocations{0};

void* Allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may answer a size of 0 with null, which would look like a failure here, while
    // operator new has to return a distinct pointer.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

// Rounds the size up: 20 bytes aligned to 16 become 32, and 0 bytes become 16.
void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    if (void* memory =
            std::aligned_alloc(align, (std::max<std::size_t>(size, 1) + align - 1) / align * align))
        return memory;
    throw std::bad_alloc();
}

} // namespace

// The benchmark counts every allocation of the program through these; they allocate as the default ones do.
void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // An exception leaving a noexcept function would end the program, so failure becomes null.
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
// Memory from malloc and from aligned_alloc both goes back through free, so all forms of delete
// are alike. None lowers the counter.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

namespace fortsack::bench {

// A running total over all threads; the difference of two readings is what counts.
std::uint64_t Allocations() {
    return allocations.load(std::memory_order_relaxed);
}

// With an even number of values this is the lower of the middle two, not their mean: 1, 2, 3, 4
// gives 2.
double Median(std::vector<double> values) {
    return Percentile(std::move(values), 0.5);
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // Ranks count from 1: half of five values gives 2.5, rounded up to the third. A share of 0
    // gives rank 0, which the clamp lifts to the smallest value.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    // Both figures are in pages, and the first is read only to get past it. If the file can't be
    // read, the result is 0.
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    // The six characters of the label are cut off; stod then skips the blanks and stops at the
    // unit.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024; // kB
    return 0;
}

double LiveHeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped on their own and missing from uordblks, so hblkhd is added.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

} // namespace fortsack::bench
