// SIGTERM, SIGINT and SIGHUP close the main window as its close button does: WinMain returns
// 0 and the shutdown runs in order (OnDestroy while the frames still exist, then the forms).
// A missing handler would end this test process with the signal instead. A signal ignored at
// start (nohup) stays ignored.
#include <gtest/gtest.h>

#include <QWidget>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include "harness.h"
#include "uFrame1.h"
#include "uFrame2.h"
#include "uFrame3.h"
#include "uMainForm.h"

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

}  // namespace
