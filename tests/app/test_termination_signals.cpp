// SIGTERM, SIGINT and SIGHUP close the main window as its close button does: WinMain returns
// 0 and the shutdown runs in order (OnDestroy while the frames still exist, then the forms).
// A missing handler would end this test process with the signal instead. A signal ignored at
// start (nohup) stays ignored. A handler still running when the program has shut down writes
// into nothing but its own pipe.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QWidget>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "harness.h"
#include "uFrame1.h"
#include "uFrame2.h"
#include "uFrame3.h"
#include "uMainForm.h"

namespace {

// A handler that the system has entered on another thread but that has not written yet. This
// test program's own write() holds the handler's write on the thread marked here until the
// test lets it go, so the shutdown can run in between, as it may when the signal comes just
// before the handlers are put back. Every other write goes straight to the system.
thread_local bool late_handler_thread = false;
std::atomic<int> late_handler_descriptor = -1;
std::atomic<bool> late_handler_released = false;

}  // namespace

extern "C" ssize_t write(int descriptor, const void* bytes, size_t count) {
    if (late_handler_thread) {
        late_handler_thread = false;
        late_handler_descriptor.store(descriptor);
        late_handler_descriptor.notify_all();
        late_handler_released.wait(false);
    }
    return syscall(SYS_write, descriptor, bytes, count);
}

namespace {

// Writes down the form's OnDestroy (with the frames that still exist then) and the
// destruction of the components it watches, in order.
class ShutdownLog final : public vcl::TComponent {
public:
    ShutdownLog() : vcl::TComponent(nullptr) {}

    void Watch(TMainForm& form) {
        for (vcl::TComponent* component : {static_cast<vcl::TComponent*>(&form), static_cast<vcl::TComponent*>(Frame1),
                                           static_cast<vcl::TComponent*>(Frame2), static_cast<vcl::TComponent*>(Frame3)})
            component->FreeNotification(this);
        form_destroy_ = form.OnDestroy();
        form.SetOnDestroy(vcl::Bind<&ShutdownLog::FormDestroying>(this));
    }

    std::vector<std::string> events;

protected:
    void Notification(vcl::TComponent* component, vcl::TOperation operation) override {
        if (operation == vcl::TOperation::opRemove) events.push_back(component->Name());
        vcl::TComponent::Notification(component, operation);
    }

private:
    void FormDestroying(vcl::TObject* sender) {
        events.push_back("OnDestroy");
        if (form_destroy_) form_destroy_(sender);
    }

    vcl::TNotifyEvent form_destroy_;
};

std::string MainWindowState() {
    const QWidget* window = app_test::FindWidget("MainForm");
    if (!window) return "no main window";
    return std::string("the main window ") + (window->isVisible() ? "open" : "hidden") + " and the program " +
           (vcl::Application->Terminated() ? "terminated" : "running");
}

class TerminationSignal : public ::testing::TestWithParam<int> {};

TEST_P(TerminationSignal, ClosesTheMainWindowAndTheProgramEndsInOrder) {
    const int number = GetParam();
    ShutdownLog log;
    app_test::ProgramRun run;
    const int status = run.WinMain([&] {
        log.Watch(*MainForm);
        std::raise(number);
        // Nothing is closed inside the handler: the message loop does it.
        EXPECT_FALSE(vcl::Application->Terminated());
        // Seen here, before the driver returns and the test would close the window itself.
        ASSERT_TRUE(app_test::WaitUntil([] { return vcl::Application->Terminated(); }))
            << "waited for SIG" << sigabbrev_np(number) << " to close the main window; saw " << MainWindowState();
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(log.events.empty()) << "WinMain returns before anything is destroyed";
    EXPECT_TRUE(run.ErrorBoxes().empty());

    run.DestroyApplication();
    // OnDestroy first, while everything exists; the frames go with the form, before it is gone.
    ASSERT_EQ(log.events.size(), 5u);
    EXPECT_EQ(log.events.front(), "OnDestroy");
    EXPECT_EQ(log.events.back(), "MainForm");
    std::vector<std::string> frames(log.events.begin() + 1, log.events.end() - 1);
    std::sort(frames.begin(), frames.end());
    EXPECT_EQ(frames, (std::vector<std::string>{"Frame1", "Frame2", "Frame3"}));
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(sigabbrev_np(info.param)); });

// The disposition of `number` for the length of a scope, and the one before it afterwards.
class SignalDisposition {
public:
    SignalDisposition(int number, void (*handler)(int)) : number_(number) {
        struct sigaction action {};
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        sigaction(number_, &action, &previous_);
    }
    ~SignalDisposition() { sigaction(number_, &previous_, nullptr); }
    SignalDisposition(const SignalDisposition&) = delete;
    SignalDisposition& operator=(const SignalDisposition&) = delete;

private:
    int number_;
    struct sigaction previous_ {};
};

void (*HandlerOf(int number))(int) {
    struct sigaction current {};
    sigaction(number, nullptr, &current);
    return current.sa_handler;
}

TEST(IgnoredSignal, StaysIgnoredWhileSigtermStillCloses) {
    const SignalDisposition hangup_ignored(SIGHUP, SIG_IGN);
    const SignalDisposition interrupt_default(SIGINT, SIG_DFL);
    {
        app_test::ProgramRun run;
        const int status = run.WinMain([] {
            EXPECT_EQ(HandlerOf(SIGHUP), SIG_IGN) << "SIGHUP was taken over";
            EXPECT_NE(HandlerOf(SIGINT), SIG_DFL) << "SIGINT was not handled";
            // Dropped by the system. Taken over, it would be the first signal, and SIGTERM the
            // second, which ends the test process at once.
            std::raise(SIGHUP);
            std::raise(SIGTERM);
            ASSERT_TRUE(app_test::WaitUntil([] { return vcl::Application->Terminated(); }))
                << "waited for SIGTERM to close the main window; saw " << MainWindowState();
        });
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(run.ErrorBoxes().empty());
    }
    EXPECT_EQ(HandlerOf(SIGHUP), SIG_IGN);
    EXPECT_EQ(HandlerOf(SIGINT), SIG_DFL) << "the handler outlived the program";
}

bool IsWriteEndOfPipe(int descriptor) {
    struct stat status {};
    const int flags = fcntl(descriptor, F_GETFL);
    return fstat(descriptor, &status) == 0 && S_ISFIFO(status.st_mode) && flags != -1 &&
           (flags & O_ACCMODE) == O_WRONLY;
}

TEST(LateHandler, WritesIntoItsOwnPipeOnlyAfterTheShutdown) {
    void (*handler)(int) = nullptr;
    std::thread late;
    {
        app_test::ProgramRun run;
        const int status = run.WinMain([&] {
            handler = HandlerOf(SIGTERM);
            ASSERT_NE(handler, SIG_DFL) << "SIGTERM was not handled";
            late = std::thread([handler] {
                late_handler_thread = true;
                handler(SIGTERM);
            });
            ASSERT_TRUE(app_test::WaitUntil([] { return late_handler_descriptor.load() != -1; }))
                << "waited for the handler on the other thread to reach its write; it never did";
        });
        EXPECT_EQ(status, 0);
    }
    ASSERT_TRUE(late.joinable());
    EXPECT_NE(HandlerOf(SIGTERM), handler) << "the handler outlived the program";
    // Whatever is opened now takes the lowest free numbers, those of a pipe that was closed.
    int other[2];
    ASSERT_EQ(pipe2(other, O_CLOEXEC | O_NONBLOCK), 0);
    const int descriptor = late_handler_descriptor.load();
    const bool still_its_pipe = IsWriteEndOfPipe(descriptor) && descriptor != other[1];

    late_handler_released.store(true);
    late_handler_released.notify_all();
    late.join();
    char stray = 0;
    const ssize_t stray_bytes = read(other[0], &stray, 1);
    close(other[0]);
    close(other[1]);
    EXPECT_TRUE(still_its_pipe) << "descriptor " << descriptor << ", which the handler writes to, was closed";
    EXPECT_EQ(stray_bytes, -1) << "the late handler wrote into a file opened after the shutdown";

    // The byte it left in its pipe is not taken for a signal by the next run.
    app_test::ProgramRun next;
    bool terminated_by_itself = false;
    EXPECT_EQ(next.WinMain([&] { terminated_by_itself = vcl::Application->Terminated(); }), 0);
    EXPECT_FALSE(terminated_by_itself) << "a signal of the run before closed the next one";
}

}  // namespace
