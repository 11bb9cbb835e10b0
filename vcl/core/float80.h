// The 10-byte x87 extended float of the binary stream: a 64-bit mantissa with an explicit
// integer bit, a 15-bit exponent biased by 16383 and a sign bit, stored little-endian.
// Converted by arithmetic rather than by copying bytes, so the code does not depend on how
// this machine lays out `long double` (where that type is x87 extended, it is exact).
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>

namespace vcl::detail {

inline constexpr int ExtendedBias = 16383;
inline constexpr int ExtendedMantissaBits = 64;
inline constexpr std::uint16_t ExtendedMaxExponent = 0x7FFF;
inline constexpr std::uint64_t ExtendedIntegerBit = std::uint64_t{1} << 63;

inline long double DecodeExtended(std::span<const std::uint8_t, 10> bytes) {
    std::uint64_t mantissa = 0;
    for (int i = 7; i >= 0; --i) mantissa = (mantissa << 8) | bytes[i];
    const unsigned sign_and_exponent = bytes[8] | (bytes[9] << 8);
    const bool negative = (sign_and_exponent & 0x8000) != 0;
    const int exponent = static_cast<int>(sign_and_exponent & ExtendedMaxExponent);
    long double magnitude = 0;
    if (exponent == ExtendedMaxExponent) {
        magnitude = (mantissa & ~ExtendedIntegerBit) == 0 ? std::numeric_limits<long double>::infinity()
                                                         : std::numeric_limits<long double>::quiet_NaN();
    } else {
        // Exponent 0 holds the denormals, scaled as if the exponent were 1. Unnormals (integer
        // bit clear with a non-zero exponent) simply take the value their bits describe.
        const int unbiased = (exponent == 0 ? 1 : exponent) - ExtendedBias - (ExtendedMantissaBits - 1);
        magnitude = std::ldexp(static_cast<long double>(mantissa), unbiased);
    }
    return negative ? -magnitude : magnitude;
}

inline std::array<std::uint8_t, 10> EncodeExtended(long double value) {
    std::uint64_t mantissa = 0;
    int exponent = 0;
    const long double magnitude = std::fabs(value);
    if (std::isnan(value)) {
        mantissa = ExtendedIntegerBit | (ExtendedIntegerBit >> 1);  // the quiet NaN
        exponent = ExtendedMaxExponent;
    } else if (std::isinf(value)) {
        mantissa = ExtendedIntegerBit;
        exponent = ExtendedMaxExponent;
    } else if (magnitude != 0) {
        int binary_exponent = 0;
        const long double fraction = std::frexp(magnitude, &binary_exponent);  // in [0.5, 1)
        exponent = binary_exponent - 1 + ExtendedBias;
        if (exponent >= 1) {
            mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, ExtendedMantissaBits));
        } else {
            // A denormal: an integer multiple of the smallest one.
            mantissa = static_cast<std::uint64_t>(
                std::ldexp(magnitude, ExtendedBias + ExtendedMantissaBits - 2));
            exponent = 0;
        }
    }
    std::array<std::uint8_t, 10> bytes{};
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(mantissa >> (8 * i));
    const unsigned sign_and_exponent = static_cast<unsigned>(exponent) | (std::signbit(value) ? 0x8000u : 0u);
    bytes[8] = static_cast<std::uint8_t>(sign_and_exponent);
    bytes[9] = static_cast<std::uint8_t>(sign_and_exponent >> 8);
    return bytes;
}

}  // namespace vcl::detail
