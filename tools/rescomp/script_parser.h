// The grammar of the resource scripts rescomp reads:
//   LANGUAGE <primary>, <sublanguage>     applies to the statements after it
//   <name> ICON "<file.ico>"
//   <name> RCDATA "<file>"
// Languages are LANG_*/SUBLANG_* names or numbers; keywords are not case-sensitive.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "script_error.h"

namespace rescomp {

struct ResourceStatement {
    std::string Type;  // upper case: "ICON" or "RCDATA"
    std::string Name;  // as written
    std::uint16_t Language = 0;
    std::string FileName;  // as written, relative to the script's folder unless absolute
    SourceLocation Where;
};

// Calls `on_resource` for each resource statement in order; raises ScriptError on a fault.
void ParseScript(std::string_view text, const std::string& file_name,
                 const std::function<void(const ResourceStatement&)>& on_resource);

}  // namespace rescomp
