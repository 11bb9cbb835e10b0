// Writing a build tool's output so that a build can trust it: an output that already holds
// the content is left untouched (its time stamp too, so nothing that depends on it rebuilds),
// and a changed one is written to a temporary file beside it and renamed over it, so that a
// failed run leaves neither a half-written output nor its temporary file behind.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tools {

// The message names the output and the reason: "cannot write 'out.cpp': No space left on device".
class OutputFileError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class WriteResult { Written, Unchanged };

WriteResult ReplaceIfChanged(const std::string& path, std::string_view content);

}  // namespace tools
