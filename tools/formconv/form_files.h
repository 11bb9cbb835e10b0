// Whole-file input and output for formconv; "-" names standard input or standard output.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace formconv {

// A file that cannot be read or written; the message names the file and the reason.
class FileError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr std::string_view StandardStreamName = "-";

bool IsStandardStream(std::string_view path) noexcept;

// How messages name the file: "<stdin>" for standard input, else the path as given.
std::string DisplayName(const std::string& path);

// Reads the whole file, or all of standard input for "-".
std::string ReadWholeFile(const std::string& path);

// Whether standard output is a terminal (where a binary stream would only garble the screen).
bool StandardOutputIsTerminal() noexcept;

enum class WriteResult { Written, Unchanged };

// Leaves `path` untouched when it already holds `content` (so nothing that depends on it is
// rebuilt); otherwise writes a temporary file beside it and renames it over `path`, so that a
// failed run never leaves a half-written or stale-but-new output behind. For "-" the content
// goes to standard output.
WriteResult ReplaceIfChanged(const std::string& path, std::string_view content);

}  // namespace formconv
