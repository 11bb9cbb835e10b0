// formview --diff OLD NEW: two revisions of a form compared, as a list of changes, one
// picture of both side by side, or both windows side by side, the changes marked on each.
#pragma once

#include <optional>
#include <string>

#include "vcl/code_page.h"

namespace formview {

struct DiffInput {
    std::string Old;
    std::string New;
    vcl::TCodePage* CodePage = nullptr;
    bool Report = false;              // the changes as text on standard output
    std::optional<std::string> Png;   // one picture of both, without a display
};

// Exit statuses as diff's: 0 the two are the same form, 1 they differ, 2 trouble (a file that
// is no description, a picture that cannot be written).
int RunDiff(const DiffInput& input, const char* program_path);

}  // namespace formview
