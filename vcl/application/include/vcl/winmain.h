// The program's entry routine, in the shape of the platform's GUI entry point. The process
// around it is the start-up layer's (program_process.h).
#pragma once

namespace vcl {
using HINSTANCE = void*;
using LPSTR = char*;
inline constexpr int SW_SHOWNORMAL = 1;
}  // namespace vcl

// Defined by the program. Its arguments are the platform's; this program reads none of them.
int WinMain(vcl::HINSTANCE instance, vcl::HINSTANCE previous_instance, vcl::LPSTR command_line, int show_command);
