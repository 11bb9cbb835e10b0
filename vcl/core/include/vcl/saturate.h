// Sums on stored coordinates and sizes. A description may hold any 32-bit value, so a sum of
// two of them is taken in 64 bits and brought back to the nearest int.
#pragma once

#include <cstdint>
#include <limits>

namespace vcl {

constexpr int SaturateToInt(std::int64_t value) noexcept {
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

constexpr int SaturatingAdd(int a, int b) noexcept { return SaturateToInt(std::int64_t{a} + b); }
constexpr int SaturatingSub(int a, int b) noexcept { return SaturateToInt(std::int64_t{a} - b); }

}  // namespace vcl
