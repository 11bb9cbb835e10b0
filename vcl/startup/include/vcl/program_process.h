// The process around the program's WinMain: start-up, WinMain, shutdown. The one layer above
// the display binding: it makes the platform and the application object, then hands over.
#pragma once

#include <memory>
#include <string_view>

#include "vcl/winmain.h"

namespace vcl {

class TApplication;
class TPlatform;

// The process around WinMain, one step at a time: start-up (the platform, then Application),
// WinMain, then shutdown in reverse order. RunWinMain takes the steps in one go; a test takes
// them one by one to look at the program in between, and so runs the very same start-up.
class ProgramProcess {
public:
    // The start-up. Without a display, the platform has said so and ended the process.
    explicit ProgramProcess(std::string_view program_path);
    // Whatever is left of the shutdown.
    ~ProgramProcess();
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    // The program's WinMain; its result.
    int RunWinMain();
    // The shutdown's first step: Application destroys its forms, then itself, and is
    // uninstalled. The platform goes with the process object.
    void DestroyApplication();

private:
    std::unique_ptr<TPlatform> platform_;
    std::unique_ptr<TApplication> application_;
};

// The process: start-up, WinMain, shutdown. Returns WinMain's result, or 1 when no display
// could be opened.
int RunWinMain(const char* program_path);

}  // namespace vcl
