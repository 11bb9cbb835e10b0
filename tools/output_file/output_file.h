// Writing a tool's output so that a build, and the user, can trust it. An output that already
// holds the content is left untouched (its time stamp too, so nothing that depends on it
// rebuilds). A changed one is written to a temporary file of its own beside it, readable only
// by its owner until complete, given the old file's permission bits (a new one gets those of
// any new file, 0666 less the umask) and, where we may give them, its owner and group (where
// the group may not be given, no group bits), flushed to the disk and renamed over it in one
// step, and the folder is flushed after. An existing output the user may not write (its mode,
// another user's file) is refused, as the shell's `>` refuses it. An output that is a
// symbolic link stays one: its target gets the new bytes. A failure leaves the old output as
// it was and no temporary file behind, and nothing else in the folder is touched. A terminal,
// a pipe or a device (/dev/null) is written in place, as the shell's `>` would.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tools {

// The message names the output as given and the reason: "cannot write 'out.cpp': No space
// left on device".
class OutputFileError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class WriteResult { Written, Unchanged };

WriteResult ReplaceIfChanged(const std::string& path, std::string_view content);

}  // namespace tools
