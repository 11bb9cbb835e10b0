// Splits a resource script into tokens: identifiers, numbers, quoted strings and single
// punctuation characters. Comments and white space are skipped; every token knows its line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "script_error.h"

namespace rescomp {

enum class TokenKind { Identifier, Number, String, Punctuation, End };

struct Token {
    TokenKind Kind = TokenKind::End;
    std::string Text;  // a string's text without quotes and with escapes resolved
    std::uint32_t Value = 0;  // numbers only
    int Line = 0;
};

class ScriptLexer {
public:
    ScriptLexer(std::string_view text, std::string file_name);

    Token Next();
    SourceLocation At(int line) const { return {file_name_, line}; }

private:
    void SkipSpaceAndComments();
    Token ReadIdentifier();
    Token ReadNumber();
    Token ReadString();

    std::string_view text_;
    std::string file_name_;
    std::size_t position_ = 0;
    int line_ = 1;
    int last_token_line_ = 1;
};

}  // namespace rescomp
