// Whole-file reading and writing for rescomp, with errors that name the file and the reason.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace rescomp {

// Raises std::runtime_error "cannot read '<path>': <reason>".
std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& path);

enum class WriteResult { Written, Unchanged };

// Writes through a temporary file beside `path` and replaces `path` only when the content
// differs, so that an unchanged output keeps its time stamp and nothing depending on it rebuilds.
WriteResult ReplaceIfChanged(const std::filesystem::path& path, std::string_view content);

}  // namespace rescomp
