// What the soak tests share: the count from the command line, the memory figures, and the
// report each run prints. A soak test fails on a broken invariant or on growth beyond its
// bound, never on speed; the times it prints are for reading. Its one limit of time is the
// run's deadline.
#pragma once

#include <cstddef>
#include <string>

namespace soak {

inline constexpr std::size_t MiB = 1024 * 1024;

// The run's count: `--count=N` on the command line, or the test's own default.
long Count(long fallback);

// False, and a failure saying how far the run got, once the run's deadline has passed. The
// long loops check it at every step, so that a run that hits the deadline still ends with
// its figures and its leak check rather than being killed.
bool WithinDeadline(long done, long count);

// Bytes the program holds from the allocator right now: what a leak makes grow, whatever
// the allocator keeps cached for reuse.
std::size_t HeapInUse();
// The resident set, for the report.
std::size_t ResidentBytes();

// One line of figures on stdout, prefixed "soak:", and the same as a test property.
void Report(const std::string& key, const std::string& figures);

// "+0.12 MiB" and the like.
std::string MebiBytes(double bytes);

}  // namespace soak
