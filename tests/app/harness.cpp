// The in-test program run: the process's start-up and shutdown, a watch on the windows that
// open (error boxes are read and answered), and the widget look-up.
#include "harness.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <QtTest/QTest>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <stdexcept>

namespace app_test {

namespace {

// 50 s for a test started by hand; a week at most, so that the deadline stays on the clock.
std::chrono::seconds AllowedTime() {
    static const std::chrono::seconds allowed = [] {
        constexpr long most = 7L * 24 * 60 * 60;
        if (const char* setting = std::getenv("FRAMEHOST_TEST_TIME"))
            if (const long seconds = std::strtol(setting, nullptr, 10); seconds > 0)
                return std::chrono::seconds(std::min(seconds, most));
        return std::chrono::seconds(50);
    }();
    return allowed;
}

// Keyboard input needs the window active, so no driver runs before it is.
void RunDriver(const std::function<void()>& driver) {
    if (QWidget* window = FindWidget("MainForm"); !window) {
        ADD_FAILURE() << "the message loop runs, but there is no main window";
    } else if (!QTest::qWaitForWindowExposed(window, MillisecondsLeft())) {
        ADD_FAILURE() << "waited for the main window to be exposed; saw it "
                      << (window->isVisible() ? "visible but not exposed" : "hidden") << ", so the driver did not run";
    } else if (!QTest::qWaitForWindowActive(window, MillisecondsLeft())) {
        const QWidget* active = QApplication::activeWindow();
        ADD_FAILURE() << "waited for the main window to become active; saw "
                      << (active ? "\"" + PathOf(active) + "\" active" : std::string("no active window"))
                      << ", so the driver did not run";
    } else {
        try {
            driver();
        } catch (const std::exception& error) {
            ADD_FAILURE() << "the driver stopped: " << error.what();
        }
    }
    if (!vcl::Application || vcl::Application->Terminated()) return;
    if (FindWidget("MainForm"))
        CloseMainWindow();
    else
        vcl::Application->Terminate();
}

}  // namespace

// Sees every window that opens. An error box is read when it opens and answered from inside
// its own modal loop, which is the first loop to run after it shows.
class WindowWatch final : public QObject {
public:
    WindowWatch() { QApplication::instance()->installEventFilter(this); }
    ~WindowWatch() override { QApplication::instance()->removeEventFilter(this); }

    std::vector<ErrorBoxReport> error_boxes;
    std::vector<std::string> shown_windows;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!widget->isWindow()) return false;
        if (auto* box = qobject_cast<QMessageBox*>(widget)) {
            error_boxes.push_back({.caption = box->windowTitle().toStdString(),
                                   .text = box->text().toStdString(),
                                   .icon = box->icon(),
                                   .buttons = box->standardButtons(),
                                   .button_count = static_cast<int>(box->buttons().size()),
                                   .loop_level = QThread::currentThread()->loopLevel()});
            QTimer::singleShot(0, box, [box] {
                if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                    QTest::mouseClick(ok, Qt::LeftButton);
                else
                    box->reject();
            });
        } else {
            shown_windows.push_back(widget->objectName().toStdString());
        }
        return false;
    }
};

ProgramRun::ProgramRun()
    : process_(std::make_unique<vcl::ProgramProcess>("framehost")), watch_(std::make_unique<WindowWatch>()) {}

ProgramRun::~ProgramRun() {
    process_->DestroyApplication();
    watch_.reset();
    process_.reset();
}

// A driver's wait ends at the deadline and says what it saw; the watchdog comes a little later,
// for a program held up elsewhere (a loop of its own, a box nobody answers), so that its
// shutting down never looks like the fact a wait was waiting for.
constexpr std::chrono::seconds WatchdogGrace{5};

int ProgramRun::WinMain(std::function<void()> driver) {
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        ADD_FAILURE() << "the program still runs " << WatchdogGrace.count() << " s after the run's deadline (FRAMEHOST_TEST_TIME, "
                      << AllowedTime().count() << " s after the test started); shutting it down";
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        if (vcl::Application) vcl::Application->Terminate();
    });
    watchdog.start(std::chrono::milliseconds(MillisecondsLeft()) + WatchdogGrace);
    if (driver) QTimer::singleShot(0, [driver = std::move(driver)] { RunDriver(driver); });
    return process_->RunWinMain();
}

void ProgramRun::DestroyApplication() { process_->DestroyApplication(); }

namespace {
// The clock starts with the process, not with the first wait. The time allowed is read at the
// first wait, so that a test program's main may give runs by hand a default of its own.
const std::chrono::steady_clock::time_point process_start = std::chrono::steady_clock::now();
}  // namespace

std::chrono::steady_clock::time_point RunDeadline() {
    static const std::chrono::steady_clock::time_point deadline = process_start + AllowedTime();
    return deadline;
}

bool WaitUntil(const std::function<bool()>& condition) {
    const auto deadline = RunDeadline();
    for (;;) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qSleep(1);
    }
}

int MillisecondsLeft() {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(RunDeadline() - std::chrono::steady_clock::now());
    return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, INT_MAX));
}

const std::vector<ErrorBoxReport>& ProgramRun::ErrorBoxes() const { return watch_->error_boxes; }
const std::vector<std::string>& ProgramRun::ShownWindows() const { return watch_->shown_windows; }

QWidget* FindWidget(std::string_view path) {
    const QStringList parts = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())).split('/');
    QWidget* widget = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == parts.front()) widget = window;
    for (qsizetype i = 1; widget && i < parts.size(); ++i)
        widget = widget->findChild<QWidget*>(parts[i], Qt::FindDirectChildrenOnly);
    return widget;
}

QWidget& WidgetAt(std::string_view path) {
    if (QWidget* widget = FindWidget(path)) return *widget;
    throw std::runtime_error("no widget at " + std::string(path));
}

std::string PathOf(const QWidget* widget) {
    QString path;
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget())
        path = path.isEmpty() ? widget->objectName() : widget->objectName() + '/' + path;
    return path.toStdString();
}

void Click(std::string_view path) { QTest::mouseClick(&WidgetAt(path), Qt::LeftButton); }

void CloseMainWindow() { WidgetAt("MainForm").close(); }

}  // namespace app_test
