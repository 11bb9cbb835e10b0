/*
 * Classifies identifier code points and measures identifiers in UTF-8 text. An ASCII byte is
 * tested directly by the header's ASCII rules. Any other byte is decoded, and the code point is
 * tested against ICU general categories: any letter may start an identifier, and letters or
 * decimal digits may follow. IdentifierLength walks the text and stops at the first failing byte
 * or code point, so IsIdentifier holds only when that length reaches the end.
 */
#include "vcl/name_rules.h"

#include <unicode/uchar.h>

#include "unicode_text.h"

namespace vcl {

namespace {

bool IsUnicodeLetter(char32_t code_point) noexcept {
    return (U_GET_GC_MASK(static_cast<UChar32>(code_point)) & U_GC_L_MASK) != 0;
}

bool IsUnicodeDigit(char32_t code_point) noexcept {
    return u_charType(static_cast<UChar32>(code_point)) == U_DECIMAL_DIGIT_NUMBER;
}

}  // namespace

bool IsIdentifierStart(char32_t code_point) noexcept {
    if (code_point < 0x80) return IsAsciiIdentifierStart(static_cast<char>(code_point));
    return IsUnicodeLetter(code_point);
}

bool IsIdentifierPart(char32_t code_point) noexcept {
    if (code_point < 0x80) return IsAsciiIdentifierPart(static_cast<char>(code_point));
    return IsUnicodeLetter(code_point) || IsUnicodeDigit(code_point);
}

std::size_t IdentifierLength(std::string_view text) noexcept {
    std::size_t position = 0;
    while (position < text.size()) {
        const char byte = text[position];
        if (static_cast<unsigned char>(byte) < 0x80) {
            if (!(position == 0 ? IsAsciiIdentifierStart(byte) : IsAsciiIdentifierPart(byte))) break;
            ++position;
            continue;
        }
        const detail::DecodedCodePoint decoded = detail::DecodeUtf8(text, position);
        // A decoded length of 0 marks invalid UTF-8 and ends the identifier here; it also keeps
        // position from standing still.
        if (decoded.Length == 0) break;
        if (!(position == 0 ? IsIdentifierStart(decoded.Value) : IsIdentifierPart(decoded.Value))) break;
        position += decoded.Length;
    }
    return position;
}

}  // namespace vcl
