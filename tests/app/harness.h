// The program run inside a test by the process's own start-up and shutdown (display binding,
// application object, WinMain, shutdown), taken step by step, with the test's driver working in
// its message loop. Then the ways a driver finds the program's widgets: by their components'
// names.
#pragma once

#include <QMessageBox>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vcl/application.h"
#include "vcl/program_process.h"

namespace app_test {

// An error box as the user saw it.
struct ErrorBoxReport {
    std::string caption;
    std::string text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    int button_count = 0;
    // The event loops running when it opened: 0 means the program's message loop never had.
    int loop_level = 0;
};

class WindowWatch;

class ProgramRun {
public:
    // The start-up: the display binding for a program file named "framehost", then the
    // application object, installed as vcl::Application.
    ProgramRun();
    // The shutdown, if the test has not done its first step already.
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // The program's WinMain. `driver` runs once the message loop has shown the main window;
    // afterwards the main window is closed unless the driver ended the program itself. Every
    // error box is read and answered with OK. A program still running at the run's deadline
    // fails the test and is shut down.
    int WinMain(std::function<void()> driver = {});
    // The first step of the shutdown: the application object destroys its forms, then itself.
    void DestroyApplication();

    const std::vector<ErrorBoxReport>& ErrorBoxes() const;
    // The objectNames of the top-level windows that were shown, error boxes aside.
    const std::vector<std::string>& ShownWindows() const;

private:
    std::unique_ptr<vcl::ProgramProcess> process_;
    std::unique_ptr<WindowWatch> watch_;
};

// The test program's own deadline, one for the whole run: FRAMEHOST_TEST_TIME seconds (the
// test's time less a margin, set by the build; 50 s by hand; read at the first call) after the
// process started. A loaded machine is slow, not wrong, so every wait lasts until then.
std::chrono::steady_clock::time_point RunDeadline();
// Processes events until `condition` holds (true) or the run's deadline has passed (false).
// The caller's assertion says what it waited for and what it saw.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);
// The time left until the run's deadline (0 once it has passed), for Qt's own waits, which
// take a timeout.
int MillisecondsLeft();

// The widget at `path`, component names from the window down ("MainForm/Panel3/Frame1/Memo1"),
// or nullptr when there is none (a control that never showed has no widget).
QWidget* FindWidget(std::string_view path);
// The same, for a widget that must be there: raises std::runtime_error naming the path when
// it is not, which the driver's run reports as a failure.
QWidget& WidgetAt(std::string_view path);
// The path FindWidget takes to `widget`; "" for nullptr.
std::string PathOf(const QWidget* widget);

// A left-button click in the middle of the widget, as the user makes it.
void Click(std::string_view path);
// The main window's close button.
void CloseMainWindow();

}  // namespace app_test
