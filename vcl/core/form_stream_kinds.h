// The kinds the binary writer chooses for integers and strings, and the stream's name limits.
// Shared with the text parser, so that a tree parsed from text already carries the kinds it
// will be written with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "unicode_text.h"
#include "vcl/form_stream.h"

namespace vcl::detail {

inline constexpr std::size_t MaxShortStringLength = 255;
// A class name's length byte must stay below 0xF0, which marks an object's prefix byte.
inline constexpr std::size_t MaxClassNameLength = 0xEF;

template <typename Narrow>
constexpr bool FitsIn(std::int64_t value) noexcept {
    return value >= std::numeric_limits<Narrow>::min() && value <= std::numeric_limits<Narrow>::max();
}

constexpr TValueType NarrowestIntegerType(std::int64_t value) noexcept {
    if (FitsIn<std::int8_t>(value)) return TValueType::vaInt8;
    if (FitsIn<std::int16_t>(value)) return TValueType::vaInt16;
    if (FitsIn<std::int32_t>(value)) return TValueType::vaInt32;
    return TValueType::vaInt64;
}

// ASCII text is an 8-bit string, short or long. Other text takes the smaller of the two wide
// kinds, as the platform's own writer does: UTF-8 when its bytes are fewer than the two bytes
// per UTF-16 unit that the UTF-16 kind needs, UTF-16 on a tie.
constexpr TValueType StringTypeFor(std::string_view utf8) noexcept {
    if (IsAscii(utf8)) return utf8.size() <= MaxShortStringLength ? TValueType::vaString : TValueType::vaLString;
    return utf8.size() < 2 * Utf16Length(utf8) ? TValueType::vaUTF8String : TValueType::vaWString;
}

}  // namespace vcl::detail
