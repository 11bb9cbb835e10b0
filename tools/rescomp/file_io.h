// Whole-file reading for rescomp, with errors that name the file and the reason.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace rescomp {

// Raises std::runtime_error "cannot read '<path>': <reason>".
std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& path);

}  // namespace rescomp
