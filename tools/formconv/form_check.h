// formconv --check: dry-runs descriptions through the layer's real reader and class tables.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace formconv {

// Printed by RunCheck after a usage problem, which then returns 2.
inline constexpr std::string_view CheckUsage = "usage: formconv --check [--root CLASS=BASE]... FILE...";

// Printed by formconv --help after the converter's own help. The exit statuses match RunCheck: 1
// when any file had a problem or could not be loaded, 2 for a bad argument, before any file is
// read.
inline constexpr std::string_view CheckHelp =
    "formconv --check [--root CLASS=BASE]... FILE...\n"
    "  Reads each text or binary description through the layer's own reader into a stand-in\n"
    "  root, with the layer's control classes and no display, and prints one line per problem:\n"
    "    FILE:LINE:COL: error: MESSAGE       for a text description\n"
    "    FILE: offset N: error: MESSAGE      for a binary form (N counts from the file's start)\n"
    "  It checks classes, property names, value kinds, identifiers, ranges, duplicate names\n"
    "  within an owner, and which classes may hold which. Exit status: 0 clean, 1 problems,\n"
    "  2 usage error.\n"
    "  A root of a layer class (TForm, TFrame, TPanel...) is checked as that class. A root class\n"
    "  the layer does not know, such as a program's TMainForm, stands for a class derived from\n"
    "  TForm, or from BASE when --root CLASS=BASE names it (BASE is TForm or TFrame): it is checked\n"
    "  against BASE's properties, and its event handlers need only be identifiers, since the\n"
    "  program's published methods are not known here.\n";

// Runs the check on argv-style arguments (those after --check); returns the exit status.
int RunCheck(const std::vector<std::string_view>& arguments, std::ostream& out, std::ostream& errors);

}  // namespace formconv
