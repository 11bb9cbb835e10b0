// Small builders of form-stream trees and byte strings for the form-stream tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "vcl/form_stream.h"

namespace form_stream_test {

using vcl::FormCollectionItem;
using vcl::FormObject;
using vcl::FormProperty;
using vcl::FormValue;
using vcl::TValueType;
using Bytes = std::vector<std::uint8_t>;

// Sets only Type and leaves every other field at FormValue's defaults; each builder below starts
// here and then fills the one field its type uses.
inline FormValue Value(TValueType type) {
    FormValue value;
    value.Type = type;
    return value;
}

// The type defaults to vaInt64, but a test may pass a narrower integer tag, and the stored number
// stays the same.
inline FormValue Integer(std::int64_t integer, TValueType type = TValueType::vaInt64) {
    FormValue value = Value(type);
    value.Integer = integer;
    return value;
}

// The tag comes first because no single floating type is a natural default.
inline FormValue Number(TValueType type, long double number) {
    FormValue value = Value(type);
    value.Number = number;
    return value;
}

// Strings, identifiers and binary data.
inline FormValue Text(TValueType type, std::string text) {
    FormValue value = Value(type);
    value.Text = std::move(text);
    return value;
}

// Set elements are kept as their identifier names, not as bits.
inline FormValue Set(std::vector<std::string> elements) {
    FormValue value = Value(TValueType::vaSet);
    value.Elements = std::move(elements);
    return value;
}

inline FormValue List(std::vector<FormValue> elements) {
    FormValue value = Value(TValueType::vaList);
    value.List = std::move(elements);
    return value;
}

inline FormValue Collection(std::vector<FormCollectionItem> items) {
    FormValue value = Value(TValueType::vaCollection);
    value.Items = std::move(items);
    return value;
}

// Children follow the properties, as in a stored description; both default to empty for a bare
// object.
inline FormObject Object(std::string class_name, std::string name, std::vector<FormProperty> properties = {},
                         std::vector<FormObject> children = {}) {
    FormObject object;
    object.ClassName = std::move(class_name);
    object.Name = std::move(name);
    object.Properties = std::move(properties);
    object.Children = std::move(children);
    return object;
}

// Takes the left side by value, so a chain such as Raw(a) + ShortString(b) + c appends into one
// growing vector.
inline Bytes operator+(Bytes left, const Bytes& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

inline Bytes Raw(std::string_view text) { return {text.begin(), text.end()}; }

// One length byte, then the characters: ShortString("P") gives 01 'P'.
inline Bytes ShortString(std::string_view text) { return Bytes{static_cast<std::uint8_t>(text.size())} + Raw(text); }

// Lowest byte first, and exactly `size` bytes: LittleEndian(0x0102, 4) gives 02 01 00 00, and
// higher bytes past `size` are dropped.
inline Bytes LittleEndian(std::uint64_t value, std::size_t size) {
    Bytes bytes;
    for (std::size_t i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    return bytes;
}

// "TPF0", then a TForm1 Form1 holding just the given property bytes (name and value).
inline Bytes FormWithProperties(const Bytes& properties) {
    // The two trailing zero bytes close the property list and then the empty list of children.
    return Raw("TPF0") + ShortString("TForm1") + ShortString("Form1") + properties + Bytes{0, 0};
}

// Wraps the value as the single property P, so a test supplies only the tag byte and payload.
inline Bytes FormWithValue(const Bytes& value) { return FormWithProperties(ShortString("P") + value); }

}  // namespace form_stream_test
