// A fault in a resource script, reported as "file:line: message".
#pragma once

#include <stdexcept>
#include <string>

namespace rescomp {

struct SourceLocation {
    std::string File;  // the script's path as given on the command line
    int Line = 0;
};

class ScriptError : public std::runtime_error {
public:
    ScriptError(const SourceLocation& where, const std::string& message)
        : std::runtime_error(where.File + ":" + std::to_string(where.Line) + ": " + message) {}
};

}  // namespace rescomp
