// Closing the main window ends the message loop and WinMain; the form and its frames live on
// until the application object is destroyed, and OnDestroy runs then, before any of them goes.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QWidget>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "harness.h"
#include "uFrame1.h"
#include "uFrame2.h"
#include "uFrame3.h"
#include "uMainForm.h"

namespace {

// Writes down, in order, the form's OnDestroy and the destruction of the components it watches.
class DestructionLog final : public vcl::TComponent {
public:
    DestructionLog() : vcl::TComponent(nullptr) {}

    void Watch(std::initializer_list<vcl::TComponent*> components) {
        for (vcl::TComponent* component : components) component->FreeNotification(this);
    }
    // The form's own handler still runs, right after the entry.
    void HookOnDestroy(vcl::TCustomForm& form) {
        form_destroy_ = form.OnDestroy();
        form.SetOnDestroy(vcl::Bind<&DestructionLog::FormDestroying>(this));
    }

    std::vector<std::string> events;

protected:
    void Notification(vcl::TComponent* component, vcl::TOperation operation) override {
        if (operation == vcl::TOperation::opRemove) events.push_back(component->Name() + " destroyed");
        vcl::TComponent::Notification(component, operation);
    }

private:
    void FormDestroying(vcl::TObject* sender) {
        events.push_back("OnDestroy");
        if (form_destroy_) form_destroy_(sender);
    }

    vcl::TNotifyEvent form_destroy_;
};

TEST(Shutdown, ClosingTheMainWindowEndsWinMainAndTheFormGoesWithTheApplication) {
    DestructionLog log;
    app_test::ProgramRun run;
    const int status = run.WinMain([&log] {
        EXPECT_EQ(MainForm->OnDestroy(), vcl::Bind<&TMainForm::FormDestroy>(MainForm));
        log.Watch({MainForm, Frame1, Frame2, Frame3});
        log.HookOnDestroy(*MainForm);
        app_test::CloseMainWindow();
    });

    EXPECT_EQ(status, 0);
    EXPECT_TRUE(log.events.empty()) << "WinMain returns before anything is destroyed";
    ASSERT_NE(MainForm, nullptr);
    EXPECT_EQ(vcl::Application->MainForm(), MainForm);
    EXPECT_NE(app_test::FindWidget("MainForm"), nullptr) << "the window lives as long as its form";
    EXPECT_TRUE(run.ErrorBoxes().empty());

    run.DestroyApplication();
    ASSERT_FALSE(log.events.empty()) << "the application destroys the main form";
    EXPECT_EQ(log.events.front(), "OnDestroy") << "OnDestroy runs while the form and its frames are whole";
    std::vector<std::string> events = log.events;
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, (std::vector<std::string>{"Frame1 destroyed", "Frame2 destroyed", "Frame3 destroyed",
                                                "MainForm destroyed", "OnDestroy"}));
    EXPECT_EQ(app_test::FindWidget("MainForm"), nullptr) << "its window went with it";
}

// A top-level window that will not be closed, as one that asks first would.
class RefusesToClose final : public QWidget {
protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

TEST(Shutdown, ClosingTheMainWindowEndsWinMainWhileAnotherWindowRefusesToClose) {
    app_test::ProgramRun run;
    RefusesToClose other;
    const int status = run.WinMain([&other] {
        other.show();
        app_test::CloseMainWindow();
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(vcl::Application->Terminated());
    EXPECT_TRUE(other.isVisible()) << "the program's end is not the other window's close";
}

}  // namespace
