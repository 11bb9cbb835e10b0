// The one rule for names: components, classes, properties, identifiers and resources.
// Case folds and compares in ASCII only, whatever the user's locale says, so a name that
// matches under one setting matches under every other (the platform compares names so).
// Identifiers are UTF-8: a letter or '_' first, then letters, decimal digits or '_', with
// "letter" and "digit" taken from the Unicode general categories. No Unicode case folding:
// 'Ä' and 'ä' are different names.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vcl {

constexpr char AsciiToUpper(char c) noexcept { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char AsciiToLower(char c) noexcept { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool IsAsciiLetter(char c) noexcept { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool IsAsciiDigit(char c) noexcept { return c >= '0' && c <= '9'; }
constexpr bool IsAsciiHexDigit(char c) noexcept {
    return IsAsciiDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
// The value of a hexadecimal digit (either case), -1 for any other byte.
constexpr int AsciiHexDigitValue(char c) noexcept {
    if (IsAsciiDigit(c)) return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
constexpr bool IsAsciiIdentifierStart(char c) noexcept { return IsAsciiLetter(c) || c == '_'; }
constexpr bool IsAsciiIdentifierPart(char c) noexcept { return IsAsciiIdentifierStart(c) || IsAsciiDigit(c); }

// Equal but for the case of ASCII letters; every other byte must match exactly.
constexpr bool SameTextAscii(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiToUpper(a[i]) != AsciiToUpper(b[i])) return false;
    return true;
}

// The text with its ASCII letters upper-cased: the key under which a name is filed when every
// spelling of it must find the same entry.
inline std::string AsciiUpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = AsciiToUpper(c);
    return upper;
}

// Orders names as SameTextAscii equates them: by their upper-cased bytes, a prefix first.
constexpr bool LessTextAscii(std::string_view a, std::string_view b) noexcept {
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < common; ++i) {
        const char x = AsciiToUpper(a[i]);
        const char y = AsciiToUpper(b[i]);
        if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    }
    return a.size() < b.size();
}

// LessTextAscii for ordered containers keyed by name; looks up by any string type.
struct TextAsciiLess {
    using is_transparent = void;
    constexpr bool operator()(std::string_view a, std::string_view b) const noexcept { return LessTextAscii(a, b); }
};

// Code point classes of identifiers. ASCII answers without a table look-up.
bool IsIdentifierStart(char32_t code_point) noexcept;
bool IsIdentifierPart(char32_t code_point) noexcept;

// The length in bytes of the identifier that starts `text` (0 when it does not start with
// one). Stops at the first byte that is not part of one, invalid UTF-8 included.
std::size_t IdentifierLength(std::string_view text) noexcept;

// A whole identifier, valid UTF-8 throughout.
inline bool IsIdentifier(std::string_view text) noexcept {
    return !text.empty() && IdentifierLength(text) == text.size();
}

}  // namespace vcl
