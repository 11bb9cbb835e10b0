// The resources of all scripts given to one run, with their data read, in script order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "script_error.h"

namespace rescomp {

struct Resource {
    std::string Type;
    std::string Name;
    std::uint16_t Language = 0;
    std::vector<std::uint8_t> Data;
    SourceLocation Where;
};

class ResourceCollection {
public:
    // Reads a script and every file it names; raises ScriptError on the first fault, which
    // includes a type and name that an earlier statement (of any script) already defined,
    // and std::runtime_error when the script itself cannot be read.
    void AddScript(const std::string& script_path);

    const std::vector<Resource>& Resources() const { return resources_; }
    // The scripts and the files they name, for the build's dependency tracking.
    const std::vector<std::string>& InputFiles() const { return input_files_; }

private:
    std::vector<Resource> resources_;
    std::vector<std::string> input_files_;
};

}  // namespace rescomp
