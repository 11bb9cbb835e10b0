// --report: what a view stood in for or left out, and what its reading could not take.
#pragma once

#include <ostream>
#include <vector>

#include "view.h"

namespace formview {

// One line each: "stood in: CLASS xN" and "left out: CLASS xN" by count, most first; then
// "PLACE: unknown property ...", "PLACE: refused value ..." and "PLACE: MESSAGE" in file order,
// PLACE being FILE:LINE for text and "FILE: offset N" for a binary form.
void PrintReport(const std::vector<ViewNote>& notes, std::ostream& out);

// "ancestor: FILE" for each ancestor's description applied, nearest first; nothing for a root
// that is not inherited or whose ancestor was not found.
void PrintAncestors(const DescriptionChain& chain, std::ostream& out);

}  // namespace formview
