// The lexer of resource scripts: white space and both kinds of comments are skipped, line
// numbers kept for messages, numbers read as decimal or 0x hexadecimal.
#include "script_lexer.h"

#include "vcl/name_rules.h"

namespace rescomp {

namespace {

// Resource scripts name things in ASCII only.
using vcl::IsAsciiIdentifierPart;
using vcl::IsAsciiIdentifierStart;
using vcl::AsciiHexDigitValue;
using vcl::IsAsciiDigit;

}  // namespace

ScriptLexer::ScriptLexer(std::string_view text, std::string file_name)
    : text_(text), file_name_(std::move(file_name)) {}

Token ScriptLexer::Next() {
    SkipSpaceAndComments();
    // A statement cut short by the end of the file is reported at its own last line.
    if (position_ >= text_.size()) return Token{TokenKind::End, {}, 0, last_token_line_};
    last_token_line_ = line_;
    const char c = text_[position_];
    if (IsAsciiIdentifierStart(c)) return ReadIdentifier();
    if (IsAsciiDigit(c)) return ReadNumber();
    if (c == '"') return ReadString();
    ++position_;
    return Token{TokenKind::Punctuation, std::string(1, c), 0, line_};
}

void ScriptLexer::SkipSpaceAndComments() {
    while (position_ < text_.size()) {
        const char c = text_[position_];
        if (c == '\n') {
            ++line_;
            ++position_;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++position_;
        } else if (text_.substr(position_, 2) == "//") {
            while (position_ < text_.size() && text_[position_] != '\n') ++position_;
        } else if (text_.substr(position_, 2) == "/*") {
            const int start_line = line_;
            const std::size_t end = text_.find("*/", position_ + 2);
            if (end == std::string_view::npos) throw ScriptError(At(start_line), "unterminated comment");
            for (std::size_t i = position_; i < end; ++i) line_ += text_[i] == '\n' ? 1 : 0;
            position_ = end + 2;
        } else {
            return;
        }
    }
}

Token ScriptLexer::ReadIdentifier() {
    const std::size_t start = position_;
    while (position_ < text_.size() && IsAsciiIdentifierPart(text_[position_])) ++position_;
    return Token{TokenKind::Identifier, std::string(text_.substr(start, position_ - start)), 0, line_};
}

Token ScriptLexer::ReadNumber() {
    const std::size_t start = position_;
    while (position_ < text_.size() && IsAsciiIdentifierPart(text_[position_])) ++position_;
    const std::string text(text_.substr(start, position_ - start));

    const bool hexadecimal = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const int base = hexadecimal ? 16 : 10;
    std::uint64_t value = 0;
    for (std::size_t i = hexadecimal ? 2 : 0; i < text.size(); ++i) {
        const int digit = AsciiHexDigitValue(text[i]);
        if (digit < 0 || digit >= base) throw ScriptError(At(line_), "bad number '" + text + "'");
        value = value * base + digit;
        if (value > 0xFFFFFFFF) throw ScriptError(At(line_), "number '" + text + "' is too large");
    }
    return Token{TokenKind::Number, text, static_cast<std::uint32_t>(value), line_};
}

// Inside quotes, "" and \" stand for a quote and \\ for a backslash; any other backslash is
// kept, so that a path written with single backslashes still reads as written.
Token ScriptLexer::ReadString() {
    const int start_line = line_;
    std::string value;
    ++position_;
    while (true) {
        if (position_ >= text_.size() || text_[position_] == '\n')
            throw ScriptError(At(start_line), "unterminated string");
        const char c = text_[position_++];
        const char following = position_ < text_.size() ? text_[position_] : '\0';
        if (c == '"') {
            if (following != '"') break;
            value += '"';
            ++position_;
        } else if (c == '\\' && (following == '"' || following == '\\')) {
            value += following;
            ++position_;
        } else {
            value += c;
        }
    }
    return Token{TokenKind::String, std::move(value), 0, start_line};
}

}  // namespace rescomp
