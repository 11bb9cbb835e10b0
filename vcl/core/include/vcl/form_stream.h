// The binary form-stream format ("TPF0") and its text form, as one tree model.
// The run-time form reader applies a tree read from a resource; the formconv tool converts
// between the text form and the binary one. Neither knows any component class: the stream
// describes itself, and what a property means is the class tables' business.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

class TCodePage;

// The value kinds of the binary format, with their stored tag bytes.
enum class TValueType : std::uint8_t {
    vaNull = 0,
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    vaString = 6,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaBinary = 10,
    vaSet = 11,
    vaLString = 12,
    vaNil = 13,
    vaCollection = 14,
    vaSingle = 15,
    vaCurrency = 16,
    vaDate = 17,
    vaWString = 18,
    vaInt64 = 19,
    vaUTF8String = 20,
    vaDouble = 21,
};

struct FormProperty;

struct FormCollectionItem {
    std::optional<std::int64_t> Order;  // the item's stored order value, if any
    std::vector<FormProperty> Properties;
};

// One stored value. `Type` is the kind as stored; which members hold the value follows from it:
//   vaInt8..vaInt32, vaInt64    -> Integer
//   vaCurrency                  -> Integer, the amount times 10000 (as stored)
//   vaExtended, vaSingle, vaDouble, vaDate -> Number
//   vaString, vaLString, vaWString, vaUTF8String -> Text, as UTF-8
//   vaIdent                     -> Text
//   vaBinary                    -> Text, the raw bytes
//   vaSet                       -> Elements
//   vaList                      -> List
//   vaCollection                -> Items
//   vaFalse, vaTrue, vaNil, vaNull -> nothing
// A property's value may be vaNull (a Null value, stored as the end-of-list tag); a list's
// element never is, since that tag ends the list.
struct FormValue {
    TValueType Type = TValueType::vaNull;
    std::int64_t Integer = 0;
    long double Number = 0;
    std::string Text;
    std::vector<std::string> Elements;
    std::vector<FormValue> List;
    std::vector<FormCollectionItem> Items;

    bool IsInteger() const noexcept;  // vaInt8..vaInt32, vaInt64 (not currency: its Integer is scaled)
    bool IsString() const noexcept;   // any of the four string kinds
    bool IsFloat() const noexcept;    // extended, single, double (not date, not currency)
};

struct FormProperty {
    std::string Name;  // may be dotted: "Font.Name", "Lines.Strings"
    FormValue Value;
    // Where the property's name stands: as FormObject's.
    std::size_t SourcePosition = 0;
    std::size_t SourceColumn = 0;
};

// Flags of an object entry's prefix byte.
enum TFilerFlag : std::uint8_t {
    ffInherited = 1,
    ffChildPos = 2,
    ffInline = 4,
};

struct FormObject {
    std::uint8_t Flags = 0;                     // TFilerFlag bits
    std::optional<std::int64_t> ChildPosition;  // present exactly when ffChildPos is set
    std::string ClassName;
    std::string Name;
    std::vector<FormProperty> Properties;
    std::vector<FormObject> Children;
    // Where the object began in its source: a byte offset for a binary stream, a line for text
    // (and the column, counted from 1 in characters, for text only).
    std::size_t SourcePosition = 0;
    std::size_t SourceColumn = 0;
};

// Whether `object` itself stores the property `name`, names compared as the reader compares
// them (ASCII case ignored): what a description says of an object before any class is known.
bool Stores(const FormObject& object, std::string_view name);

// Objects, lists and collections nested into each other; the root object is level 1.
inline constexpr std::size_t MaxFormNesting = 64;

// Reads a whole binary stream (signature, root object, nothing after it but padding zeros).
// Any fault raises EReadError "<source>: offset N: <message>"; never reads past `bytes` and
// never allocates more than the input's size justifies. vaString and vaLString bytes are
// Latin-1 and arrive as UTF-8; names, identifiers and set elements keep their bytes as stored
// (UTF-8 when beyond ASCII).
FormObject ReadBinaryForm(std::span<const std::uint8_t> bytes, std::string_view source);
// The same with vaString and vaLString bytes read in `eight_bit_strings`, the code page of the
// tool that wrote the stream; a byte that is no character of it is a read error.
FormObject ReadBinaryForm(std::span<const std::uint8_t> bytes, std::string_view source, TCodePage& eight_bit_strings);

// Where a stream lies in the bytes handed to its reader when they hold more than the stream,
// as a file that keeps it behind a header does: it starts at `Start` and ends with the bytes,
// and offsets in messages count from the bytes' beginning, so that they are the file's.
// `EndOfData`, when not empty, says instead of "unexpected end of stream" why the bytes end.
struct TStreamPlace {
    std::size_t Start = 0;
    std::string_view EndOfData;
};
// The same for a stream at `place`; `eight_bit_strings` may be null (Latin-1).
FormObject ReadBinaryForm(std::span<const std::uint8_t> bytes, std::string_view source, TCodePage* eight_bit_strings,
                          const TStreamPlace& place);

// Writes a tree as the platform writes it (narrowest integers, short/long/wide strings,
// 10-byte extended floats). A tree read from binary keeps every kind when written again,
// except that integers are re-narrowed and strings re-classified: ASCII-only text of at most
// 255 bytes as vaString, longer ASCII-only text as vaLString; any other text as vaUTF8String
// when its UTF-8 bytes are fewer than twice its UTF-16 units, else as vaWString.
// The tree must be one the reader or the parser could have produced (asserted).
std::vector<std::uint8_t> WriteBinaryForm(const FormObject& root);

// Parses a UTF-8 text description (a leading byte order mark is skipped; text in another code
// page is decoded by the caller, see TCodePage); a fault raises
// EParserError "<file>:<line>:<column>: <message>", line and column counted from 1, the
// column in characters. Integers and strings get the kinds WriteBinaryForm would choose. An
// object's properties come before its children, as the binary stream stores them. `Null` (in
// any case) as a property's value is vaNull; in a list it is an error.
FormObject ParseTextForm(std::string_view text, std::string_view file);

// Writes the text description: strings in ASCII, with #nnn for every other character and two
// UTF-16 units (#55357#57237) for one beyond U+FFFF; names beyond ASCII in UTF-8; vaNull as
// `Null`. A tree read
// from binary may hold what the text cannot say (a float that is not a finite number, a name
// or identifier that is not one in the text syntax): that raises EFilerError naming the object
// and property.
std::string WriteTextForm(const FormObject& root);

// The conversions formconv makes, with the results of the tree functions above
// (WriteBinaryForm(ParseTextForm(...)), WriteTextForm(ReadBinaryForm(...))) and their errors,
// but without building the tree: the reader hands each object and property to the writer as
// it reads them. `eight_bit_strings` may be null (Latin-1).
std::vector<std::uint8_t> ConvertTextToBinary(std::string_view text, std::string_view file);
std::string ConvertBinaryToText(std::span<const std::uint8_t> bytes, std::string_view source, TCodePage* eight_bit_strings,
                                const TStreamPlace& place = {});

}  // namespace vcl
