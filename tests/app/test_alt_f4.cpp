// Where no window manager takes Alt+F4 (a bare X server, a kiosk, this offscreen run), the key
// reaches the window, and it is the window's own system key: it closes the main window the
// way its close box does, once, and WinMain returns 0 while the form still exists.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QtTest/QTest>

#include <ostream>
#include <string>

#include "harness.h"
#include "uMainForm.h"

namespace {

// Counts the close requests that reach a window: the close box's, and any other.
class CloseRequests final : public QObject {
public:
    explicit CloseRequests(QWidget& window) : window_(&window) { window.installEventFilter(this); }
    ~CloseRequests() override {
        if (window_) window_->removeEventFilter(this);
    }
    int Count() const noexcept { return count_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) ++count_;
        return false;
    }

private:
    QPointer<QWidget> window_;
    int count_ = 0;
};

struct FocusCase {
    const char* name;
    const char* focused;  // the widget that has the keyboard when Alt+F4 is pressed
};

void PrintTo(const FocusCase& row, std::ostream* out) { *out << row.focused; }

const FocusCase FocusCases[] = {
    {"Selector", "MainForm/Panel1/Button2"},
    {"Frame", "MainForm/Panel3/Frame1"},
    {"FramesButton", "MainForm/Panel3/Frame1/Button1"},
    {"Memo", "MainForm/Panel3/Frame1/Memo1"},
};

class AltF4 : public ::testing::TestWithParam<FocusCase> {};

TEST_P(AltF4, ClosesTheMainWindowAsItsCloseBoxDoes) {
    const FocusCase& row = GetParam();
    app_test::ProgramRun run;
    int requests = 0;
    const int status = run.WinMain([&row, &requests] {
        QWidget& focused = app_test::WidgetAt(row.focused);
        focused.setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(app_test::WaitUntil([&] { return QApplication::focusWidget() == &focused; }))
            << "waited for the focus on " << row.focused << ", saw it on "
            << app_test::PathOf(QApplication::focusWidget());
        const CloseRequests close_requests(app_test::WidgetAt("MainForm"));

        // F4 alone or with another modifier is no system key.
        QTest::keyClick(&focused, Qt::Key_F4);
        QTest::keyClick(&focused, Qt::Key_F4, Qt::ControlModifier);
        EXPECT_FALSE(vcl::Application->Terminated()) << "F4 and Ctrl+F4 closed the window";

        QTest::keyClick(&focused, Qt::Key_F4, Qt::AltModifier);
        EXPECT_TRUE(app_test::WaitUntil([] { return vcl::Application->Terminated(); }))
            << "waited for the application to terminate after Alt+F4; it still runs";
        requests = close_requests.Count();
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(requests, 1) << "close requests that reached the main window";
    ASSERT_NE(MainForm, nullptr) << "closing does not destroy the main form";
    EXPECT_NE(app_test::FindWidget("MainForm"), nullptr) << "the window lives as long as its form";
    EXPECT_TRUE(run.ErrorBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(WithTheFocusOn, AltF4, ::testing::ValuesIn(FocusCases),
                         [](const ::testing::TestParamInfo<FocusCase>& info) { return info.param.name; });

}  // namespace
