// The process: start-up, WinMain, shutdown.
#include <cstdio>
#include <filesystem>

#include "vcl/application.h"
#include "vcl/winmain.h"

namespace vcl {

namespace {
// The program file's name without directory or extension, as the platform titles it.
std::string TitleFrom(const char* program_path) {
    return std::filesystem::path(program_path ? program_path : "").stem().string();
}
}  // namespace

int RunWinMain(const char* program_path) {
    std::unique_ptr<TPlatform> platform = CreatePlatform(program_path ? program_path : "");
    if (!platform) return 1;
    int status = 0;
    {
        TApplication application(*platform, TitleFrom(program_path));
        Application = &application;
        static char empty_command_line[] = "";
        status = WinMain(nullptr, nullptr, empty_command_line, SW_SHOWNORMAL);
        // Shutdown: the application destroys what it owns (the main form), then itself.
    }
    Application = nullptr;
    return status;
}

}  // namespace vcl
