// The process: start-up, WinMain, shutdown.
#include <filesystem>

#include "vcl/application.h"
#include "vcl/qt_platform.h"
#include "vcl/program_process.h"

namespace vcl {

namespace {
// The program file's name without directory or extension, as the platform titles it.
std::string TitleFrom(std::string_view program_path) { return std::filesystem::path(program_path).stem().string(); }
}  // namespace

ProgramProcess::ProgramProcess(std::string_view program_path) : platform_(CreatePlatform(program_path)) {
    if (!platform_) return;
    application_ = std::make_unique<TApplication>(*platform_, TitleFrom(program_path));
    Application = application_.get();
}

ProgramProcess::~ProgramProcess() {
    DestroyApplication();
    platform_.reset();
}

int ProgramProcess::RunWinMain() {
    if (!application_) return 1;
    static char empty_command_line[] = "";
    return WinMain(nullptr, nullptr, empty_command_line, SW_SHOWNORMAL);
}

void ProgramProcess::DestroyApplication() {
    // The application destroys what it owns (the main form) while it is still installed.
    application_.reset();
    Application = nullptr;
}

int RunWinMain(const char* program_path) {
    ProgramProcess process(program_path ? program_path : "");
    return process.RunWinMain();
}

}  // namespace vcl
