#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace fortsack::bench {

/// Seconds since it was made.
class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(Clock::now() - _start).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point _start = Clock::now();
};

/// Every heap allocation that the program has made through operator new so far.
std::uint64_t Allocations();

double Median(std::vector<double> values);
/// The value below which that share of the values lie (0 to 1), nearest rank.
double Percentile(std::vector<double> values, double share);

/// The process's resident memory now, and the most it has held, in megabytes.
double ResidentMegabytes();
double PeakResidentMegabytes();
/// What the allocator has handed out and not had back, in megabytes: the memory that the program holds,
/// without the allocator's own slack.
double LiveHeapMegabytes();

} // namespace fortsack::bench
