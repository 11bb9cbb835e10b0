// Whole-file input and output for formconv.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace formconv {

// A file that cannot be read or written; the message names the file and the reason.
class FileError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string ReadWholeFile(const std::string& path);

enum class WriteResult { Written, Unchanged };

// Leaves `path` untouched when it already holds `content` (so nothing that depends on it is
// rebuilt); otherwise writes a temporary file beside it and renames it over `path`, so that a
// failed run never leaves a half-written or stale-but-new output behind.
WriteResult ReplaceIfChanged(const std::string& path, std::string_view content);

}  // namespace formconv
