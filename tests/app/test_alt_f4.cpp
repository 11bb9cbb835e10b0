// Where no window manager takes Alt+F4 (a bare X server, a kiosk, this offscreen run), the key
// reaches the window, and it is the window's own system key: it closes the main window the
// way its close box does, once, and WinMain returns 0 while the form still exists. With a memo's
// context menu open, Alt+F4 closes the menu alone, as Escape does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QPlainTextEdit>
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

// Alt pressed, then F4, then both let go, as a person types it: each key goes where the keyboard
// is at that moment, the open menu or else `focused`.
void TypeAltF4(QWidget& focused) {
    const auto receiver = [&focused]() -> QWidget* {
        return QApplication::activePopupWidget() ? QApplication::activePopupWidget() : &focused;
    };
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers held) { QTest::keyPress(receiver(), key, held); };
    const auto release = [&](Qt::Key key, Qt::KeyboardModifiers held) { QTest::keyRelease(receiver(), key, held); };
    press(Qt::Key_Alt, Qt::AltModifier);
    press(Qt::Key_F4, Qt::AltModifier);
    release(Qt::Key_F4, Qt::AltModifier);
    release(Qt::Key_Alt, Qt::NoModifier);
}

TEST(AltF4WithTheMemosMenuOpen, ClosesTheMenuAlone) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        auto& editor = static_cast<QPlainTextEdit&>(app_test::WidgetAt("MainForm/Panel3/Frame1/Memo1"));
        editor.setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(app_test::WaitUntil([&] { return QApplication::focusWidget() == &editor; }))
            << "waited for the focus on the memo, saw it on " << app_test::PathOf(QApplication::focusWidget());
        const CloseRequests close_requests(app_test::WidgetAt("MainForm"));
        QTest::keyClick(&editor, Qt::Key_F10, Qt::ShiftModifier);
        QPointer<QMenu> menu;
        ASSERT_TRUE(app_test::WaitUntil([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }))
            << "waited for the memo's context menu to open; no popup is open";

        TypeAltF4(editor);
        ASSERT_TRUE(app_test::WaitUntil([&] { return !menu; }))
            << "waited for the menu to go after Alt+F4; it is " << (menu->isVisible() ? "still open" : "hidden");
        EXPECT_EQ(close_requests.Count(), 0) << "close requests that reached the main window";
        EXPECT_FALSE(vcl::Application->Terminated()) << "Alt+F4 on the menu closed the program";
        EXPECT_EQ(editor.toPlainText().toStdString(), "Frame1") << "the keys typed into the memo";

        // The menu gone, the same keys are the window's again.
        // (The offscreen platform gives no window back the activation a popup took.)
        QWidget& window = app_test::WidgetAt("MainForm");
        window.activateWindow();
        ASSERT_TRUE(app_test::WaitUntil([&] { return QApplication::activeWindow() == &window; }))
            << "waited for the main window to be active again; the active window is "
            << app_test::PathOf(QApplication::activeWindow());
        TypeAltF4(editor);
        EXPECT_TRUE(app_test::WaitUntil([] { return vcl::Application->Terminated(); }))
            << "waited for the application to terminate after a second Alt+F4; it still runs";
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
