// The build's check of a program's own descriptions: each designed class of the program is
// constructed as the program constructs it (fields bound, handlers resolved, its own
// constructor run), model only and without a display, reading its description from the
// description file given for its resource name instead of the linked resources.
#pragma once

#include <ostream>
#include <span>
#include <string_view>
#include <vector>

#include "vcl/class_info.h"

namespace formconv {

// arguments: NAME=FILE..., NAME the resource name (TMAINFORM). Every class in `classes` whose
// description has not been read yet (constructing a form may construct its frames) is
// constructed once. Prints one line per problem; returns 0 clean, 1 problems, 2 usage error.
int CheckProgramForms(std::span<const vcl::TClassInfo* const> classes, const std::vector<std::string_view>& arguments,
                      std::ostream& out, std::ostream& errors);

}  // namespace formconv
