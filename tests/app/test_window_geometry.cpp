// The main window's place, size and state go both ways: what the window manager does to the
// window lands in the model (which realigns), and what the program sets moves the window,
// without either side sending the other's change back. Here the test plays the window
// manager by moving, resizing and maximising the window itself.
#include <gtest/gtest.h>

#include <QScreen>
#include <QScrollBar>

#include <climits>
#include <ostream>
#include <string>

#include "harness.h"
#include "qt_printers.h"
#include "uFrame1.h"
#include "uMainForm.h"

// gtest finds this by the argument's namespace.
namespace vcl {
// Used by gtest in failure messages and by PrintToString in Seen. The state's integer value
// indexes the table, so the table's order must match the enumeration's.
inline void PrintTo(TWindowState state, std::ostream* out) {
    static const char* const names[] = {"wsNormal", "wsMinimized", "wsMaximized"};
    *out << names[static_cast<int>(state)];
}
}  // namespace vcl

namespace {

using app_test::WaitUntil;
using vcl::TWindowState;

// Only Frame1's direct children are searched, so scroll bars inside its memo are not counted. The
// first vertical bar decides by whether it is shown, and a frame with no vertical bar counts as
// not scrolling.
bool Frame1ScrollsVertically() {
    for (const QScrollBar* bar : app_test::WidgetAt("MainForm/Panel3/Frame1").findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
        if (bar->orientation() == Qt::Vertical) return bar->isVisible();
    return false;
}

// Both rectangles hold position and size. ModelBounds reads them from the form; WindowBounds reads
// them from the QWidget, whose pos() for a window includes the window manager's frame. Tests
// compare the two so that a change made on one side can be checked on the other.
QRect ModelBounds() { return {MainForm->Left(), MainForm->Top(), MainForm->Width(), MainForm->Height()}; }
QRect WindowBounds(const QWidget& window) { return {window.pos(), window.size()}; }

// Both sides, for a wait that did not see what it waited for.
std::string Seen(const QWidget& window) {
    // Qt's window state is printed as its flag integer. The model's state goes through the PrintTo
    // above.
    return "the window at " + ::testing::PrintToString(WindowBounds(window)) + " (Qt's state " +
           std::to_string(window.windowState().toInt()) + "), the model at " + ::testing::PrintToString(ModelBounds()) +
           " " + ::testing::PrintToString(MainForm->WindowState());
}

TEST(WindowGeometry, OpensAtTheDesignedPlaceAndSize) {
    app_test::ProgramRun run;
    // Before anything moves or resizes, the window and the model both hold the designed rectangle.
    const int status = run.WinMain([] {
        const QWidget& window = app_test::WidgetAt("MainForm");
        EXPECT_EQ(WindowBounds(window), QRect(0, 0, 490, 379));
        EXPECT_EQ(ModelBounds(), QRect(0, 0, 490, 379));
    });
    EXPECT_EQ(status, 0);
}

TEST(WindowGeometry, AMovedWindowStaysWhereItWasPutThroughResizes) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        QWidget& window = app_test::WidgetAt("MainForm");
        window.move(302, 240);
        // The model takes the move only when Qt delivers the move event, so the test waits for it
        // instead of checking at once.
        ASSERT_TRUE(WaitUntil([] { return MainForm->Left() == 302 && MainForm->Top() == 240; }))
            << "waited for the model to take the move to 302,240; saw " << Seen(window);
        EXPECT_EQ(ModelBounds(), QRect(302, 240, 490, 379)) << "the move is the model's";

        // Two resizes in a row show that each new size keeps the moved position, 302,240, rather
        // than returning to the designed 0,0.
        for (const QSize size : {QSize(600, 500), QSize(650, 520)}) {
            window.resize(size);
            ASSERT_TRUE(WaitUntil([&] { return MainForm->Width() == size.width() && MainForm->Height() == size.height(); }))
                << "waited for the model to take the size " << size.width() << "x" << size.height() << "; saw "
                << Seen(window);
            EXPECT_EQ(WindowBounds(window), QRect(QPoint(302, 240), size)) << "the window stays put";
            EXPECT_EQ(ModelBounds(), QRect(QPoint(302, 240), size));
        }
        // Realigned: the client panel takes the new size, and Frame1 now fits in it.
        const QWidget& panel = app_test::WidgetAt("MainForm/Panel3");
        // Panel3 fills the form's height less 82 px taken by the other panels, so 520 - 82 = 438.
        // The maximised test checks the same offset.
        EXPECT_EQ(panel.size(), QSize(650, 520 - 82));
        EXPECT_FALSE(Frame1ScrollsVertically());
    });
    EXPECT_EQ(status, 0);
}

TEST(WindowGeometry, BoundsSetByTheProgramMoveTheWindow) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        const QWidget& window = app_test::WidgetAt("MainForm");
        // This runs the opposite way: the model is set first and the window must follow.
        MainForm->SetBounds(40, 50, 520, 400);
        ASSERT_TRUE(WaitUntil([&] { return WindowBounds(window) == QRect(40, 50, 520, 400); }))
            << "waited for the window to take the bounds 40,50 520x400; saw " << Seen(window);
        EXPECT_EQ(ModelBounds(), QRect(40, 50, 520, 400));
    });
    EXPECT_EQ(status, 0);
}

// A stored size far beyond the desktop gives a window no larger than the desktop, which
// still paints: the window system is never asked for a backing store of the stored size.
TEST(WindowGeometry, AWindowIsNeverLargerThanTheDesktop) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        const QWidget& window = app_test::WidgetAt("MainForm");
        const QSize desktop = window.screen()->virtualSize();
        // The window is expected to be held to the desktop's virtual size. grab() returning a
        // non-null pixmap shows that it still paints.
        MainForm->SetBounds(0, 0, INT_MAX, INT_MAX);
        ASSERT_TRUE(WaitUntil([&] { return window.size() == desktop; }))
            << "waited for the window to be held to the desktop's " << desktop.width() << "x" << desktop.height()
            << "; saw " << Seen(window);
        EXPECT_FALSE(app_test::WidgetAt("MainForm").grab().isNull());
        // A size within the desktop must be applied exactly afterwards, so the earlier limit does
        // not stay in force.
        MainForm->SetBounds(10, 20, 520, 400);
        ASSERT_TRUE(WaitUntil([&] { return WindowBounds(window) == QRect(10, 20, 520, 400); }))
            << "waited for a size within the desktop to be the window's again, 10,20 520x400; saw " << Seen(window);
    });
    EXPECT_EQ(status, 0);
}

TEST(WindowGeometry, MaximisedTheClientPanelFillsTheScreenAndRestoredTheWindowIsBack) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        QWidget& window = app_test::WidgetAt("MainForm");
        window.move(302, 240);
        ASSERT_TRUE(WaitUntil([] { return MainForm->Left() == 302 && MainForm->Top() == 240; }))
            << "waited for the model to take the move to 302,240; saw " << Seen(window);
        ASSERT_TRUE(Frame1ScrollsVertically()) << "at the designed size Frame1 does not fit";

        window.setWindowState(Qt::WindowMaximized);
        const QRect screen = window.screen()->availableGeometry();
        // Height above 379 shows the model left the designed size, and equal sizes show it caught
        // the window's final one. Waiting on equality alone could pass before the maximise
        // arrived.
        ASSERT_TRUE(WaitUntil([&] { return MainForm->Height() > 379 && ModelBounds().size() == window.size(); }))
            << "waited for the model to take the maximised window's size; saw " << Seen(window);
        EXPECT_EQ(MainForm->WindowState(), TWindowState::wsMaximized);
        // The width may fall short of the available screen by up to 10 px, which leaves room for
        // the window manager's frame.
        EXPECT_GE(MainForm->Width(), screen.width() - 10) << "within the window manager's frame";
        EXPECT_EQ(app_test::WidgetAt("MainForm/Panel3").height(), MainForm->Height() - 82);
        EXPECT_FALSE(Frame1ScrollsVertically()) << "the scroll bars follow the larger frame";

        window.setWindowState(Qt::WindowNoState);
        // The normal bounds survive maximising: restoring brings back the moved position and the
        // designed size.
        ASSERT_TRUE(WaitUntil([&] { return WindowBounds(window) == QRect(302, 240, 490, 379); }))
            << "waited for the restored window to be back at 302,240 490x379; saw " << Seen(window);
        EXPECT_EQ(MainForm->WindowState(), TWindowState::wsNormal);
        EXPECT_EQ(ModelBounds(), QRect(302, 240, 490, 379));
        EXPECT_TRUE(Frame1ScrollsVertically());
    });
    EXPECT_EQ(status, 0);
}

TEST(WindowGeometry, AWindowStateSetByTheProgramIsTheWindows) {
    struct Row {
        TWindowState state;
        Qt::WindowStates window;
    };
    // Each change starts from the state left by the row before it. The final row leaves minimised
    // for normal, which is why the last wait expects the designed bounds.
    const Row rows[] = {{TWindowState::wsMaximized, Qt::WindowMaximized},
                        {TWindowState::wsNormal, Qt::WindowNoState},
                        {TWindowState::wsMinimized, Qt::WindowMinimized},
                        {TWindowState::wsNormal, Qt::WindowNoState}};
    app_test::ProgramRun run;
    const int status = run.WinMain([&rows] {
        const QWidget& window = app_test::WidgetAt("MainForm");
        for (const Row& row : rows) {
            MainForm->SetWindowState(row.state);
            ASSERT_TRUE(WaitUntil([&] { return window.windowState() == row.window; }))
                << "waited for the window to take Qt's state " << row.window.toInt() << " after setting "
                << ::testing::PrintToString(row.state) << "; saw " << Seen(window);
            // After the window takes the state, the state it reports back must not change the
            // model's state again.
            EXPECT_EQ(MainForm->WindowState(), row.state) << "the window's answer does not undo it";
        }
        ASSERT_TRUE(WaitUntil([] { return ModelBounds() == QRect(0, 0, 490, 379); }))
            << "waited for the model to be restored to the designed bounds 0,0 490x379; saw " << Seen(window);
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
