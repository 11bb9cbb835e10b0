// Every property a description can store, for every class a description can name, read from
// the layer's own class tables: the seed maker sets each of them, the corpus check requires
// each of them, and the dictionary spells each of them as the stream stores it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vcl/class_info.h"

namespace fuzz {

struct TStoredProperty {
    std::string Name;  // as stored: dotted for a sub-object's ("Font.Style", "Lines.Strings")
    const vcl::TPropertyInfo* Info;
};

struct TStoredClass {
    const vcl::TClassInfo* Class;
    bool Root;  // a kind of root the binding target hosts (form, frame, panel)
    std::vector<TStoredProperty> Properties;  // the oldest ancestor's first
};

// The form, then every class the layer's registry lets a description create (the frame and the
// panel are roots too), with their sub-objects' properties.
std::vector<TStoredClass> StoredClasses();

}  // namespace fuzz
