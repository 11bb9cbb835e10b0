// Writes the text form of a form description: two spaces per level, lists,
// binary data and collections opened on their property's line with one element per line.
// Floats are written in their shortest exact spelling, so text -> binary -> text is stable.
// Strings are ASCII, with #code for every other character; names beyond ASCII, which have no
// such escape, are written as they are, in UTF-8.
#include <cassert>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "form_stream_events.h"
#include "form_text_syntax.h"
#include "unicode_text.h"
#include "vcl/exception.h"
#include "vcl/form_stream.h"

namespace vcl {
namespace {

constexpr std::size_t BinaryBytesPerLine = 32;

// The shortest spelling that reads back as the same value, always with a '.' or an exponent
// so that it reads back as a float: "1.5", "100.0", "1E20", "2.5E-7".
template <typename Float>
std::string FloatSpelling(Float value) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string spelling;
    bool has_point_or_exponent = false;
    for (const char* c = buffer; c != end; ++c) {
        if (*c == 'e') {
            spelling += 'E';
            has_point_or_exponent = true;
            ++c;
            if (*c == '-') spelling += '-';
            while (c + 1 != end && c[1] == '0') ++c;  // "1e+05" -> "1E5"
            continue;
        }
        if (*c == '.') has_point_or_exponent = true;
        spelling += *c;
    }
    if (!has_point_or_exponent) spelling += ".0";
    return spelling;
}

// The amount, stored times 10000, as an exact decimal: "12.5", "-0.0001", "3.0".
std::string CurrencySpelling(std::int64_t stored) {
    const std::uint64_t magnitude = stored < 0 ? 0 - static_cast<std::uint64_t>(stored) : static_cast<std::uint64_t>(stored);
    std::string fraction = std::to_string(magnitude % 10000);
    fraction.insert(0, 4 - fraction.size(), '0');
    while (fraction.size() > 1 && fraction.back() == '0') fraction.pop_back();
    return (stored < 0 ? "-" : "") + std::to_string(magnitude / 10000) + "." + fraction;
}

// `#` and the character's code; beyond U+FFFF its two UTF-16 units, the form every other
// reader understands (a single number past U+FFFF reads elsewhere as another character).
std::string CharacterCode(char32_t c) {
    if (c < 0x10000) return '#' + std::to_string(static_cast<std::uint32_t>(c));
    const char32_t offset = c - 0x10000;
    return '#' + std::to_string(0xD800 + (offset >> 10)) + '#' + std::to_string(0xDC00 + (offset & 0x3FF));
}

// A string as quoted runs of printable ASCII and #codes, cut into pieces of about
// MaxStringPieceLength characters for `+`-joined lines. A surrogate pair is never cut.
std::vector<std::string> StringPieces(std::string_view utf8) {
    std::vector<std::string> pieces(1);
    bool quoted = false;
    for (std::size_t position = 0; position < utf8.size();) {
        const detail::DecodedCodePoint decoded = detail::DecodeUtf8(utf8, position);
        assert(decoded.Length != 0 && "a tree's text is valid UTF-8");
        position += decoded.Length;
        const char32_t c = decoded.Value;
        const bool printable = c >= ' ' && c < 0x7F;
        const std::string character = !printable ? CharacterCode(c)
                                      : c == '\'' ? std::string("''")
                                                  : std::string(1, static_cast<char>(c));
        const bool toggles_quote = printable != quoted;  // opens or closes a quoted run
        if (!pieces.back().empty() &&
            pieces.back().size() + toggles_quote + character.size() > detail::MaxStringPieceLength) {
            if (quoted) pieces.back() += '\'';
            pieces.emplace_back();
            quoted = false;
        }
        if (printable != quoted) pieces.back() += '\'';
        pieces.back() += character;
        quoted = printable;
    }
    if (quoted) pieces.back() += '\'';
    if (pieces.back().empty()) pieces.back() = "''";
    return pieces;
}

class TextFormWriter final : public detail::FormObjectSink {
public:
    explicit TextFormWriter(std::size_t expected_size) { out_.reserve(expected_size); }

    void BeginObject(const FormObject& object) override {
        open_.push_back({object.ClassName, object.Name});
        property_ = {};
        WriteHeader(object, open_.size() - 1);
    }

    void Property(const FormProperty& property) override {
        property_ = property.Name;
        WriteProperty(property, open_.size());
        property_ = {};
    }

    void EndObject() override {
        open_.pop_back();
        StartLine(open_.size());
        out_ += "end";
        if (open_.empty()) out_ += '\n';
    }

    std::string TakeText() {
        assert(open_.empty() && "every object begun has ended");
        return std::move(out_);
    }

private:
    struct OpenObject {
        std::string ClassName;
        std::string Name;
    };

    [[noreturn]] void Fail(std::string_view problem) const {
        const OpenObject& object = open_.back();
        std::string where = object.Name.empty() ? "an unnamed " + object.ClassName : object.Name + ": " + object.ClassName;
        if (!property_.empty()) where += ", property " + std::string(property_);
        throw EFilerError(Format("cannot write %s as text: %s", {where, problem}));
    }

    void RequireName(std::string_view name, bool dotted, std::string_view what) const {
        if (!(dotted ? detail::IsDottedIdentifier(name) : detail::IsPlainIdentifier(name)))
            Fail(Format("%s '%s' is not an identifier", {what, name}));
    }

    void StartLine(std::size_t level) {
        if (!out_.empty()) out_ += '\n';
        out_.append(2 * level, ' ');
    }

    void WriteHeader(const FormObject& object, std::size_t level) {
        RequireName(object.ClassName, false, "the class name");
        if (!object.Name.empty()) RequireName(object.Name, false, "the object name");
        const bool inherited = object.Flags & ffInherited;
        const bool is_inline = object.Flags & ffInline;
        // "inherited inline" followed by a line would read as the inline flag.
        if (inherited && !is_inline && object.Name.empty() && SameTextAscii(object.ClassName, "inline"))
            Fail("an unnamed inherited object of class 'inline' cannot be told from an inline one");
        StartLine(level);
        out_ += inherited && is_inline ? "inherited inline " : inherited ? "inherited " : is_inline ? "inline " : "object ";
        if (!object.Name.empty()) out_ += object.Name + ": ";
        out_ += object.ClassName;
        if (object.ChildPosition) out_ += " [" + std::to_string(*object.ChildPosition) + "]";
    }

    void WriteProperty(const FormProperty& property, std::size_t level) {
        RequireName(property.Name, true, "the property name");
        StartLine(level);
        out_ += property.Name + " = ";
        WriteValue(property.Value, level);
    }

    template <typename Float>
    void WriteFloat(long double number, char suffix) {
        if (!std::isfinite(number)) Fail("a float that is not a finite number");
        out_ += FloatSpelling(static_cast<Float>(number));
        if (suffix) out_ += suffix;
    }

    // Continuation lines of the value go one level deeper than `level`, the line it starts on.
    void WriteValue(const FormValue& value, std::size_t level) {
        switch (value.Type) {
        case TValueType::vaInt8:
        case TValueType::vaInt16:
        case TValueType::vaInt32:
        case TValueType::vaInt64: out_ += std::to_string(value.Integer); break;
        case TValueType::vaCurrency:
            out_ += CurrencySpelling(value.Integer) + detail::SuffixForFloatType(value.Type);
            break;
        case TValueType::vaExtended: WriteFloat<long double>(value.Number, '\0'); break;
        case TValueType::vaSingle: WriteFloat<float>(value.Number, detail::SuffixForFloatType(value.Type)); break;
        case TValueType::vaDouble:
        case TValueType::vaDate: WriteFloat<double>(value.Number, detail::SuffixForFloatType(value.Type)); break;
        case TValueType::vaString:
        case TValueType::vaLString:
        case TValueType::vaWString:
        case TValueType::vaUTF8String: {
            const std::vector<std::string> pieces = StringPieces(value.Text);
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                if (i > 0) {
                    out_ += " +";
                    StartLine(level + 1);
                }
                out_ += pieces[i];
            }
            break;
        }
        case TValueType::vaIdent:
            RequireName(value.Text, true, "the identifier");
            for (const std::string_view constant : {"true", "false", "nil", "null"})
                if (SameTextAscii(value.Text, constant))
                    Fail(Format("the identifier '%s' would read back as a constant", {value.Text}));
            out_ += value.Text;
            break;
        case TValueType::vaFalse: out_ += "False"; break;
        case TValueType::vaTrue: out_ += "True"; break;
        case TValueType::vaNil: out_ += "nil"; break;
        case TValueType::vaNull: out_ += "Null"; break;
        case TValueType::vaSet:
            out_ += '[';
            for (std::size_t i = 0; i < value.Elements.size(); ++i) {
                RequireName(value.Elements[i], true, "the set element");
                if (i > 0) out_ += ", ";
                out_ += value.Elements[i];
            }
            out_ += ']';
            break;
        case TValueType::vaList:
            out_ += '(';
            for (const FormValue& element : value.List) {
                assert(element.Type != TValueType::vaNull && "no reader puts Null into a list");
                StartLine(level + 1);
                WriteValue(element, level + 1);
            }
            out_ += ')';
            break;
        case TValueType::vaBinary: WriteBinary(value.Text, level); break;
        case TValueType::vaCollection: WriteCollection(value.Items, level); break;
        default: assert(!"a value of no known kind"); break;
        }
    }

    // Pictures make up most of a large description: each line's digits are written in place.
    void WriteBinary(std::string_view bytes, std::size_t level) {
        constexpr char digits[] = "0123456789ABCDEF";
        out_ += '{';
        for (std::size_t line_start = 0; line_start < bytes.size(); line_start += BinaryBytesPerLine) {
            StartLine(level + 1);
            const std::string_view line = bytes.substr(line_start, BinaryBytesPerLine);
            const std::size_t at = out_.size();
            out_.resize(at + 2 * line.size());
            char* out = out_.data() + at;
            for (const char c : line) {
                const auto byte = static_cast<unsigned char>(c);
                *out++ = digits[byte >> 4];
                *out++ = digits[byte & 0xF];
            }
        }
        out_ += '}';
    }

    void WriteCollection(const std::vector<FormCollectionItem>& items, std::size_t level) {
        out_ += '<';
        for (const FormCollectionItem& item : items) {
            StartLine(level + 1);
            out_ += "item";
            if (item.Order) out_ += " [" + std::to_string(*item.Order) + "]";
            for (const FormProperty& property : item.Properties) WriteProperty(property, level + 2);
            StartLine(level + 1);
            out_ += "end";
        }
        out_ += '>';
    }

    std::string out_;
    std::vector<OpenObject> open_;  // the objects begun and not yet ended, outermost first
    std::string_view property_;     // the property being written, for messages
};

}  // namespace

std::string detail::WriteTextForm(const FormEventProducer& produce, std::size_t expected_size) {
    TextFormWriter writer(expected_size);
    produce(writer);
    return writer.TakeText();
}

std::string WriteTextForm(const FormObject& root) {
    return detail::WriteTextForm([&](detail::FormObjectSink& sink) { detail::WalkFormTree(root, sink); });
}

std::string ConvertBinaryToText(std::span<const std::uint8_t> bytes, std::string_view source, TCodePage* eight_bit_strings,
                                const TStreamPlace& place) {
    // Binary data doubles in text and indentation adds more; three times the stream covers
    // real descriptions, and a larger one only makes the buffer grow.
    return detail::WriteTextForm(
        [&](detail::FormObjectSink& sink) { detail::ReadBinaryForm(bytes, source, eight_bit_strings, sink, place); },
        3 * bytes.size() + 64);
}

}  // namespace vcl
