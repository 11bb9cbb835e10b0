/*
 * Tells whether a form object stores a property of the given name, with ASCII letters compared
 * without regard to case.
 */
#include <algorithm>

#include "vcl/form_stream.h"
#include "vcl/name_rules.h"

namespace vcl {

bool Stores(const FormObject& object, std::string_view name) {
    return std::any_of(object.Properties.begin(), object.Properties.end(),
                       [&](const FormProperty& stored) { return SameTextAscii(stored.Name, name); });
}

}  // namespace vcl
