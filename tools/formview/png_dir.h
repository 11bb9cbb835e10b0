// formview --png-dir DIR FILE...: many pictures in one run, on one offscreen display.
#pragma once

#include "arguments.h"
#include "vcl/code_page.h"

namespace formview {

// Renders each of the arguments' files to DIR/NAME.png as --png renders one; a file that
// fails is reported, with its place, and the others go on. 0 when all were rendered, else 1.
int RenderMany(const Arguments& arguments, vcl::TCodePage* code_page, const char* program_path);

}  // namespace formview
