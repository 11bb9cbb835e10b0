// The statements of a resource script, read token by token; the grammar is in
// script_parser.h.
#include "script_parser.h"

#include <algorithm>
#include <array>
#include <optional>

#include "language_names.h"
#include "script_lexer.h"
#include "vcl/name_rules.h"

namespace rescomp {

namespace {

// The accepted resource types, in upper case: the type keyword is upper-cased before it is looked
// up here.
constexpr std::array resource_types = {std::string_view("ICON"), std::string_view("RCDATA")};

// Names a token for a message: a string in double quotes after the word "string", the end in
// words, anything else as its text in single quotes.
std::string Describe(const Token& token) {
    switch (token.Kind) {
        case TokenKind::String: return "string \"" + token.Text + "\"";
        case TokenKind::End: return "end of file";
        default: return "'" + token.Text + "'";
    }
}

class Parser {
public:
    Parser(std::string_view text, const std::string& file_name) : lexer_(text, file_name) {}

    // Each top-level token starts a statement: LANGUAGE, in any case, sets the language of every
    // later resource in this script, and anything else is taken as a resource's name, so no
    // resource can be named LANGUAGE.
    void Run(const std::function<void(const ResourceStatement&)>& on_resource) {
        for (Token token = lexer_.Next(); token.Kind != TokenKind::End; token = lexer_.Next()) {
            if (token.Kind == TokenKind::Identifier && vcl::SameTextAscii(token.Text, "LANGUAGE"))
                language_ = ParseLanguage();
            else
                on_resource(ParseResource(token));
        }
    }

private:
    std::uint16_t ParseLanguage() {
        const std::uint16_t primary =
            ParseLanguagePart("primary language", 0x3ff, PrimaryLanguageByName);
        const Token comma = lexer_.Next();
        if (comma.Kind != TokenKind::Punctuation || comma.Text != ",")
            Fail(comma, "expected ',' after the primary language, found " + Describe(comma));
        const std::uint16_t sublanguage =
            ParseLanguagePart("sublanguage", 0x3f, SublanguageByName);
        // The sublanguage goes above bit 10 and the primary language into the low ten bits:
        // LANG_ENGLISH, SUBLANG_ENGLISH_UK gives (0x02 << 10) | 0x09 = 0x0809. The maxima 0x3ff
        // and 0x3f keep both parts within 16 bits.
        return static_cast<std::uint16_t>((sublanguage << 10) | primary);
    }

    // An identifier must be a known name, whose value is returned without the range check;
    // otherwise a number no greater than maximum is required.
    std::uint16_t ParseLanguagePart(std::string_view what, std::uint32_t maximum,
                                    std::optional<std::uint16_t> (*by_name)(std::string_view)) {
        const Token token = lexer_.Next();
        if (token.Kind == TokenKind::Identifier) {
            if (const auto value = by_name(token.Text)) return *value;
            Fail(token, "unknown " + std::string(what) + " name '" + token.Text + "'");
        }
        if (token.Kind != TokenKind::Number)
            Fail(token, "expected a " + std::string(what) + ", found " + Describe(token));
        if (token.Value > maximum)
            Fail(token, std::string(what) + " " + token.Text + " is out of range (0 to " +
                            std::to_string(maximum) + ")");
        return static_cast<std::uint16_t>(token.Value);
    }

    ResourceStatement ParseResource(const Token& name) {
        // A name may be an identifier or a number; its text is kept as written, so 0x10 and 16 are
        // two different names.
        if (name.Kind != TokenKind::Identifier && name.Kind != TokenKind::Number)
            Fail(name, "unexpected " + Describe(name));

        const Token type = lexer_.Next();
        if (type.Kind != TokenKind::Identifier)
            Fail(type, "expected a resource type after '" + name.Text + "', found " + Describe(type));
        // Upper-cased so that icon, Icon and ICON all give the type ICON, which is also what the
        // resource stores.
        const std::string type_name = vcl::AsciiUpperCase(type.Text);
        if (std::ranges::find(resource_types, type_name) == resource_types.end())
            Fail(type, "unknown keyword '" + type.Text + "' (expected ICON or RCDATA)");

        const Token file = lexer_.Next();
        if (file.Kind != TokenKind::String)
            Fail(file, "expected a file name in quotes after " + type_name + ", found " + Describe(file));
        if (file.Text.empty()) Fail(file, "empty file name");

        // The statement is located at its name's line, which is where a duplicate or an unreadable
        // data file is reported.
        return ResourceStatement{type_name, name.Text, language_, file.Text, lexer_.At(name.Line)};
    }

    // The first fault ends the whole parse; there is no recovery to a later statement.
    [[noreturn]] void Fail(const Token& token, const std::string& message) const {
        throw ScriptError(lexer_.At(token.Line), message);
    }

    ScriptLexer lexer_;
    std::uint16_t language_ = 0;  // neutral until a LANGUAGE statement says otherwise
};

}  // namespace

// Parses the whole text in one pass, calling on_resource in statement order; a fault, or a throw
// from on_resource, stops the parse there.
void ParseScript(std::string_view text, const std::string& file_name,
                 const std::function<void(const ResourceStatement&)>& on_resource) {
    Parser(text, file_name).Run(on_resource);
}

}  // namespace rescomp
