#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace test_support {

// What a tool run left: its exit status (-1 when a signal ended it or it could not start) and
// everything it wrote to standard output and standard error.
struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

enum class ErrorStream { Separate, IntoOutput };

struct ToolRunOptions {
    // The folder the tool starts in; the test's own when empty.
    std::filesystem::path working_folder;
    // What the tool reads from standard input; nothing (an empty file) when not given.
    std::optional<std::string> standard_input;
    // A descriptor (a terminal) to stand as the tool's standard output instead of the captured one.
    int standard_output = -1;
    // IntoOutput interleaves standard error with standard output in `out`, as `2>&1` does.
    ErrorStream error_stream = ErrorStream::Separate;
    // Environment variables the tool must not see, such as DISPLAY.
    std::vector<std::string> unset_environment;
    // "NAME=value" entries the tool sees besides (or instead of) the test's own.
    std::vector<std::string> set_environment;
};

// Runs `arguments` (the program's path first, no shell in between) and waits for it to end.
ToolRun RunTool(const std::vector<std::string>& arguments, const ToolRunOptions& options = {});

}  // namespace test_support
