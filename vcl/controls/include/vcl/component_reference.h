// A stored reference to another component (`DataSource = DataModule1.Orders`,
// `FocusControl = Edit1`): an identifier, or nil. Controls that only keep such a reference for
// a class the layer does not have (a data source) hold the name as it is stored.
#pragma once

#include <string>
#include <string_view>

#include "vcl/class_table_builders.h"

namespace vcl {

template <auto Setter>
constexpr TPropertyInfo ComponentNameProperty(std::string_view name) {
    return {name, TPropertyKind::String,
            [](TPersistent& instance, const TPropertyInfo&, const FormValue& value, const TReadContext&) {
                std::string stored;
                if (value.Type == TValueType::vaIdent)
                    stored = value.Text;
                else if (value.Type != TValueType::vaNil)
                    InvalidPropertyValue();
                (detail::Target<Setter>(instance).*Setter)(stored);
            }};
}

}  // namespace vcl
