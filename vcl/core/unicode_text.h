// UTF-8 and UTF-16 helpers for the form-stream code: the tree holds text as UTF-8, the binary
// stream may carry UTF-16, and the text syntax names characters by code point.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vcl::detail {

inline constexpr char32_t MaxCodePoint = 0x10FFFF;

constexpr bool IsHighSurrogate(char32_t unit) noexcept { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t unit) noexcept { return unit >= 0xDC00 && unit <= 0xDFFF; }
constexpr bool IsSurrogate(char32_t unit) noexcept { return unit >= 0xD800 && unit <= 0xDFFF; }

constexpr char32_t CombineSurrogates(char32_t high, char32_t low) noexcept {
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

inline void AppendUtf8(std::string& out, char32_t code_point) {
    if (code_point < 0x80) {
        out += static_cast<char>(code_point);
    } else if (code_point < 0x800) {
        out += static_cast<char>(0xC0 | (code_point >> 6));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else if (code_point < 0x10000) {
        out += static_cast<char>(0xE0 | (code_point >> 12));
        out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code_point >> 18));
        out += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    }
}

struct DecodedCodePoint {
    char32_t Value = 0;
    std::size_t Length = 0;  // bytes taken; 0 when the bytes at the position are not valid UTF-8
};

// Decodes the code point at `position`, rejecting overlong forms, surrogates and values
// beyond U+10FFFF, so that whatever passes converts to UTF-16 and back unchanged.
inline DecodedCodePoint DecodeUtf8(std::string_view text, std::size_t position) noexcept {
    const auto byte_at = [&](std::size_t index) {
        return static_cast<unsigned char>(text[index]);
    };
    const unsigned char lead = byte_at(position);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        return {};
    }
    if (text.size() - position < length) return {};
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte_at(position + i);
        if ((next & 0xC0) != 0x80) return {};
        value = (value << 6) | (next & 0x3F);
    }
    if (value < smallest || value > MaxCodePoint || IsSurrogate(value)) return {};
    return {value, length};
}

// The offset of the first byte that is not part of valid UTF-8, or npos.
inline std::size_t FindInvalidUtf8(std::string_view text) noexcept {
    for (std::size_t position = 0; position < text.size();) {
        const DecodedCodePoint decoded = DecodeUtf8(text, position);
        if (decoded.Length == 0) return position;
        position += decoded.Length;
    }
    return std::string_view::npos;
}

// The UTF-16 units of valid UTF-8 text: one per character, two for one beyond U+FFFF (whose
// UTF-8 form alone starts with a byte of 0xF0 or more).
constexpr std::size_t Utf16Length(std::string_view utf8) noexcept {
    std::size_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        units += (byte & 0xC0) != 0x80;
        units += byte >= 0xF0;
    }
    return units;
}

constexpr bool IsAscii(std::string_view text) noexcept {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

}  // namespace vcl::detail
