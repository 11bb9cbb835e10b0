// The program's entry routine, in the shape of the platform's GUI entry point, and the
// process around it.
#pragma once

namespace vcl {
using HINSTANCE = void*;
using LPSTR = char*;
inline constexpr int SW_SHOWNORMAL = 1;
}  // namespace vcl

// Defined by the program. Its arguments are the platform's; this program reads none of them.
int WinMain(vcl::HINSTANCE instance, vcl::HINSTANCE previous_instance, vcl::LPSTR command_line, int show_command);

namespace vcl {

// Start-up (the platform, then Application), WinMain, then shutdown in reverse order:
// Application destroys its forms, then itself, then the platform goes. Returns WinMain's
// result, or 1 when no display could be opened.
int RunWinMain(const char* program_path);

}  // namespace vcl
