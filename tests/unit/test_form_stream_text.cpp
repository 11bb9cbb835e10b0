// The text form: every value kind through text -> binary -> text -> binary, the objects'
// header syntax, parse errors with their line and column, and trees that have no text form.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "form_stream_values.h"
#include "vcl/exception.h"
#include "vcl/form_stream.h"

namespace {

using namespace form_stream_test;
using vcl::ParseTextForm;
using vcl::ReadBinaryForm;
using vcl::WriteBinaryForm;
using vcl::WriteTextForm;
using enum vcl::TValueType;

std::string Form(std::string_view properties) {
    return "object Form1: TForm1\n" + std::string(properties) + "\nend\n";
}

// Concatenates `piece` `times` times; zero times gives an empty string.
std::string Repeated(std::string_view piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

// Returns the EParserError message, or "no error" when parsing succeeds.
std::string ParseError(std::string_view text) {
    try {
        ParseTextForm(text, "form.txt");
    } catch (const vcl::EParserError& error) {
        return error.Message();
    }
    return "no error";
}

// A property as written by hand, the kind it parses to, and the exact text the writer produces for
// it.
struct RoundTripCase {
    const char* written;    // a property as someone may write it
    TValueType kind;        // the kind it parses to
    const char* canonical;  // the same property as the writer writes it
};

TEST(FormStreamText, EveryKindSurvivesTextToBinaryToTextToBinary) {
    // n letters a, as the writer splits them: 63 to a line, joined by +.
    const auto written_as = [](std::size_t n) {
        std::string text = "  P = ";
        for (std::size_t done = 0; done < n; done += 63)
            text += (done ? " +\n    '" : "'") + std::string(std::min<std::size_t>(63, n - done), 'a') + "'";
        return text;
    };
    const std::string short_string = "  P = '" + std::string(255, 'a') + "'";
    const std::string short_string_lines = written_as(255);
    const std::string long_string = "  P = '" + std::string(256, 'a') + "'";
    const std::string long_string_lines = written_as(256);
    // A doubled quote counts as one character, so after 63 letters it starts the next piece as
    // '''b'.
    const std::string quote_at_split = "  P = '" + std::string(63, 'a') + "''b'";
    const std::string quote_at_split_lines = "  P = '" + std::string(63, 'a') + "' +\n    '''b'";
    // After 62 letters the #13 code does not stay on the first line; it moves to the next one.
    const std::string code_at_split = "  P = '" + std::string(62, 'a') + "'#13";
    const std::string code_at_split_lines = "  P = '" + std::string(62, 'a') + "' +\n    #13";
    // The high unit alone would still fit the first line; the pair goes to the next one whole.
    const std::string pair_at_split = "  P = '" + std::string(56, 'a') + "'#128512";
    const std::string pair_at_split_lines = "  P = '" + std::string(56, 'a') + "' +\n    #55357#56832";
    // Hex is read as 64-bit two's complement, so $FFFFFFFFFFFFFFFF is -1 and narrows to Int8.
    // Suffixes s, f, d and c, in either case, pick single, double, date and currency. A floating
    // value always gets a fractional part, as in 3S written back as 3.0s. ASCII-only strings are
    // vaString. Any character beyond ASCII makes a wide kind, and the writer writes such
    // characters as # codes.
    const RoundTripCase cases[] = {
        {"  P = 0", vaInt8, "  P = 0"},
        {"  P = 127", vaInt8, "  P = 127"},
        {"  P = 128", vaInt16, "  P = 128"},
        {"  P = -128", vaInt8, "  P = -128"},
        {"  P = -129", vaInt16, "  P = -129"},
        {"  P = 32767", vaInt16, "  P = 32767"},
        {"  P = -32769", vaInt32, "  P = -32769"},
        {"  P = 2147483648", vaInt64, "  P = 2147483648"},
        {"  P = -2147483649", vaInt64, "  P = -2147483649"},
        {"  P = -9223372036854775808", vaInt64, "  P = -9223372036854775808"},
        {"  P = +5", vaInt8, "  P = 5"},
        {"  P = $7f", vaInt8, "  P = 127"},
        {"  P = $00FF0000", vaInt32, "  P = 16711680"},
        {"  P = $FFFFFFFFFFFFFFFF", vaInt8, "  P = -1"},
        {"  P = 1.5", vaExtended, "  P = 1.5"},
        {"  P = -2.5E-3", vaExtended, "  P = -0.0025"},
        {"  P = 1e+20", vaExtended, "  P = 1E20"},
        {"  P = 2.0", vaExtended, "  P = 2.0"},
        {"  P = -0.0", vaExtended, "  P = -0.0"},
        {"  P = 0.1", vaExtended, "  P = 0.1"},
        {"  P = 4E-4951", vaExtended, "  P = 4E-4951"},
        {"  P = 1.18973149535723176502E4932", vaExtended, "  P = 1.189731495357231765E4932"},
        {"  P = 0.1s", vaSingle, "  P = 0.1s"},
        {"  P = 3S", vaSingle, "  P = 3.0s"},
        {"  P = 0.1f", vaDouble, "  P = 0.1f"},
        {"  P = 5E-324f", vaDouble, "  P = 5E-324f"},
        {"  P = 45000.5d", vaDate, "  P = 45000.5d"},
        {"  P = 12.5c", vaCurrency, "  P = 12.5c"},
        {"  P = 5c", vaCurrency, "  P = 5.0c"},
        {"  P = 1.5E2c", vaCurrency, "  P = 150.0c"},
        {"  P = -0.0001c", vaCurrency, "  P = -0.0001c"},
        {"  P = -922337203685477.5808c", vaCurrency, "  P = -922337203685477.5808c"},
        {"  P = ''", vaString, "  P = ''"},
        {"  P = 'it''s'", vaString, "  P = 'it''s'"},
        {"  P = 'a'#13#10'b'", vaString, "  P = 'a'#13#10'b'"},
        {"  P = #$41#0", vaString, "  P = 'A'#0"},
        {"  P = 'x' +\n    'y' + #9", vaString, "  P = 'xy'#9"},
        {"  P = 'caf'#233", vaUTF8String, "  P = 'caf'#233"},
        {"  P = 'caf\xC3\xA9'", vaUTF8String, "  P = 'caf'#233"},
        {"  P = #233", vaWString, "  P = #233"},
        {"  P = #55357#56832", vaWString, "  P = #55357#56832"},
        {"  P = #128512", vaWString, "  P = #55357#56832"},
        {"  P = #$D83D#$DE00'x'", vaUTF8String, "  P = #55357#56832'x'"},
        {short_string.c_str(), vaString, short_string_lines.c_str()},
        {long_string.c_str(), vaLString, long_string_lines.c_str()},
        {quote_at_split.c_str(), vaString, quote_at_split_lines.c_str()},
        {code_at_split.c_str(), vaString, code_at_split_lines.c_str()},
        {pair_at_split.c_str(), vaUTF8String, pair_at_split_lines.c_str()},
        {"  P = alClient", vaIdent, "  P = alClient"},
        {"  P = DataModule1.Table1", vaIdent, "  P = DataModule1.Table1"},
        {"  P = TRUE", vaTrue, "  P = True"},
        {"  P = false", vaFalse, "  P = False"},
        {"  P = NIL", vaNil, "  P = nil"},
        {"  P = Null", vaNull, "  P = Null"},
        {"  P = NULL", vaNull, "  P = Null"},
        {"  Params = < item Value = null end >", vaCollection, "  Params = <\n    item\n      Value = Null\n    end>"},
        {"  P = []", vaSet, "  P = []"},
        {"  P = [fsBold,fsItalic ]", vaSet, "  P = [fsBold, fsItalic]"},
        {"  P = ()", vaList, "  P = ()"},
        {"  Lines.Strings = ( 'Frame1' )", vaList, "  Lines.Strings = (\n    'Frame1')"},
        {"  P = (1 (2 [a]) {01} <> 'x' + 'y')", vaList,
         "  P = (\n    1\n    (\n      2\n      [a])\n    {\n      01}\n    <>\n    'xy')"},
        {"  P = {}", vaBinary, "  P = {}"},
        {"  P = { 0a1B\n    2c }", vaBinary, "  P = {\n    0A1B2C}"},
        {"  P = {000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F20}", vaBinary,
         "  P = {\n    000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F\n    20}"},
        {"  P = <>", vaCollection, "  P = <>"},
        {"  P = < item Width = 5 end item [3] end ITEM [-1] Lines = ('a') end >", vaCollection,
         "  P = <\n    item\n      Width = 5\n    end\n    item [3]\n    end\n    item [-1]\n"
         "      Lines = (\n        'a')\n    end>"},
    };
    for (const RoundTripCase& c : cases) {
        SCOPED_TRACE(c.written);
        // Each written form is parsed inside the standard root object.
        const FormObject parsed = ParseTextForm(Form(c.written), "form.txt");
        ASSERT_EQ(parsed.Properties.size(), 1u);
        EXPECT_EQ(parsed.Properties[0].Value.Type, c.kind);
        // Converts the parsed tree to binary and then back to text.
        const Bytes binary = WriteBinaryForm(parsed);
        const std::string text = WriteTextForm(ReadBinaryForm(binary, "form.bin"));
        // The text comes back in canonical form, not as it was written.
        EXPECT_EQ(text, Form(c.canonical));
        // Parsing the canonical text again must give the very same binary.
        EXPECT_EQ(WriteBinaryForm(ParseTextForm(text, "again.txt")), binary);
        // The canonical text is a fixed point: parsing and writing it changes nothing.
        EXPECT_EQ(WriteTextForm(ParseTextForm(text, "again.txt")), text);
        // The direct conversions must agree byte for byte with the paths that build a tree.
        EXPECT_EQ(vcl::ConvertTextToBinary(Form(c.written), "form.txt"), binary) << "without the tree";
        EXPECT_EQ(vcl::ConvertBinaryToText(binary, "form.bin", nullptr), text) << "without the tree";
    }
}

TEST(FormStreamText, DecodedValues) {
    // #$1F600 is a hex code beyond U+FFFF; it is appended to the text as 4 bytes of UTF-8.
    const FormObject form = ParseTextForm(Form("  A = 'caf\xC3\xA9'#$1F600\n  B = $FF\n  C = 12.3456c\n"
                                               "  D = 0.1\n  E = {00FF}\n  F = [a, b]"),
                                          "form.txt");
    ASSERT_EQ(form.Properties.size(), 6u);
    EXPECT_EQ(form.Properties[0].Value.Text, "caf\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(form.Properties[1].Value.Integer, 255);
    // 12.3456 currency is stored as 123456, that is, scaled by 10000.
    EXPECT_EQ(form.Properties[2].Value.Integer, 123456);
    // Exact equality with 0.1L means the text is parsed to full long double precision.
    EXPECT_EQ(form.Properties[3].Value.Number, 0.1L);
    // Each pair of hex digits becomes one byte, including zero.
    EXPECT_EQ(form.Properties[4].Value.Text, std::string("\x00\xFF", 2));
    EXPECT_EQ(form.Properties[5].Value.Elements, (std::vector<std::string>{"a", "b"}));
}

// A keyword followed by '=' is taken as a property name. Flags, child positions and nameless
// headers are all covered.
TEST(FormStreamText, ObjectHeadersFlagsAndKeywordsAsPropertyNames) {
    const std::string text =
        "object MainForm: TMainForm\n"
        "  Left = 0\n"
        "  end = 1\n"
        "  object = 2\n"
        "  Font.Style = []\n"
        "  object Panel1: TPanel [2]\n"
        "    Left = 24\n"
        "  end\n"
        "  inherited Button1: TButton\n"
        "  end\n"
        "  inline Frame1: TFrame1 [-1]\n"
        "    inherited Label1: TLabel\n"
        "    end\n"
        "  end\n"
        "  inherited inline Frame2: TFrame2\n"
        "  end\n"
        "  inherited inline: TFrame3\n"
        "  end\n"
        "  object TTimer\n"
        "  end\n"
        "end\n";
    // The text is parsed as a whole, nested children included.
    const FormObject form = ParseTextForm(text, "form.txt");
    EXPECT_EQ(form.Name, "MainForm");
    EXPECT_EQ(form.ClassName, "TMainForm");
    // "end = 1" and "object = 2" count as properties, not as an object end or a new object.
    ASSERT_EQ(form.Properties.size(), 4u);
    EXPECT_EQ(form.Properties[1].Name, "end");
    EXPECT_EQ(form.Properties[2].Name, "object");
    ASSERT_EQ(form.Children.size(), 6u);
    const FormObject& panel = form.Children[0];
    EXPECT_EQ(panel.Flags, vcl::ffChildPos);
    EXPECT_EQ(panel.ChildPosition, 2);
    // In text, SourcePosition is the header's line number; in binary it is a byte offset.
    EXPECT_EQ(panel.SourcePosition, 6u) << "the line of its header";
    EXPECT_EQ(form.Children[1].Flags, vcl::ffInherited);
    // A bracketed position in the header sets ffChildPos along with the other flags.
    EXPECT_EQ(form.Children[2].Flags, vcl::ffInline | vcl::ffChildPos);
    EXPECT_EQ(form.Children[2].ChildPosition, -1);
    EXPECT_EQ(form.Children[2].Children.at(0).Flags, vcl::ffInherited);
    EXPECT_EQ(form.Children[3].Flags, vcl::ffInherited | vcl::ffInline);
    EXPECT_EQ(form.Children[4].Flags, vcl::ffInherited);
    // Before a colon, "inline" is the object's name, so only ffInherited is set.
    EXPECT_EQ(form.Children[4].Name, "inline");
    EXPECT_EQ(form.Children[5].Name, "");
    // A header with no colon names only the class and leaves the name empty.
    EXPECT_EQ(form.Children[5].ClassName, "TTimer");
    // The writer reproduces this exact layout, down to indentation and line breaks.
    EXPECT_EQ(WriteTextForm(form), text) << "the writer writes this layout";
    const Bytes binary = WriteBinaryForm(form);
    // The direct conversions must match the tree-based results for nested children and their ends.
    EXPECT_EQ(vcl::ConvertTextToBinary(text, "form.txt"), binary) << "children and their ends without the tree";
    EXPECT_EQ(vcl::ConvertBinaryToText(binary, "form.bin", nullptr), text) << "children and their ends without the tree";
}

TEST(FormStreamText, KeywordsIgnoreCaseAndTheFileMayHaveABomAndCrLf) {
    // Keywords match in any case, the UTF-8 byte order mark is skipped, CRLF line ends are
    // accepted, and the final "End" needs no newline.
    const FormObject form = ParseTextForm("\xEF\xBB\xBFOBJECT a: TA\r\n  x = 1\r\n  INHERITED b: TB\r\n  END\r\nEnd", "f");
    EXPECT_EQ(form.Name, "a");
    EXPECT_EQ(form.Properties.at(0).Value.Integer, 1);
    EXPECT_EQ(form.Children.at(0).Flags, vcl::ffInherited);
    // The byte order mark takes no column, so the first real character is at column 1.
    EXPECT_EQ(ParseError("\xEF\xBB\xBF@"), "form.txt:1:1: unexpected character '@'") << "the mark is no column";
}

TEST(FormStreamText, NamesBeyondAsciiAreUtf8InTheTextAndInTheShortStrings) {
    // A Cyrillic "С" inside a Latin name, as real forms have it; an Arabic-Indic digit after the start.
    const std::string text =
        "object Manuten\xC3\xA7\xC3\xA3o: TManuten\xC3\xA7\xC3\xA3o\n"
        "  ds\xD0\xA1ontraindications.DataSet = A\xC3\xA7\xC3\xA3o.Tabela\xD9\xA3\n"
        "  Op\xC3\xA7\xC3\xB5" "es = [op\xC3\xA7\xC3\xA3o, _\xC3\xB1]\n"
        "end\n";
    // Names may mix scripts, as long as each character is one the parser accepts.
    const FormObject form = ParseTextForm(text, "form.txt");
    EXPECT_EQ(form.Name, "Manuten\xC3\xA7\xC3\xA3o");
    ASSERT_EQ(form.Properties.size(), 2u);
    EXPECT_EQ(form.Properties[0].Name, "ds\xD0\xA1ontraindications.DataSet");
    // A digit beyond ASCII is accepted after the first character of a dotted identifier.
    EXPECT_EQ(form.Properties[0].Value.Text, "A\xC3\xA7\xC3\xA3o.Tabela\xD9\xA3");
    EXPECT_EQ(form.Properties[1].Value.Elements, (std::vector<std::string>{"op\xC3\xA7\xC3\xA3o", "_\xC3\xB1"}));

    const Bytes binary = WriteBinaryForm(form);
    // Copies the bytes into a string so the prefix can be matched as text.
    const std::string stored(binary.begin(), binary.end());
    // 0x0D = 13 bytes: "TManuten" is 8, ç and ã are 2 each, and o is 1. "Manutenção" is 12 (0x0C).
    // The root has no prefix byte before its class name.
    EXPECT_TRUE(stored.starts_with("TPF0\x0DTManuten\xC3\xA7\xC3\xA3o\x0CManuten\xC3\xA7\xC3\xA3o"))
        << "short strings hold the UTF-8 bytes, and their length counts bytes";
    // Reading the binary back gives the same text, non-ASCII names included.
    EXPECT_EQ(WriteTextForm(ReadBinaryForm(binary, "form.bin")), text);
}

// Nests `levels` nameless "object TX" headers, one per line, then closes them all.
std::string NestedObjects(std::size_t levels) {
    std::string text;
    for (std::size_t i = 0; i < levels; ++i) text += "object TX\n";
    for (std::size_t i = 0; i < levels; ++i) text += "end\n";
    return text;
}

std::string NestedLists(std::size_t levels) {
    return Form("  P = " + std::string(levels, '(') + std::string(levels, ')'));
}

TEST(FormStreamText, NestingUpToTheLimitIsParsed) {
    // Objects nested exactly to the limit are parsed without error.
    EXPECT_NO_THROW(ParseTextForm(NestedObjects(vcl::MaxFormNesting), "form.txt"));
    // As in binary, the root counts as one level, so lists can nest one level less deep.
    EXPECT_NO_THROW(ParseTextForm(NestedLists(vcl::MaxFormNesting - 1), "form.txt"));
}

// Text to parse, and the error message expected after "form.txt:".
struct ErrorCase {
    std::string text;
    const char* message;  // after "form.txt:"
};

TEST(FormStreamText, ParseErrorsSayLineAndColumn) {
    const ErrorCase cases[] = {
        {"", "1:1: unexpected end of file (expected 'object', 'inherited' or 'inline')"},
        {"Form1: TForm1", "1:1: expected 'object', 'inherited' or 'inline' but found 'Form1'"},
        {"object Form1: TForm1\n  Left 5\nend", "2:8: expected '=' but found '5'"},
        {"object Form1: TForm1\n  Left = 5\n", "3:1: unexpected end of file (expected a property, an object or 'end')"},
        {"object Form1: TForm1\nend\nx", "3:1: expected end of file but found 'x'"},
        {"object A: TA\n  object B: TB\n  end\n  Left = 1\nend", "4:3: property 'Left' after a child object (properties come first)"},
        {"object A: TA\n  object B: TB\n  end\n  5", "4:3: expected an object or 'end' but found '5'"},
        {"object Form1: 5\nend", "1:15: expected a class name but found '5'"},
        {"object Form1: TForm1 [x]\nend", "1:23: expected a child position but found 'x'"},
        {"object a.b: TA\nend", "1:8: 'a.b' is not a valid name"},
        {"object " + std::string(256, 'a') + ": TA\nend", "1:8: name longer than 255 bytes"},
        {"object " + Repeated("\xC3\xA4", 128) + ": TA\nend", "1:8: name longer than 255 bytes"},
        {"object " + std::string(240, 'T') + "\nend", "1:8: class name longer than 239 characters"},
        {Form("  P = 'abc"), "2:7: unterminated string"},
        {Form("  P = 'ab\n'"), "2:7: unterminated string"},
        {Form("  P = 'a' 'b'"), "2:11: expected a property, an object or 'end' but found a string"},
        {Form("  P = 'a' + 5"), "2:13: expected a string after '+' but found '5'"},
        {Form("  P = 'a'#"), "2:10: expected a character code after '#'"},
        {Form("  P = #1114112"), "2:7: character code out of range"},
        {Form("  P = 'a'#55357'b'"), "2:10: unpaired surrogate in a character code"},
        {Form("  P = #56832"), "2:7: unpaired surrogate in a character code"},
        {Form("  P = '\xFF'"), "2:8: invalid UTF-8 in a string"},
        {Form("  Caption = '\xC3\xA9' \xE2\x82\xAC"), "2:17: unexpected character U+20AC"},
        {"object \xC3\x97: TA\nend", "1:8: unexpected character U+00D7"},
        {"object \xD9\xA3" "a: TA\nend", "1:8: unexpected character U+0663"},
        {"object a\xCC\x81: TA\nend", "1:9: unexpected character U+0301"},
        {Form("  // comment"), "2:3: unexpected character '/'"},
        {Form("  P = 9223372036854775808"), "2:7: integer out of range"},
        {Form("  P = $10000000000000000"), "2:7: integer out of range"},
        {Form("  P = 12abc"), "2:7: invalid number '12abc'"},
        {Form("  P = 12\xC3\xA9"), "2:7: invalid number '12\xC3\xA9'"},
        {Form("  P = 1.5s\xC3\xA9"), "2:7: invalid number '1.5s\xC3\xA9'"},
        {Form("  P = 1."), "2:7: invalid number '1.'"},
        {Form("  P = 1e"), "2:7: invalid number '1e'"},
        {Form("  P = $"), "2:7: invalid number '$'"},
        {Form("  P = 1E99999"), "2:7: float out of range"},
        {Form("  P = 1E-99999"), "2:7: float out of range"},
        {Form("  P = 1E39s"), "2:7: float out of range"},
        {Form("  P = 0.00001c"), "2:7: currency has more than 4 decimal places"},
        {Form("  P = 922337203685477.5808c"), "2:7: currency out of range"},
        {Form("  P = =") , "2:7: expected a value but found '='"},
        {Form("  P = [a,]"), "2:10: expected a set element but found ']'"},
        {Form("  P = [a b]"), "2:10: expected ',' but found 'b'"},
        {"object A: TA\n  P = ( 1", "2:10: unexpected end of file (expected a value or ')')"},
        {Form("  P = ( 1 null )"), "2:11: Null cannot stand in a list (the binary stream ends a list with it)"},
        {Form("  P = {0A1}"), "2:11: odd number of hex digits in binary data"},
        {Form("  P = {0G}"), "2:9: invalid character 'G' in binary data"},
        {"object A: TA\n  P = {\n  00", "2:7: unterminated binary data"},
        {Form("  P = < foo >"), "2:9: expected 'item' or '>' but found 'foo'"},
        {Form("  P = < item [2147483648] end >"), "2:15: item order out of range"},
        {Form("  P = < item\n  X = 1 >"), "3:9: expected a property or 'end' but found '>'"},
        {NestedObjects(vcl::MaxFormNesting + 1), "65:1: nesting deeper than 64 levels"},
        {NestedLists(vcl::MaxFormNesting), "2:70: nesting deeper than 64 levels"},
    };
    // Each text is parsed separately; any text that parses is reported as "no error".
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.text);
        // The file name and the "line:column" position are part of the compared message.
        EXPECT_EQ(ParseError(c.text), std::string("form.txt:") + c.message);
    }
}

// A tree the text form cannot express, how the error names its location, and the problem it
// states.
struct UnwritableCase {
    const char* name;
    FormObject tree;
    const char* where;
    const char* problem;
};

// The text writer refuses these trees with an EFilerError rather than write text that would parse
// back differently or not at all.
TEST(FormStreamText, TreesTheTextCannotSayAreRefused) {
    const auto with = [](FormValue value) { return Object("TForm1", "Form1", {{"P", std::move(value)}}); };
    // An unnamed inherited child of class "inline" would be written "inherited inline", which
    // parses as the inherited and inline flags.
    FormObject inherited_inline_class = Object("TForm1", "Form1", {}, {Object("inline", "")});
    inherited_inline_class.Children[0].Flags = vcl::ffInherited;
    // An unnamed object is located as "an unnamed <class>", a named one as "<name>: <class>", and
    // a property is located after its object.
    const UnwritableCase cases[] = {
        {"NaN", with(Number(vaExtended, NAN)), "Form1: TForm1, property P", "a float that is not a finite number"},
        {"infinity", with(Number(vaSingle, INFINITY)), "Form1: TForm1, property P",
         "a float that is not a finite number"},
        {"identifier with a space", with(Text(vaIdent, "a b")), "Form1: TForm1, property P",
         "the identifier 'a b' is not an identifier"},
        {"identifier that reads as a constant", with(Text(vaIdent, "True")), "Form1: TForm1, property P",
         "the identifier 'True' would read back as a constant"},
        {"identifier that reads as Null", with(Text(vaIdent, "NULL")), "Form1: TForm1, property P",
         "the identifier 'NULL' would read back as a constant"},
        {"set element", with(Set({"fsBold", "9"})), "Form1: TForm1, property P",
         "the set element '9' is not an identifier"},
        {"property name", Object("TForm1", "Form1", {{"1x", Integer(1)}}), "Form1: TForm1, property 1x",
         "the property name '1x' is not an identifier"},
        {"class name", Object("T-1", ""), "an unnamed T-1", "the class name 'T-1' is not an identifier"},
        {"object name", Object("TForm1", "Form 1"), "Form 1: TForm1", "the object name 'Form 1' is not an identifier"},
        {"an unnamed inherited object of class inline", inherited_inline_class, "an unnamed inline",
         "an unnamed inherited object of class 'inline' cannot be told from an inline one"},
    };
    for (const UnwritableCase& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            WriteTextForm(c.tree);
            // Reached only if the writer returns normally, which marks the case as failed.
            ADD_FAILURE() << "written";
        } catch (const vcl::EFilerError& error) {
            // The message is "cannot write", then the location, " as text: ", and then the
            // problem.
            EXPECT_EQ(error.Message(), std::string("cannot write ") + c.where + " as text: " + c.problem);
        }
    }
}

}  // namespace
