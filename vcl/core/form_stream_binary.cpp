// The binary form stream: the reader, which trusts nothing in its input, then the writer,
// which writes what the platform writes.
#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstring>
#include <string>

#include "float80.h"
#include "form_stream_events.h"
#include "form_stream_kinds.h"
#include "unicode_text.h"
#include "vcl/code_page.h"
#include "vcl/exception.h"
#include "vcl/form_stream.h"

namespace vcl {

// Only the four plain integer tags count. vaCurrency also fills Integer but is excluded, so a
// Currency tag where ReadObject expects a child position fails there.
bool FormValue::IsInteger() const noexcept {
    switch (Type) {
    case TValueType::vaInt8:
    case TValueType::vaInt16:
    case TValueType::vaInt32:
    case TValueType::vaInt64: return true;
    default: return false;
    }
}

// vaIdent and vaBinary also fill Text but are not strings here. WriteValue sends only these four
// tags through WriteString, which picks the tag again from the text.
bool FormValue::IsString() const noexcept {
    switch (Type) {
    case TValueType::vaString:
    case TValueType::vaLString:
    case TValueType::vaWString:
    case TValueType::vaUTF8String: return true;
    default: return false;
    }
}

// vaDate also fills Number but is not counted as a float.
bool FormValue::IsFloat() const noexcept {
    return Type == TValueType::vaExtended || Type == TValueType::vaSingle || Type == TValueType::vaDouble;
}

namespace {

// ReadStream checks these four bytes first, and the writer's constructor emits them before
// anything else.
constexpr std::array<std::uint8_t, 4> Signature{'T', 'P', 'F', '0'};
// A byte whose high nibble is F0 starts an object prefix, and its low nibble carries the flags.
constexpr std::uint8_t PrefixMarker = 0xF0;
// A prefix whose low nibble has any bit outside these is rejected by ReadObject.
constexpr std::uint8_t KnownFlags = ffInherited | ffChildPos | ffInline;

// Formats a byte for messages with two upper-case digits, e.g. 0xF7 gives '0','x', digits[15]='F',
// digits[7]='7', so "0xF7".
std::string HexByte(std::uint8_t byte) {
    constexpr char digits[] = "0123456789ABCDEF";
    return {'0', 'x', digits[byte >> 4], digits[byte & 0xF]};
}

// Pulls bytes through one cursor, position_, and checks every read with Need first. A short or
// malformed input therefore ends in an EReadError from Fail, never in a read past the span.
// Objects are passed to the sink as they are read: BeginObject with the header, then each
// property, then nested objects, then EndObject.
class BinaryFormReader {
public:
    BinaryFormReader(std::span<const std::uint8_t> bytes, std::string_view source, TCodePage* eight_bit_code_page,
                     detail::FormObjectSink& sink, const TStreamPlace& place)
        : bytes_(bytes),
          source_(source),
          eight_bit_code_page_(eight_bit_code_page),
          sink_(sink),
          end_of_data_(place.EndOfData.empty() ? "unexpected end of stream" : place.EndOfData),
          position_(place.Start) {
        // Start may equal the size; the signature check then fails at once.
        assert(place.Start <= bytes.size());
    }

    void ReadStream() {
        // Only the bytes that remain are compared. For example, a two-byte input "TP" matches
        // here, and Skip then fails with the end-of-data message at offset 2.
        const std::size_t checked = std::min(Left(), Signature.size());
        if (!std::equal(bytes_.begin() + position_, bytes_.begin() + position_ + checked, Signature.begin()))
            Fail(position_, "missing signature 'TPF0'");
        Skip(Signature.size());
        // The root object counts as depth 1 for CheckNesting.
        ReadObject(1);
        // Zero bytes after the root are accepted as padding; the first nonzero byte fails at its
        // own offset.
        for (; position_ < bytes_.size(); ++position_)
            if (bytes_[position_] != 0) Fail(position_, "unexpected data after the root object");
    }

private:
    [[noreturn]] void Fail(std::size_t offset, std::string_view message) const {
        // Messages read "source: offset N: message".
        throw EReadError(Format("%s: offset %d: %s", {source_, std::to_string(offset), message}));
    }

    // Relies on position_ never passing the end, which every advance keeps by calling Need first.
    std::size_t Left() const noexcept { return bytes_.size() - position_; }

    void Need(std::size_t count) const {
        // A shortfall is reported at the end of the buffer, not at the current position.
        if (Left() < count) Fail(bytes_.size(), end_of_data_);
    }

    void Skip(std::size_t count) {
        Need(count);
        position_ += count;
    }

    std::uint8_t ReadByte() {
        Need(1);
        return bytes_[position_++];
    }

    std::uint8_t PeekByte() const {
        Need(1);
        return bytes_[position_];
    }

    // Assembles the value from the highest byte down, so the first byte ends up least significant.
    // For example, bytes 34 12 with size 2 give 0x1234. size must be at most 8.
    std::uint64_t ReadLittleEndian(std::size_t size) {
        Need(size);
        std::uint64_t value = 0;
        for (std::size_t i = size; i-- > 0;) value = (value << 8) | bytes_[position_ + i];
        position_ += size;
        return value;
    }

    template <typename Signed>
    std::int64_t ReadSigned() {
        // Casting to Signed keeps the low bytes and sign-extends into int64, so a single byte FF
        // read as int8_t gives -1.
        return static_cast<Signed>(ReadLittleEndian(sizeof(Signed)));
    }

    // The span points into the input and stays valid only as long as the input does.
    std::span<const std::uint8_t> ReadBytes(std::size_t count) {
        Need(count);
        const std::span<const std::uint8_t> taken = bytes_.subspan(position_, count);
        position_ += count;
        return taken;
    }

    // A length field, checked against what is left before anything is allocated for it.
    std::size_t ReadLength(std::size_t length_size, std::size_t unit_size) {
        // Failures point at the start of the length field, not past it.
        const std::size_t at = position_;
        const std::uint64_t length = ReadLittleEndian(length_size);
        // Left() is measured after the length field is consumed. Dividing by unit_size instead of
        // multiplying the length avoids overflow. For example, length 16 with 2-byte units and 20
        // bytes left gives 20/2=10<16, so the read fails before any allocation.
        if (length > Left() / unit_size)
            Fail(at, Format("length %d needs %d bytes but only %d are left",
                            {std::to_string(length), std::to_string(length * unit_size), std::to_string(Left())}));
        return static_cast<std::size_t>(length);
    }

    std::string ReadRawString(std::size_t length_size) {
        // The bytes are kept as they are, with no check or decoding.
        const std::span<const std::uint8_t> raw = ReadBytes(ReadLength(length_size, 1));
        return {reinterpret_cast<const char*>(raw.data()), raw.size()};
    }

    std::string ReadShortString() { return ReadRawString(1); }

    // Latin-1 unless a code page was given: every byte is then a character.
    std::string ReadEightBitString(std::size_t length_size) {
        const std::size_t length = ReadLength(length_size, 1);
        const std::size_t at = position_;
        const std::span<const std::uint8_t> raw = ReadBytes(length);
        if (eight_bit_code_page_ == nullptr) {
            std::string text;
            // Each byte is encoded as the code point of the same value, so E9 becomes the two
            // UTF-8 bytes C3 A9.
            for (const std::uint8_t byte : raw) detail::AppendUtf8(text, byte);
            return text;
        }
        TCodePage::Decoded decoded =
            eight_bit_code_page_->ToUtf8({reinterpret_cast<const char*>(raw.data()), raw.size()});
        // InvalidOffset counts from the start of the text, so `at` turns it into a stream offset.
        // The min keeps the indexed byte inside raw when the offset points at its end.
        if (decoded.InvalidOffset != std::string_view::npos)
            Fail(at + decoded.InvalidOffset,
                 Format("byte %s is not a character in %s",
                        {HexByte(raw[std::min(decoded.InvalidOffset, raw.size() - 1)]), eight_bit_code_page_->Name()}));
        return std::move(decoded.Text);
    }

    std::string ReadWideString() {
        // The length counts 16-bit units, not bytes or code points.
        const std::size_t units = ReadLength(4, 2);
        std::string text;
        for (std::size_t i = 0; i < units; ++i) {
            // A failure in a pair is reported at its high surrogate.
            const std::size_t at = position_;
            char32_t unit = static_cast<char32_t>(ReadLittleEndian(2));
            // A high surrogate in the last unit has no partner and falls to the else branch, which
            // fails, as does a lone low surrogate. For example, D83D followed by DE00 combine into
            // U+1F600 and consume two units.
            if (detail::IsHighSurrogate(unit) && i + 1 < units) {
                const char32_t low = static_cast<char32_t>(ReadLittleEndian(2));
                if (!detail::IsLowSurrogate(low)) Fail(at, "unpaired surrogate in a wide string");
                unit = detail::CombineSurrogates(unit, low);
                ++i;
            } else if (detail::IsSurrogate(unit)) {
                Fail(at, "unpaired surrogate in a wide string");
            }
            detail::AppendUtf8(text, unit);
        }
        return text;
    }

    std::string ReadUtf8String() {
        // Points past the 4-byte length, so the index of the bad byte in text maps to a stream
        // offset.
        const std::size_t at = position_ + 4;
        std::string text = ReadRawString(4);
        if (const std::size_t bad = detail::FindInvalidUtf8(text); bad != std::string::npos)
            Fail(at + bad, "invalid UTF-8 in a UTF-8 string");
        return text;
    }

    void CheckNesting(std::size_t depth, std::size_t at) const {
        // Depth counts objects plus nested lists and collections, and a depth equal to
        // MaxFormNesting is still allowed.
        if (depth > MaxFormNesting)
            Fail(at, Format("nesting deeper than %d levels", {std::to_string(MaxFormNesting)}));
    }

    // Reads an optional prefix, the class name, the name, properties up to a zero byte, and then
    // child objects up to a second zero byte.
    void ReadObject(std::size_t depth) {
        FormObject object;  // the header only; properties and children go to the sink
        object.SourcePosition = position_;
        CheckNesting(depth, position_);
        // Any other byte here is the length of the class name.
        if ((PeekByte() & 0xF0) == PrefixMarker) {
            const std::uint8_t prefix = ReadByte();
            object.Flags = prefix & 0x0F;
            // A bare F0 with no flags, or a flag outside KnownFlags, is rejected.
            if (object.Flags == 0 || (object.Flags & ~KnownFlags) != 0)
                Fail(position_ - 1, "invalid object prefix " + HexByte(prefix));
            if (object.Flags & ffChildPos) {
                const std::size_t at = position_;
                // The position is read as a full tagged value at the object's depth and must carry
                // one of the four integer tags.
                const FormValue position = ReadValue(depth);
                if (!position.IsInteger()) Fail(at, "the child position is not an integer");
                object.ChildPosition = position.Integer;
            }
        }
        const std::size_t class_at = position_;
        object.ClassName = ReadShortString();
        // The object name may be empty; the class name may not.
        if (object.ClassName.empty()) Fail(class_at, "empty class name");
        if (object.ClassName.size() > detail::MaxClassNameLength) Fail(class_at, "class name too long");
        object.Name = ReadShortString();
        // The sink hears of the object before its properties, so each Property call belongs to the
        // most recent open object.
        sink_.BeginObject(object);
        while (PeekByte() != 0) sink_.Property(ReadProperty(depth));
        Skip(1);
        while (PeekByte() != 0) ReadObject(depth + 1);
        Skip(1);
        sink_.EndObject();
    }

    FormProperty ReadProperty(std::size_t depth) {
        FormProperty property;
        property.SourcePosition = position_;
        property.Name = ReadShortString();
        property.Value = ReadValue(depth);  // the end-of-list tag here is a Null value
        return property;
    }

    // `depth` is that of the object or value holding this one.
    FormValue ReadValue(std::size_t depth) {
        const std::size_t at = position_;
        FormValue value;
        // Any byte is accepted as a tag here; values outside the switch reach the default case and
        // fail.
        value.Type = static_cast<TValueType>(ReadByte());
        switch (value.Type) {
        case TValueType::vaNull:
        case TValueType::vaFalse:
        case TValueType::vaTrue:
        case TValueType::vaNil: break;
        case TValueType::vaInt8: value.Integer = ReadSigned<std::int8_t>(); break;
        case TValueType::vaInt16: value.Integer = ReadSigned<std::int16_t>(); break;
        case TValueType::vaInt32: value.Integer = ReadSigned<std::int32_t>(); break;
        case TValueType::vaInt64:
        // Currency keeps its raw 64-bit integer, with no scaling applied here.
        case TValueType::vaCurrency: value.Integer = ReadSigned<std::int64_t>(); break;
        case TValueType::vaExtended: value.Number = detail::DecodeExtended(ReadBytes(10).first<10>()); break;
        case TValueType::vaSingle:
            // The four bytes are reinterpreted as a float and widened to Number.
            value.Number = std::bit_cast<float>(static_cast<std::uint32_t>(ReadLittleEndian(4)));
            break;
        case TValueType::vaDouble:
        // Date uses the same 8-byte layout as a double.
        case TValueType::vaDate: value.Number = std::bit_cast<double>(ReadLittleEndian(8)); break;
        case TValueType::vaString: value.Text = ReadEightBitString(1); break;
        case TValueType::vaLString: value.Text = ReadEightBitString(4); break;
        case TValueType::vaWString: value.Text = ReadWideString(); break;
        case TValueType::vaUTF8String: value.Text = ReadUtf8String(); break;
        // Identifiers are taken as raw bytes, unlike vaString, which is decoded.
        case TValueType::vaIdent: value.Text = ReadShortString(); break;
        // Binary data is kept byte for byte in Text.
        case TValueType::vaBinary: value.Text = ReadRawString(4); break;
        case TValueType::vaSet:
            // An empty element, written as a zero length byte, ends the set, so a set cannot hold
            // an empty element.
            for (std::string element = ReadShortString(); !element.empty(); element = ReadShortString())
                value.Elements.push_back(std::move(element));
            break;
        case TValueType::vaList:
            // A list counts as one more level before any of its elements are read.
            CheckNesting(depth + 1, at);
            // The list ends at a Null tag, which Skip consumes, so a Null element cannot appear
            // inside a list.
            while (PeekByte() != static_cast<std::uint8_t>(TValueType::vaNull))
                value.List.push_back(ReadValue(depth + 1));
            Skip(1);
            break;
        case TValueType::vaCollection:
            CheckNesting(depth + 1, at);
            while (PeekByte() != static_cast<std::uint8_t>(TValueType::vaNull))
                value.Items.push_back(ReadCollectionItem(depth + 1));
            Skip(1);
            break;
        default: Fail(at, "unknown value type " + std::to_string(static_cast<unsigned>(value.Type)));
        }
        return value;
    }

    // Reads an optional order value, then a list tag, then properties up to a zero byte. Only an
    // Int8, Int16 or Int32 tag is taken as an order; any other byte must be the list tag.
    FormCollectionItem ReadCollectionItem(std::size_t depth) {
        FormCollectionItem item;
        std::size_t at = position_;
        const auto tag = static_cast<TValueType>(PeekByte());
        if (tag == TValueType::vaInt8 || tag == TValueType::vaInt16 || tag == TValueType::vaInt32) {
            item.Order = ReadValue(depth).Integer;
            // With an order present, a missing list tag is reported after the order, not at the
            // item's start.
            at = position_;
        }
        if (static_cast<TValueType>(ReadByte()) != TValueType::vaList)
            Fail(at, "a collection item must start with a list tag");
        while (PeekByte() != 0) item.Properties.push_back(ReadProperty(depth));
        Skip(1);
        return item;
    }

    std::span<const std::uint8_t> bytes_;
    std::string_view source_;
    TCodePage* eight_bit_code_page_;  // null: Latin-1
    detail::FormObjectSink& sink_;
    std::string_view end_of_data_;
    std::size_t position_;
};

// Receives the same object events the reader produces and appends their bytes to bytes_, which
// starts with the signature. properties_open_ tracks the open objects, so the zero byte that ends
// an object's property list is written at its first child or at its end.
class BinaryFormWriter final : public detail::FormObjectSink {
public:
    explicit BinaryFormWriter(std::size_t expected_size) {
        // The size is only a capacity hint; the signature is written at once.
        bytes_.reserve(std::max(expected_size, Signature.size()));
        bytes_.assign(Signature.begin(), Signature.end());
    }

    void BeginObject(const FormObject& object) override {
        // A new object closes its parent's property list, since children follow properties.
        EndPropertiesOfTheOpenObject();
        assert((object.Flags & ~KnownFlags) == 0);
        assert(object.ChildPosition.has_value() == ((object.Flags & ffChildPos) != 0));
        assert(!object.ClassName.empty() && object.ClassName.size() <= detail::MaxClassNameLength);
        // Without flags no prefix byte is written, which matches the reader's rejection of a bare
        // F0.
        if (object.Flags != 0) WriteByte(PrefixMarker | object.Flags);
        // The position is written with the narrowest integer tag, which the reader's IsInteger
        // check accepts.
        if (object.ChildPosition) WriteInteger(*object.ChildPosition);
        WriteShortString(object.ClassName);
        WriteShortString(object.Name);
        properties_open_.push_back(true);
    }

    void Property(const FormProperty& property) override {
        assert(!properties_open_.empty() && properties_open_.back() && "properties come before children");
        WriteProperty(property);
    }

    void EndObject() override {
        // An object with no children gets its property terminator here. An empty object is
        // therefore written as its class, its name, 0, 0.
        EndPropertiesOfTheOpenObject();
        WriteByte(0);
        properties_open_.pop_back();
    }

    std::vector<std::uint8_t> TakeStream() {
        assert(properties_open_.empty() && "every object begun has ended");
        // The writer holds no stream afterwards.
        return std::move(bytes_);
    }

private:
    // The property list ends with the first child, or with the object when it has none.
    void EndPropertiesOfTheOpenObject() {
        // The root's BeginObject finds no open object, and a second child finds the list already
        // closed.
        if (properties_open_.empty() || !properties_open_.back()) return;
        WriteByte(0);
        properties_open_.back() = false;
    }

    void WriteByte(std::uint8_t byte) { bytes_.push_back(byte); }
    void WriteTag(TValueType type) { WriteByte(static_cast<std::uint8_t>(type)); }

    void WriteLittleEndian(std::uint64_t value, std::size_t size) {
        // Writes the least significant byte first, the order ReadLittleEndian expects.
        for (std::size_t i = 0; i < size; ++i) WriteByte(static_cast<std::uint8_t>(value >> (8 * i)));
    }

    void WriteBytes(std::string_view bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

    void WriteShortString(std::string_view text) {
        assert(text.size() <= detail::MaxShortStringLength);
        // The length byte keeps only 8 bits, which the assert guards.
        WriteByte(static_cast<std::uint8_t>(text.size()));
        WriteBytes(text);
    }

    void WriteLongString(std::string_view text) {
        assert(text.size() <= UINT32_MAX);
        WriteLittleEndian(text.size(), 4);
        WriteBytes(text);
    }

    void WriteInteger(std::int64_t value) {
        // The tag is chosen from the value, and the default case covers Int64. For example, when
        // the tag is vaInt16, 300 is written as 2C 01.
        const TValueType type = detail::NarrowestIntegerType(value);
        WriteTag(type);
        const auto bits = static_cast<std::uint64_t>(value);
        switch (type) {
        case TValueType::vaInt8: WriteLittleEndian(bits, 1); break;
        case TValueType::vaInt16: WriteLittleEndian(bits, 2); break;
        case TValueType::vaInt32: WriteLittleEndian(bits, 4); break;
        default: WriteLittleEndian(bits, 8); break;
        }
    }

    void WriteString(std::string_view utf8) {
        // vaString gets a 1-byte length, vaLString and vaUTF8String a 4-byte length with the UTF-8
        // bytes as they are, and any other tag is written as UTF-16.
        const TValueType type = detail::StringTypeFor(utf8);
        WriteTag(type);
        if (type == TValueType::vaString) return WriteShortString(utf8);
        if (type == TValueType::vaLString || type == TValueType::vaUTF8String) return WriteLongString(utf8);
        std::u16string units;
        for (std::size_t position = 0; position < utf8.size();) {
            const detail::DecodedCodePoint decoded = detail::DecodeUtf8(utf8, position);
            assert(decoded.Length != 0 && "a tree's text is valid UTF-8");
            position += decoded.Length;
            if (decoded.Value < 0x10000) {
                units += static_cast<char16_t>(decoded.Value);
            } else {
                // Code points above the 16-bit range become a surrogate pair. For example, U+1F600
                // gives offset 0xF600, so 0xD800+0x3D=D83D and 0xDC00+0x200=DE00.
                const char32_t offset = decoded.Value - 0x10000;
                units += static_cast<char16_t>(0xD800 + (offset >> 10));
                units += static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
            }
        }
        // The length counts 16-bit units, so a pair counts twice.
        WriteLittleEndian(units.size(), 4);
        for (const char16_t unit : units) WriteLittleEndian(unit, 2);
    }

    void WriteValue(const FormValue& value) {
        // Integers and strings take tags chosen from their contents, so a stored vaInt64 holding 5
        // is written narrower. All other kinds keep their stored tag.
        switch (value.Type) {
        case TValueType::vaInt8:
        case TValueType::vaInt16:
        case TValueType::vaInt32:
        case TValueType::vaInt64: return WriteInteger(value.Integer);
        case TValueType::vaString:
        case TValueType::vaLString:
        case TValueType::vaWString:
        case TValueType::vaUTF8String: return WriteString(value.Text);
        default: break;
        }
        WriteTag(value.Type);
        switch (value.Type) {
        case TValueType::vaNull:  // a property's Null; a list has no place for it (asserted there)
        case TValueType::vaFalse:
        case TValueType::vaTrue:
        case TValueType::vaNil: break;
        case TValueType::vaCurrency: WriteLittleEndian(static_cast<std::uint64_t>(value.Integer), 8); break;
        case TValueType::vaExtended: {
            const std::array<std::uint8_t, 10> bytes = detail::EncodeExtended(value.Number);
            bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
            break;
        }
        case TValueType::vaSingle:
            // Number is narrowed to float before its bits are taken.
            WriteLittleEndian(std::bit_cast<std::uint32_t>(static_cast<float>(value.Number)), 4);
            break;
        case TValueType::vaDouble:
        case TValueType::vaDate:
            WriteLittleEndian(std::bit_cast<std::uint64_t>(static_cast<double>(value.Number)), 8);
            break;
        case TValueType::vaIdent: WriteShortString(value.Text); break;
        case TValueType::vaBinary: WriteLongString(value.Text); break;
        case TValueType::vaSet:
            for (const std::string& element : value.Elements) {
                assert(!element.empty() && "an empty element would end the set");
                WriteShortString(element);
            }
            // A zero length byte ends the set, as the reader's loop expects.
            WriteByte(0);
            break;
        case TValueType::vaList:
            for (const FormValue& element : value.List) {
                assert(element.Type != TValueType::vaNull && "Null would end the list");
                WriteValue(element);
            }
            // The Null tag ends the list and is what ReadValue stops on.
            WriteTag(TValueType::vaNull);
            break;
        case TValueType::vaCollection:
            for (const FormCollectionItem& item : value.Items) {
                // The reader only recognizes Int8, Int16 and Int32 order tags, hence the range
                // assert.
                if (item.Order) {
                    assert(detail::FitsIn<std::int32_t>(*item.Order));
                    WriteInteger(*item.Order);
                }
                WriteTag(TValueType::vaList);
                // WriteProperties ends the item with the zero byte that ReadCollectionItem stops
                // on.
                WriteProperties(item.Properties);
            }
            WriteTag(TValueType::vaNull);
            break;
        default: assert(!"a value of no known kind"); break;
        }
    }

    void WriteProperty(const FormProperty& property) {
        assert(!property.Name.empty() && "an empty name would end the property list");
        // The name goes first, then the tagged value.
        WriteShortString(property.Name);
        WriteValue(property.Value);
    }

    void WriteProperties(const std::vector<FormProperty>& properties) {
        for (const FormProperty& property : properties) WriteProperty(property);
        // Ends a collection item's properties; an object's properties are ended through
        // EndPropertiesOfTheOpenObject instead.
        WriteByte(0);
    }

    std::vector<std::uint8_t> bytes_;
    // A stack with one entry per object begun and not yet ended.
    std::vector<bool> properties_open_;  // per open object: whether its property list is still open
};

}  // namespace

void detail::ReadBinaryForm(std::span<const std::uint8_t> bytes, std::string_view source, TCodePage* eight_bit_strings,
                            FormObjectSink& sink, const TStreamPlace& place) {
    // The reader lives only for this call, and all results go to the sink.
    BinaryFormReader(bytes, source, eight_bit_strings, sink, place).ReadStream();
}

std::vector<std::uint8_t> detail::WriteBinaryForm(const FormEventProducer& produce, std::size_t expected_size) {
    BinaryFormWriter writer(expected_size);
    // The producer drives the writer through the sink calls, and TakeStream then asserts that
    // every object begun was ended.
    produce(writer);
    return writer.TakeStream();
}

FormObject ReadBinaryForm(std::span<const std::uint8_t> bytes, std::string_view source) {
    detail::FormTreeBuilder builder;
    // No code page is given, so 8-bit strings are read as Latin-1.
    detail::ReadBinaryForm(bytes, source, nullptr, builder);
    return builder.TakeRoot();
}

FormObject ReadBinaryForm(std::span<const std::uint8_t> bytes, std::string_view source, TCodePage& eight_bit_strings) {
    detail::FormTreeBuilder builder;
    // 8-bit strings are decoded with the given code page, and an unmapped byte fails the read.
    detail::ReadBinaryForm(bytes, source, &eight_bit_strings, builder);
    return builder.TakeRoot();
}

FormObject ReadBinaryForm(std::span<const std::uint8_t> bytes, std::string_view source, TCodePage* eight_bit_strings,
                          const TStreamPlace& place) {
    detail::FormTreeBuilder builder;
    // The place sets the start offset and the end-of-data message, and a null code page means
    // Latin-1.
    detail::ReadBinaryForm(bytes, source, eight_bit_strings, builder, place);
    return builder.TakeRoot();
}

std::vector<std::uint8_t> WriteBinaryForm(const FormObject& root) {
    // The tree is replayed as events into the writer, with no size hint.
    return detail::WriteBinaryForm([&](detail::FormObjectSink& sink) { detail::WalkFormTree(root, sink); });
}

std::vector<std::uint8_t> ConvertTextToBinary(std::string_view text, std::string_view file) {
    // The stream is smaller than its text but for a few bytes of header.
    return detail::WriteBinaryForm([&](detail::FormObjectSink& sink) { detail::ParseTextForm(text, file, sink); },
                                   text.size() + 64);
}

}  // namespace vcl
