// What an inherited description tells of its ancestor without a unit source: the components it
// marks `inherited`, which the ancestor's tree must hold where the inherited one has them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "vcl/form_stream.h"

namespace formview {

// The names of the components below `root` that are marked inherited, at any depth.
std::vector<std::string> InheritedNames(const vcl::FormObject& root);

// Whether `candidate`'s tree holds every component that `root`'s marks inherited, by name
// (case-insensitively) under the same parents. The children of an inline frame come from the
// frame's own description, not the ancestor's, and are not asked for.
bool HoldsEveryInherited(const vcl::FormObject& root, const vcl::FormObject& candidate);

// Whether `candidate` itself brings in one of the components `root` marks inherited: it is no
// inherited description, or one of those is its own rather than marked inherited in it too. A
// sibling, made from the same ancestor, holds the same names but brings in none of them.
bool IntroducesAnInherited(const vcl::FormObject& root, const vcl::FormObject& candidate);

// The components of `root`'s tree below it, at any depth.
std::size_t ComponentCount(const vcl::FormObject& root);

}  // namespace formview
