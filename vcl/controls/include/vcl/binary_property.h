// A property stored as a binary value ("Glyph.Data = {...}", "Items.NodeData = {...}"): the
// setter takes the raw bytes.
#pragma once

#include <string>
#include <string_view>

#include "vcl/class_table_builders.h"

namespace vcl {

namespace detail {
inline std::string BinaryValue(const TPropertyInfo&, const FormValue& value) {
    if (value.Type != TValueType::vaBinary) InvalidPropertyValue();
    return value.Text;
}
}  // namespace detail

template <auto Setter>
constexpr TPropertyInfo BinaryProperty(std::string_view name) {
    return {name, TPropertyKind::String, detail::ConvertingSetter<Setter, detail::BinaryValue>()};
}

}  // namespace vcl
