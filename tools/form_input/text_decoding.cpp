/*
 * Turns a description's bytes into UTF-8 text, raising EParserError with file, line and column
 * when a byte does not fit. DecodeTextInput either checks the bytes as UTF-8 and hands them back
 * unchanged, or converts them through a TCodePage into the caller's string. Both failure paths end
 * in FailAtEndOf, which works out the place from the UTF-8 text decoded before the failure.
 */
#include "text_decoding.h"

#include "unicode_text.h"
#include "vcl/exception.h"

namespace form_input {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsContinuationByte(char byte) noexcept { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// `decoded` is the UTF-8 text before the fault; its end is the fault's place.
[[noreturn]] void FailAtEndOf(std::string_view decoded, std::string_view file, std::string_view problem) {
    if (decoded.starts_with(ByteOrderMark)) decoded.remove_prefix(ByteOrderMark.size());
    const std::size_t line_start = decoded.rfind('\n') + 1;  // npos + 1 is 0
    std::size_t line = 1;
    for (const char c : decoded.substr(0, line_start)) line += c == '\n';
    std::size_t column = 1;
    for (const char c : decoded.substr(line_start)) column += !IsContinuationByte(c);
    throw vcl::EParserError(vcl::Format("%s:%d:%d: error: %s",
                                        {file, std::to_string(line), std::to_string(column), problem}));
}

std::string HexByte(char byte) {
    constexpr char digits[] = "0123456789ABCDEF";
    const auto value = static_cast<unsigned char>(byte);
    // The high and low nibbles index the digit table; byte 233 gives "0xE9".
    return {'0', 'x', digits[value >> 4], digits[value & 0xF]};
}

}  // namespace

bool IsUtf8(std::string_view bytes) noexcept { return vcl::detail::FindInvalidUtf8(bytes) == std::string::npos; }

std::string_view DecodeTextInput(std::string_view bytes, vcl::TCodePage* code_page, std::string_view file,
                                 std::string& decoded) {
    // A byte order mark means UTF-8 even when --encoding named a code page; the returned view
    // still starts with the mark.
    if (code_page == nullptr || bytes.starts_with(ByteOrderMark)) {
        if (const std::size_t bad = vcl::detail::FindInvalidUtf8(bytes); bad != std::string::npos)
            FailAtEndOf(bytes.substr(0, bad), file,
                        "not UTF-8; give the file's code page with --encoding (for example --encoding cp1252)");
        return bytes;
    }
    vcl::TCodePage::Decoded result = code_page->ToUtf8(bytes);
    // A cut-off last character and a byte outside the code page get different messages; the first
    // names no byte, since there may be none to show.
    if (result.InvalidOffset != std::string_view::npos) {
        const std::string problem =
            result.EndsInsideCharacter || result.InvalidOffset >= bytes.size()
                ? "the text ends inside a character of " + code_page->Name()
                : "byte " + HexByte(bytes[result.InvalidOffset]) + " is not a character in " + code_page->Name();
        FailAtEndOf(result.Text, file, problem);
    }
    // The result views `decoded`, so the caller must keep that string alive as long as it uses the
    // view.
    decoded = std::move(result.Text);
    return decoded;
}

}  // namespace form_input
