// The binary form stream: what the writer writes for every kind, what the reader makes of
// kinds the writer never chooses, objects' flags, and a reader that survives any input.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "form_stream_values.h"
#include "vcl/exception.h"
#include "vcl/form_stream.h"

namespace {

using namespace form_stream_test;
using vcl::EReadError;
using vcl::ReadBinaryForm;
using vcl::WriteBinaryForm;
using enum vcl::TValueType;

FormObject FormWith(FormValue value) { return Object("TForm1", "Form1", {{"P", std::move(value)}}); }

// Reads the stream under the file name "form.bin" and returns the root's first property value.
// at(0) throws std::out_of_range if the root has no properties, instead of reading past the end.
FormValue ReadValue(const Bytes& stream) { return ReadBinaryForm(stream, "form.bin").Properties.at(0).Value; }

// Returns the EReadError message, or "no error" when the read succeeds. Any other exception type
// escapes and fails the test.
std::string ReadError(const Bytes& stream) {
    try {
        ReadBinaryForm(stream, "form.bin");
    } catch (const EReadError& error) {
        return error.Message();
    }
    return "no error";
}

// A named value and the exact tag and payload bytes the writer must emit for it.
struct WrittenCase {
    const char* name;
    FormValue value;
    Bytes expected;  // the value's tag and payload
};

// The writer picks a kind from the value itself, not from the kind it is given. So several cases
// hand it one kind and expect another, such as Int64 5 written as Int8.
TEST(FormStreamBinary, WriterChoosesThePlatformsKindsAndReaderReadsThemBack) {
    // These two lengths straddle what a one-byte length can hold: 255 still fits, 256 does not.
    const std::string a255(255, 'a');
    const std::string a256(256, 'a');
    // Integers are little-endian two's complement in the smallest kind that holds them. For
    // example, -129 is 65536 - 129 = 65407 = 0xFF7F, stored as 0x7F 0xFF. For text, "é" is 2 UTF-8
    // bytes and 1 UTF-16 unit of 2 bytes, so the tie goes to UTF-16. "aé" is 3 bytes against 4, so
    // it stays UTF-8. Currency 12.5 is stored as 125000, scaled by 10000.
    const WrittenCase cases[] = {
        {"zero", Integer(0), {0x02, 0x00}},
        {"127 is Int8", Integer(127), {0x02, 0x7F}},
        {"128 is Int16", Integer(128), {0x03, 0x80, 0x00}},
        {"-128 is Int8", Integer(-128), {0x02, 0x80}},
        {"-129 is Int16", Integer(-129), {0x03, 0x7F, 0xFF}},
        {"32767 is Int16", Integer(32767), {0x03, 0xFF, 0x7F}},
        {"-32769 is Int32", Integer(-32769), {0x04, 0xFF, 0x7F, 0xFF, 0xFF}},
        {"2^31 - 1 is Int32", Integer(2147483647), {0x04, 0xFF, 0xFF, 0xFF, 0x7F}},
        {"2^31 is Int64", Integer(2147483648), Bytes{0x13} + LittleEndian(0x80000000, 8)},
        {"-2^31 - 1 is Int64", Integer(-2147483649), Bytes{0x13} + LittleEndian(0xFFFFFFFF7FFFFFFF, 8)},
        {"smallest Int64", Integer(std::numeric_limits<std::int64_t>::min()),
         Bytes{0x13} + LittleEndian(0x8000000000000000, 8)},
        {"an Int64 kind is re-narrowed", Integer(5, vaInt64), {0x02, 0x05}},
        {"empty string", Text(vaString, ""), {0x06, 0x00}},
        {"255 ASCII bytes are a short string", Text(vaString, a255), Bytes{0x06, 0xFF} + Raw(a255)},
        {"256 ASCII bytes are a long string", Text(vaString, a256), Bytes{0x0C} + LittleEndian(256, 4) + Raw(a256)},
        {"a long-string kind is re-classified", Text(vaLString, "ab"), {0x06, 0x02, 'a', 'b'}},
        {"control characters stay ASCII", Text(vaString, std::string("a\0\r", 3)), {0x06, 0x03, 'a', 0x00, '\r'}},
        // Beyond ASCII, the smaller wide kind: UTF-8 when its bytes are fewer than two per UTF-16 unit.
        {"UTF-8 as long as UTF-16 is UTF-16", Text(vaString, "\xC3\xA9"), {0x12, 1, 0, 0, 0, 0xE9, 0x00}},
        {"UTF-8 one byte shorter is UTF-8", Text(vaWString, "a\xC3\xA9"), {0x14, 3, 0, 0, 0, 'a', 0xC3, 0xA9}},
        {"UTF-8 one byte longer is UTF-16", Text(vaUTF8String, "\xE2\x82\xAC"), {0x12, 1, 0, 0, 0, 0xAC, 0x20}},
        {"two digits and a CJK character are UTF-8", Text(vaWString, "12\xE5\xAD\x97"),
         {0x14, 5, 0, 0, 0, '1', '2', 0xE5, 0xAD, 0x97}},
        {"beyond U+FFFF, as long as its surrogate pair, is UTF-16", Text(vaUTF8String, "\xF0\x9F\x98\x80"),
         {0x12, 2, 0, 0, 0, 0x3D, 0xD8, 0x00, 0xDE}},
        {"beyond U+FFFF and one ASCII character is UTF-8", Text(vaWString, "\xF0\x9F\x98\x80!"),
         {0x14, 5, 0, 0, 0, 0xF0, 0x9F, 0x98, 0x80, '!'}},
        {"a UTF-8 string kind is re-classified", Text(vaUTF8String, "x"), {0x06, 0x01, 'x'}},
        {"extended 1.5", Number(vaExtended, 1.5L), {0x05, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x3F}},
        {"extended keeps all 64 mantissa bits", Number(vaExtended, 0.1L),
         {0x05, 0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0x3F}},
        {"extended negative zero", Number(vaExtended, -0.0L), {0x05, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x80}},
        {"extended smallest denormal", Number(vaExtended, std::numeric_limits<long double>::denorm_min()),
         {0x05, 1, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00}},
        {"extended largest", Number(vaExtended, LDBL_MAX),
         {0x05, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0x7F}},
        {"extended infinity", Number(vaExtended, -INFINITY), {0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xFF}},
        {"single", Number(vaSingle, 1.5L), {0x0F, 0x00, 0x00, 0xC0, 0x3F}},
        {"double", Number(vaDouble, 1.5L), {0x15, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F}},
        {"date", Number(vaDate, -1.25L), {0x11, 0, 0, 0, 0, 0, 0, 0xF4, 0xBF}},
        {"currency 12.5", Integer(125000, vaCurrency), Bytes{0x10} + LittleEndian(125000, 8)},
        {"true", Value(vaTrue), {0x09}},
        {"false", Value(vaFalse), {0x08}},
        {"nil", Value(vaNil), {0x0D}},
        {"Null is the end-of-list tag", Value(vaNull), {0x00}},
        {"identifier", Text(vaIdent, "alClient"), Bytes{0x07} + ShortString("alClient")},
        {"binary", Text(vaBinary, std::string("\x00\xFF", 2)), {0x0A, 2, 0, 0, 0, 0x00, 0xFF}},
        {"empty set", Set({}), {0x0B, 0x00}},
        {"set", Set({"fsBold", "fsItalic"}), Bytes{0x0B} + ShortString("fsBold") + ShortString("fsItalic") + Bytes{0}},
        {"empty list", List({}), {0x01, 0x00}},
        {"list", List({Text(vaString, "a"), List({Integer(5)})}), {0x01, 0x06, 1, 'a', 0x01, 0x02, 5, 0x00, 0x00}},
        {"empty collection", Collection({}), {0x0E, 0x00}},
        {"collection items with and without order",
         Collection({{std::nullopt, {{"W", Integer(5)}}}, {300, {}}}),
         Bytes{0x0E, 0x01} + ShortString("W") + Bytes{0x02, 5, 0x00, 0x03, 0x2C, 0x01, 0x01, 0x00, 0x00}},
        {"a collection item's Null value", Collection({{std::nullopt, {{"Value", Value(vaNull)}}}}),
         Bytes{0x0E, 0x01} + ShortString("Value") + Bytes{0x00, 0x00, 0x00}},
    };
    // Each case is checked both from the tree and from its own bytes.
    for (const WrittenCase& c : cases) {
        // Labels any failure with the case name so a broken kind is easy to find.
        SCOPED_TRACE(c.name);
        // Embeds the expected value bytes in a complete form stream, so the writer output can be
        // compared whole.
        const Bytes stream = FormWithValue(c.expected);
        // The writer must produce exactly these bytes for the value wrapped by FormWith.
        EXPECT_EQ(WriteBinaryForm(FormWith(c.value)), stream);
        // Reading the bytes and writing them again must reproduce them byte for byte. So the
        // reader keeps everything the writer needs.
        EXPECT_EQ(WriteBinaryForm(ReadBinaryForm(stream, "form.bin")), stream);
    }
}

// Stored bytes and the value the reader must build from them. This covers kinds and encodings the
// writer itself never chooses.
struct ReadCase {
    const char* name;
    Bytes stored;
    FormValue expected;
};

TEST(FormStreamBinary, ReaderKeepsStoredKindsAndDecodesText) {
    // The reader keeps wide integer kinds instead of narrowing them, and sign-extends: 0x8000 as
    // Int16 is -32768. Short and long string bytes are taken as Latin-1 and turned into UTF-8, so
    // 0xE9 becomes C3 A9. Identifier bytes are kept as stored.
    const ReadCase cases[] = {
        {"a wide integer kind is kept", {0x04, 5, 0, 0, 0}, Integer(5, vaInt32)},
        {"Int16 sign", {0x03, 0x00, 0x80}, Integer(-32768, vaInt16)},
        {"Int64 sign", Bytes{0x13} + LittleEndian(~std::uint64_t{0}, 8), Integer(-1, vaInt64)},
        {"currency as stored", Bytes{0x10} + LittleEndian(~std::uint64_t{0}, 8), Integer(-1, vaCurrency)},
        {"short string bytes are Latin-1", {0x06, 2, 'c', 0xE9}, Text(vaString, "c\xC3\xA9")},
        {"long string bytes are Latin-1", {0x0C, 1, 0, 0, 0, 0xFF}, Text(vaLString, "\xC3\xBF")},
        {"UTF-8 string", {0x14, 2, 0, 0, 0, 0xC3, 0xA9}, Text(vaUTF8String, "\xC3\xA9")},
        {"wide string with a surrogate pair", {0x12, 3, 0, 0, 0, 'a', 0, 0x3D, 0xD8, 0x00, 0xDE},
         Text(vaWString, "a\xF0\x9F\x98\x80")},
        {"identifier bytes as stored", {0x07, 1, 0xE9}, Text(vaIdent, "\xE9")},
        {"extended", {0x05, 0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0x3F}, Number(vaExtended, 0.1L)},
        {"extended pseudo-denormal", {0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0x00},
         Number(vaExtended, LDBL_MIN)},
        {"single", {0x0F, 0xCD, 0xCC, 0xCC, 0x3D}, Number(vaSingle, 0.1f)},
        {"double", {0x15, 0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F}, Number(vaDouble, 0.1)},
    };
    // Every field is compared separately, so a mismatch names the field that differs.
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const FormValue value = ReadValue(FormWithValue(c.stored));
        EXPECT_EQ(value.Type, c.expected.Type);
        EXPECT_EQ(value.Integer, c.expected.Integer);
        // The floats are compared with exact equality, so the decoded bits must match the literal
        // exactly.
        EXPECT_EQ(value.Number, c.expected.Number);
        EXPECT_EQ(value.Text, c.expected.Text);
    }
    // A NaN never compares equal to itself, so this case is checked with std::isnan outside the
    // table.
    EXPECT_TRUE(std::isnan(ReadValue(FormWithValue({0x05, 1, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F})).Number));
}

// Child object prefixes carry the flags, and a child position follows only when ffChildPos is set.
// Offsets are byte positions in the stream.
TEST(FormStreamBinary, ObjectFlagsChildPositionsAndOffsets) {
    FormObject root = Object("TForm1", "Form1", {}, {Object("TPanel", "Panel1"), Object("TFrame", ""),
                                                     Object("TFrame2", "Frame2", {}, {Object("TEdit", "Edit1")})});
    // This child has no ffChildPos, so no position is written after its prefix.
    root.Children[0].Flags = vcl::ffInherited;
    root.Children[1].Flags = vcl::ffInline | vcl::ffChildPos;
    root.Children[1].ChildPosition = 3;
    root.Children[2].Flags = vcl::ffInherited | vcl::ffInline | vcl::ffChildPos;
    root.Children[2].ChildPosition = -200;
    // The prefix bytes follow the flags set above: 0xF1 for ffInherited alone, 0xF6 for
    // ffInline|ffChildPos, 0xF7 for all three. Position 3 is written as Int8 (0x02 3). -200 is
    // Int16 0xFF38, written 0x38 0xFF. Each object ends its properties and then its children with
    // a zero. Frame2 ends its properties with 0, holds Edit1, then closes its children with 0. A
    // last 0 closes the root's children.
    const Bytes expected = Raw("TPF0") + ShortString("TForm1") + ShortString("Form1") + Bytes{0} +
                           Bytes{0xF1} + ShortString("TPanel") + ShortString("Panel1") + Bytes{0, 0} +
                           Bytes{0xF6, 0x02, 3} + ShortString("TFrame") + ShortString("") + Bytes{0, 0} +
                           Bytes{0xF7, 0x03, 0x38, 0xFF} + ShortString("TFrame2") + ShortString("Frame2") + Bytes{0} +
                           ShortString("TEdit") + ShortString("Edit1") + Bytes{0, 0} + Bytes{0} + Bytes{0};
    EXPECT_EQ(WriteBinaryForm(root), expected);

    const FormObject read = ReadBinaryForm(expected, "form.bin");
    ASSERT_EQ(read.Children.size(), 3u);
    // The root starts right after the 4-byte signature.
    EXPECT_EQ(read.SourcePosition, 4u);
    EXPECT_EQ(read.Children[0].Flags, vcl::ffInherited);
    // Without ffChildPos the reader leaves the position empty rather than zero.
    EXPECT_FALSE(read.Children[0].ChildPosition);
    // 18 = 4 (signature) + 7 ("TForm1" with its length byte) + 6 ("Form1") + 1 (the end of the
    // root's properties).
    EXPECT_EQ(read.Children[0].SourcePosition, 18u);
    EXPECT_EQ(read.Children[1].Flags, vcl::ffInline | vcl::ffChildPos);
    EXPECT_EQ(read.Children[1].ChildPosition, 3);
    // An object with no name reads back as an empty name.
    EXPECT_EQ(read.Children[1].Name, "");
    EXPECT_EQ(read.Children[2].ChildPosition, -200);
    ASSERT_EQ(read.Children[2].Children.size(), 1u);
    EXPECT_EQ(read.Children[2].Children[0].Name, "Edit1");
}

// Objects nested `levels` deep, each a TX with no name and no properties.
Bytes NestedObjects(std::size_t levels) {
    // Each level adds a "TX" header with an empty name and one zero ending its properties. The
    // trailing zeros then close every child list, innermost first. Each level is 5 bytes.
    Bytes stream = Raw("TPF0");
    for (std::size_t i = 0; i < levels; ++i) stream = stream + ShortString("TX") + ShortString("") + Bytes{0};
    return stream + Bytes(levels, 0);
}

// The root object with property P holding lists nested `levels` deep.
Bytes NestedLists(std::size_t levels) {
    // Opens `levels` lists and then closes them all, inside property P of the root.
    return FormWithValue(Bytes(levels, 0x01) + Bytes(levels, 0x00));
}

TEST(FormStreamBinary, NestingUpToTheLimitIsReadAndPaddingIsAllowed) {
    // Object nesting is accepted right up to the limit.
    EXPECT_NO_THROW(ReadBinaryForm(NestedObjects(vcl::MaxFormNesting), "form.bin"));
    // The root object counts as one level, so lists inside it can go one level less deep than
    // objects can.
    EXPECT_NO_THROW(ReadBinaryForm(NestedLists(vcl::MaxFormNesting - 1), "form.bin"));
    // Zero bytes after the root object are accepted as padding. A nonzero byte there is an error,
    // as the trailing-data case below shows.
    EXPECT_NO_THROW(ReadBinaryForm(FormWithProperties({}) + Bytes(7, 0), "form.bin"));
}

// A stream, and the message the reader must report for it after the file-name prefix.
struct MalformedCase {
    const char* name;
    Bytes stream;
    const char* message;
};

TEST(FormStreamBinary, MalformedStreamsSayWhereTheyGoWrong) {
    const Bytes head = Raw("TPF0") + ShortString("TForm1") + ShortString("Form1");  // properties at 17
    // FormWithValue puts the value tag at 19: the properties start at 17, and "P" with its length
    // byte takes 2. Length fields therefore start at 20, and wide units start at 24, after the
    // 4-byte length. A wide length of 2^31 units needs 2^32 bytes at two per unit, so the message
    // shows a byte count above 32 bits. Nested objects cost 5 bytes a level, so the 65th starts at
    // 4 + 64*5 = 324. The 64th list tag sits at 19 + 63 = 82.
    const MalformedCase cases[] = {
        {"empty", {}, "offset 0: unexpected end of stream"},
        {"cut signature", Raw("TPF"), "offset 3: unexpected end of stream"},
        {"bad signature", Raw("TPF1") + ShortString("T"), "offset 0: missing signature 'TPF0'"},
        {"unknown tag", FormWithValue({0x16}), "offset 19: unknown value type 22"},
        {"unknown flag", Raw("TPF0") + Bytes{0xF8} + ShortString("T"), "offset 4: invalid object prefix 0xF8"},
        {"prefix without flags", Raw("TPF0") + Bytes{0xF0} + ShortString("T"), "offset 4: invalid object prefix 0xF0"},
        {"empty class name", Raw("TPF0") + Bytes{0, 0, 0, 0}, "offset 4: empty class name"},
        {"class name too long", Raw("TPF0") + Bytes{0xF1} + ShortString(std::string(240, 'T')) + Bytes{0, 0, 0},
         "offset 5: class name too long"},
        {"child position not an integer", Raw("TPF0") + Bytes{0xF2, 0x06, 1, 'x'} + ShortString("T") + Bytes{0, 0, 0},
         "offset 5: the child position is not an integer"},
        {"short string past the end", head + Bytes{200, 'P', 0, 0},
         "offset 17: length 200 needs 200 bytes but only 3 are left"},
        {"huge long string", FormWithValue({0x0C, 0xFF, 0xFF, 0xFF, 0xFF}),
         "offset 20: length 4294967295 needs 4294967295 bytes but only 2 are left"},
        {"huge wide string", FormWithValue({0x12, 0x00, 0x00, 0x00, 0x80}),
         "offset 20: length 2147483648 needs 4294967296 bytes but only 2 are left"},
        {"huge binary", FormWithValue({0x0A, 0xFF, 0xFF, 0xFF, 0x7F}),
         "offset 20: length 2147483647 needs 2147483647 bytes but only 2 are left"},
        {"high surrogate last", FormWithValue({0x12, 1, 0, 0, 0, 0x3D, 0xD8}),
         "offset 24: unpaired surrogate in a wide string"},
        {"lone low surrogate", FormWithValue({0x12, 1, 0, 0, 0, 0x00, 0xDE}),
         "offset 24: unpaired surrogate in a wide string"},
        {"high surrogate before a letter", FormWithValue({0x12, 2, 0, 0, 0, 0x3D, 0xD8, 'A', 0}),
         "offset 24: unpaired surrogate in a wide string"},
        {"invalid UTF-8", FormWithValue({0x14, 2, 0, 0, 0, 'A', 0xFF}), "offset 25: invalid UTF-8 in a UTF-8 string"},
        {"collection item of another kind", FormWithValue({0x0E, 0x06, 0, 0x00}),
         "offset 20: a collection item must start with a list tag"},
        {"collection order without a list", FormWithValue({0x0E, 0x02, 1, 0x06, 0, 0x00}),
         "offset 22: a collection item must start with a list tag"},
        {"collection order of 64 bits", FormWithValue(Bytes{0x0E, 0x13} + LittleEndian(1, 8) + Bytes{0x01, 0, 0}),
         "offset 20: a collection item must start with a list tag"},
        {"objects too deep", NestedObjects(vcl::MaxFormNesting + 1), "offset 324: nesting deeper than 64 levels"},
        {"lists too deep", NestedLists(vcl::MaxFormNesting), "offset 82: nesting deeper than 64 levels"},
        {"trailing data", FormWithProperties({}) + Bytes{0, 0, 7}, "offset 21: unexpected data after the root object"},
    };
    // Every message is the file name, ": ", and then the case's own text.
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing whole messages also checks each offset reported.
        EXPECT_EQ(ReadError(c.stream), std::string("form.bin: ") + c.message);
    }
}

// With Start set, the stream is read where it lies in a larger buffer. Offsets stay relative to
// the whole buffer.
TEST(FormStreamBinary, AStreamBehindAHeaderIsReadWhereItLiesWithTheFilesOffsets) {
    const Bytes header = Raw("HEAD");
    const Bytes stream = FormWithValue({0x02, 5});
    // An empty EndOfData keeps the default "unexpected end of stream" wording, as the cut case
    // below shows.
    const vcl::TStreamPlace behind_header{.Start = header.size(), .EndOfData = {}};
    const FormObject read = ReadBinaryForm(header + stream, "form.res", nullptr, behind_header);
    // 8 = the 4-byte header + the 4-byte signature.
    EXPECT_EQ(read.SourcePosition, 8u);
    // 21 = the 4-byte header + the 17 bytes before the first property.
    EXPECT_EQ(read.Properties.at(0).SourcePosition, 21u);
    // The text conversion is unaffected by where the stream starts in the buffer.
    EXPECT_EQ(vcl::ConvertBinaryToText(header + stream, "form.res", nullptr, behind_header),
              vcl::ConvertBinaryToText(stream, "form.bin", nullptr));

    const auto error = [](const Bytes& bytes, const vcl::TStreamPlace& place) {
        try {
            ReadBinaryForm(bytes, "form.res", nullptr, place);
        } catch (const EReadError& error) {
            return error.Message();
        }
        return std::string("no error");
    };
    // The signature error points at the header's end, offset 4, not at 0.
    EXPECT_EQ(error(header + Raw("TPF1"), behind_header), "form.res: offset 4: missing signature 'TPF0'");
    // Drops the last of the stream's 23 bytes (19 + a 2-byte Int8 value + 2 closing zeros),
    // leaving 26 bytes in all.
    const Bytes cut = header + Bytes(stream.begin(), stream.end() - 1);
    EXPECT_EQ(error(cut, behind_header), "form.res: offset 26: unexpected end of stream");
    // A nonempty EndOfData replaces the end-of-stream wording, while the offset is kept.
    EXPECT_EQ(error(cut, {.Start = header.size(), .EndOfData = "the entry is too short"}),
              "form.res: offset 26: the entry is too short");
}

// One tree holding every kind, flags and nesting: a good stream to cut short.
FormObject EveryKind() {
    // The child's position 70000 is too large for Int16, so the position is written in a wider
    // integer kind, and its caption is non-ASCII text.
    FormObject child = Object("TPanel", "Panel1", {{"Caption", Text(vaWString, "caf\xC3\xA9")}});
    child.Flags = vcl::ffInherited | vcl::ffChildPos;
    child.ChildPosition = 70000;
    // Values are chosen so the writer emits many of its kinds: Int16, Int64, short and long
    // strings, each float kind, currency, identifier, binary, set, list and collection.
    return Object("TForm1", "Form1",
                  {{"I", Integer(-129)},
                   {"J", Integer(std::int64_t{1} << 40)},
                   {"S", Text(vaString, "short")},
                   {"L", Text(vaString, std::string(300, 'x'))},
                   {"E", Number(vaExtended, 2.5L)},
                   {"F", Number(vaSingle, 0.5L)},
                   {"D", Number(vaDouble, 0.25L)},
                   {"T", Number(vaDate, 45000.5L)},
                   {"C", Integer(12345, vaCurrency)},
                   {"Id", Text(vaIdent, "alClient")},
                   {"B", Text(vaBinary, "\x01\x02\x03")},
                   {"Set", Set({"a", "b"})},
                   {"Flags", Value(vaTrue)},
                   {"Lines", List({Text(vaString, "one"), Value(vaNil), List({})})},
                   {"Items", Collection({{2, {{"W", Integer(1)}}}, {std::nullopt, {}}})}},
                  {child});
}

// Returns the number after "offset ", or npos if the message has none. std::stoul stops at the
// colon that follows the number.
std::size_t OffsetIn(const std::string& message) {
    const std::string marker = "offset ";
    const std::size_t at = message.find(marker);
    return at == std::string::npos ? std::string::npos : std::stoul(message.substr(at + marker.size()));
}

TEST(FormStreamBinary, EveryTruncationIsAReadErrorAtOrBeforeTheCut) {
    // The stream comes from the writer, so each cut below falls inside something it really emits.
    const Bytes stream = WriteBinaryForm(EveryKind());
    // The whole stream must read cleanly, or the cuts below would prove nothing.
    ASSERT_NO_THROW(ReadBinaryForm(stream, "form.bin"));
    // Tries every proper prefix, from the empty stream up to one byte short.
    for (std::size_t length = 0; length < stream.size(); ++length) {
        SCOPED_TRACE("cut at " + std::to_string(length));
        const std::string message = ReadError(Bytes(stream.begin(), stream.begin() + length));
        // Every cut must fail with a positioned read error; none may succeed or fail any other
        // way.
        ASSERT_TRUE(message.starts_with("form.bin: offset ")) << message;
        // An error may be found before the cut, such as a length that overruns it, but never past
        // it.
        EXPECT_LE(OffsetIn(message), length) << message;
        if (message.ends_with("unexpected end of stream")) {
            // An end-of-stream error must point exactly at where the data stops.
            EXPECT_EQ(OffsetIn(message), length) << message;
        }
    }
}

}  // namespace
