// Facts of the text syntax that its parser and its writer must agree on.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "form_stream_kinds.h"
#include "vcl/form_stream.h"
#include "vcl/name_rules.h"

namespace vcl::detail {

// A float without a suffix is extended; the suffix letter (either case) selects another kind.
struct FloatSuffix {
    char Letter;
    TValueType Type;
};
inline constexpr FloatSuffix FloatSuffixes[] = {
    {'s', TValueType::vaSingle},
    {'f', TValueType::vaDouble},
    {'d', TValueType::vaDate},
    {'c', TValueType::vaCurrency},
};

constexpr std::optional<TValueType> FloatTypeForSuffix(char letter) noexcept {
    const char lower = AsciiToLower(letter);
    for (const FloatSuffix& suffix : FloatSuffixes)
        if (suffix.Letter == lower) return suffix.Type;
    return std::nullopt;
}

constexpr char SuffixForFloatType(TValueType type) noexcept {
    for (const FloatSuffix& suffix : FloatSuffixes)
        if (suffix.Type == type) return suffix.Letter;
    return '\0';
}

// Strings longer than this many characters of text are split into `+`-joined lines.
inline constexpr std::size_t MaxStringPieceLength = 64;

// A name by the one rule for names (UTF-8, letters beyond ASCII allowed), short enough for the
// binary stream's short strings, whose limit counts bytes.
inline bool IsPlainIdentifier(std::string_view text) noexcept {
    return text.size() <= MaxShortStringLength && IsIdentifier(text);
}

// Property names and identifier values may be dotted: "Font.Style", "DataModule1.Table1".
inline bool IsDottedIdentifier(std::string_view text) noexcept {
    if (text.size() > MaxShortStringLength) return false;
    for (;;) {
        const std::size_t dot = text.find('.');
        if (!IsIdentifier(text.substr(0, dot))) return false;
        if (dot == std::string_view::npos) return true;
        text.remove_prefix(dot + 1);
    }
}

}  // namespace vcl::detail
