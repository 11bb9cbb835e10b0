// The texts rescomp writes: the C++ source of the resource table and a Ninja depfile.
#pragma once

#include <string>
#include <vector>

#include "resource_collection.h"

namespace rescomp {

// Constant data only: the table is complete at compile time and nothing runs at start-up.
std::string GenerateTableSource(const std::vector<Resource>& resources,
                                const std::vector<std::string>& script_paths);

// "<output>: <input> <input> ...", with spaces, "#" and "$" escaped as Ninja reads them.
std::string GenerateDepfile(const std::string& output_path, const std::vector<std::string>& input_files);

}  // namespace rescomp
