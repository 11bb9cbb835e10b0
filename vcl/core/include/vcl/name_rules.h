// The one rule for names: components, classes, properties, identifiers and resources.
// Case folds and compares in ASCII only, whatever the user's locale says, so a name that
// matches under one setting matches under every other (the platform compares names so).
// Identifiers are UTF-8: a letter or '_' first, then letters, decimal digits or '_', with
// "letter" and "digit" taken from the Unicode general categories. No Unicode case folding:
// 'Ä' and 'ä' are different names.
#pragma once

#include <cstddef>
#include <string_view>

namespace vcl {

constexpr char AsciiToUpper(char c) noexcept { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char AsciiToLower(char c) noexcept { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool IsAsciiLetter(char c) noexcept { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool IsAsciiDigit(char c) noexcept { return c >= '0' && c <= '9'; }
constexpr bool IsAsciiIdentifierStart(char c) noexcept { return IsAsciiLetter(c) || c == '_'; }
constexpr bool IsAsciiIdentifierPart(char c) noexcept { return IsAsciiIdentifierStart(c) || IsAsciiDigit(c); }

// Equal but for the case of ASCII letters; every other byte must match exactly.
constexpr bool SameTextAscii(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiToUpper(a[i]) != AsciiToUpper(b[i])) return false;
    return true;
}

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
