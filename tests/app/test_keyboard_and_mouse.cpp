// How the window answers the hands: Enter on a focused button clicks it, the arrow keys move
// the focus among neighbours, the keyboard's focus is drawn, a frame scrolls by the platform's
// steps, and a focused frame is a focused pane to assistive technology.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest/QTest>

#include <ostream>
#include <string>
#include <vector>

#include "harness.h"
#include "uFrame1.h"
#include "uMainForm.h"
#include "vcl/exception.h"

using app_test::PathOf;
using app_test::WidgetAt;

namespace {

// Widget paths as PathOf gives them, separated by slashes and starting at the main window's name.
const std::string Button1 = "MainForm/Panel1/Button1";
const std::string Button2 = "MainForm/Panel1/Button2";
const std::string Button3 = "MainForm/Panel1/Button3";
const std::string Frame1Path = "MainForm/Panel3/Frame1";
const std::string Frame1Button = Frame1Path + "/Button1";
const std::string Frame1Memo = Frame1Path + "/Memo1";

// Sends the key to whatever has the focus at that moment, so a run of presses follows the focus as
// it moves. When nothing has the focus it throws instead of dropping the key.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = QApplication::focusWidget();
    if (!focused) throw std::runtime_error("nothing has the focus");
    QTest::keyClick(focused, key, modifiers);
}

// Counted from Button1, where the window opens; in these tests three Tabs reach Frame1 itself, and
// two more reach its Memo1.
void FocusWithTabs(int tabs) {
    for (int i = 0; i < tabs; ++i) Press(Qt::Key_Tab);
}

// Lists the visible frames in the fixed order Frame1, Frame2, Frame3, so the tests can check that
// exactly one shows.
std::vector<std::string> ShownFrames() {
    std::vector<std::string> shown;
    for (const char* frame : {"Frame1", "Frame2", "Frame3"})
        // A frame that never showed has no widget yet.
        if (const QWidget* widget = app_test::FindWidget(std::string("MainForm/Panel3/") + frame);
            widget && widget->isVisible())
            shown.emplace_back(frame);
    return shown;
}

// --- Enter ---------------------------------------------------------------------------------

struct EnterKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Lets gtest print a row by its name rather than by its bytes.
void PrintTo(const EnterKey& row, std::ostream* out) { *out << row.name; }

// The main keyboard's Enter arrives as Key_Return, and the keypad's as Key_Enter with
// KeypadModifier; each test below runs once for each.
const EnterKey EnterKeys[] = {
    {"Return", Qt::Key_Return, Qt::NoModifier},
    {"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier},
};

class Enter : public ::testing::TestWithParam<EnterKey> {};

TEST_P(Enter, OnAFocusedSelectorShowsItsFrame) {
    const EnterKey& row = GetParam();
    app_test::ProgramRun run;
    const int status = run.WinMain([&row] {
        // From Button1, Tab goes to Button2, then Button3; Shift+Tab twice back to Button1.
        Press(Qt::Key_Tab);
        Press(row.key, row.modifiers);
        // Only Frame2 shows, so showing a frame also hides the one that showed before.
        EXPECT_EQ(ShownFrames(), std::vector<std::string>{"Frame2"}) << "Enter on Button2";
        Press(Qt::Key_Tab);
        Press(row.key, row.modifiers);
        EXPECT_EQ(ShownFrames(), std::vector<std::string>{"Frame3"}) << "Enter on Button3";
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        // An assert, because if Shift+Tab missed Button1, the next Enter would click a different
        // button.
        ASSERT_EQ(PathOf(QApplication::focusWidget()), Button1);
        Press(row.key, row.modifiers);
        EXPECT_EQ(ShownFrames(), std::vector<std::string>{"Frame1"}) << "Enter on Button1";
    });
    EXPECT_EQ(status, 0);
}

TEST_P(Enter, ClicksOnceAndAnErrorIsReportedAsForAClick) {
    const EnterKey& row = GetParam();
    app_test::ProgramRun run;
    // Static so that the captureless click handler can reach it; it is reset here because every
    // instance of this parameterised test shares it.
    static int clicks = 0;
    clicks = 0;
    const int status = run.WinMain([&row] {
        // The handler counts the click and then throws, so the test can check both that one Enter
        // is one click and that the exception is reported.
        MainForm->Button2->SetOnClick(vcl::TNotifyEvent{MainForm, [](vcl::TObject*, vcl::TObject*) {
                                                            ++clicks;
                                                            throw vcl::Exception("Button2 is out of order");
                                                        }});
        Press(Qt::Key_Tab);
        Press(row.key, row.modifiers);
        EXPECT_EQ(clicks, 1);
        // A working click after the error shows that the program went on running.
        app_test::Click(Button3);
        EXPECT_EQ(ShownFrames(), std::vector<std::string>{"Frame3"}) << "the program runs on";
    });
    EXPECT_EQ(status, 0);
    // The error boxes are read after WinMain has returned; the thrown message must appear as the
    // box's text.
    ASSERT_EQ(run.ErrorBoxes().size(), 1u);
    EXPECT_EQ(run.ErrorBoxes()[0].text, "Button2 is out of order");
}

TEST_P(Enter, IsALineBreakInTheMemoAndNothingOnTheFrame) {
    const EnterKey& row = GetParam();
    app_test::ProgramRun run;
    const int status = run.WinMain([&row] {
        // Three Tabs give the focus to the frame itself, not to a control inside it.
        FocusWithTabs(3);
        ASSERT_EQ(PathOf(QApplication::focusWidget()), Frame1Path);
        // Enter on the frame leaves the focus where it is and shows no other frame.
        Press(row.key, row.modifiers);
        EXPECT_EQ(PathOf(QApplication::focusWidget()), Frame1Path);
        EXPECT_EQ(ShownFrames(), std::vector<std::string>{"Frame1"}) << "the window has no default button";
        // Two more Tabs move through the frame's Button1 to its Memo1.
        FocusWithTabs(2);
        ASSERT_EQ(PathOf(QApplication::focusWidget()), Frame1Memo);
        // Ctrl+End puts the caret after "Frame1", so the line break is added at the end.
        Press(Qt::Key_End, Qt::ControlModifier);
        Press(row.key, row.modifiers);
        EXPECT_EQ(static_cast<QPlainTextEdit&>(WidgetAt(Frame1Memo)).toPlainText().toStdString(), "Frame1\n");
    });
    EXPECT_EQ(status, 0);
}

// Uses the row's name as the test's suffix, e.g.
// Keys/Enter.IsALineBreakInTheMemoAndNothingOnTheFrame/Return.
INSTANTIATE_TEST_SUITE_P(Keys, Enter, ::testing::ValuesIn(EnterKeys),
                         [](const ::testing::TestParamInfo<EnterKey>& info) { return info.param.name; });

// --- arrow keys ----------------------------------------------------------------------------

struct ArrowCase {
    const char* name;
    int tabs_first;  // from Button1, where the window opens
    Qt::Key key;
    // The focus before the first key, then after each key.
    std::vector<std::string> focus;
};

void PrintTo(const ArrowCase& row, std::ostream* out) { *out << row.name; }

// Right wraps from Button3 to Button1 and Left wraps from Button1 to Button3. A path ending with
// the same entry twice means the last key left the focus where it was, as on Frame1's memo.
const ArrowCase ArrowCases[] = {
    {"RightAlongTheTopStrip", 0, Qt::Key_Right, {Button1, Button2, Button3, Button1}},
    {"DownAlongTheTopStrip", 1, Qt::Key_Down, {Button2, Button3, Button1}},
    {"LeftAlongTheTopStrip", 0, Qt::Key_Left, {Button1, Button3, Button2, Button1}},
    {"UpAlongTheTopStrip", 2, Qt::Key_Up, {Button3, Button2}},
    {"RightFromTheFrameIntoIt", 3, Qt::Key_Right, {Frame1Path, Frame1Button, Frame1Memo, Frame1Memo}},
    {"DownFromTheFrameIntoIt", 3, Qt::Key_Down, {Frame1Path, Frame1Button}},
    {"LeftFromTheFramesButtonWraps", 4, Qt::Key_Left, {Frame1Button, Frame1Memo, Frame1Memo}},
};

class Arrows : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(Arrows, MoveTheFocusAmongNeighbours) {
    const ArrowCase& row = GetParam();
    app_test::ProgramRun run;
    const int status = run.WinMain([&row] {
        FocusWithTabs(row.tabs_first);
        // Starts with the focus before any key, so a row with N entries presses the key N - 1
        // times.
        std::vector<std::string> visited{PathOf(QApplication::focusWidget())};
        for (std::size_t i = 1; i < row.focus.size(); ++i) {
            Press(row.key);
            visited.push_back(PathOf(QApplication::focusWidget()));
        }
        EXPECT_EQ(visited, row.focus);
        // Arrow keys only move the focus: the shown frame stays Frame1 and the memo's text stays
        // unchanged.
        EXPECT_EQ(ShownFrames(), std::vector<std::string>{"Frame1"}) << "nothing is clicked";
        EXPECT_EQ(Frame1->Memo1->Text(), "Frame1");
    });
    EXPECT_EQ(status, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, Arrows, ::testing::ValuesIn(ArrowCases),
                         [](const ::testing::TestParamInfo<ArrowCase>& info) { return info.param.name; });

// --- the focus indicator -------------------------------------------------------------------

TEST(FocusIndicator, ShowsOnTheButtonsTheKeyboardFocuses) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        // Grabs both buttons before either is focused, to compare against later.
        const QImage plain2 = WidgetAt(Button2).grab().toImage();
        const QImage plain3 = WidgetAt(Button3).grab().toImage();
        Press(Qt::Key_Tab);
        // A changed image means the button now draws the keyboard's focus.
        EXPECT_NE(WidgetAt(Button2).grab().toImage(), plain2) << "Button2 focused by Tab";
        Press(Qt::Key_Right);
        EXPECT_NE(WidgetAt(Button3).grab().toImage(), plain3) << "Button3 focused by Right";
        // Once the focus has moved on, Button2 must draw exactly as it did unfocused.
        EXPECT_EQ(WidgetAt(Button2).grab().toImage(), plain2) << "Button2 again as it was";
    });
    EXPECT_EQ(status, 0);
}

// --- scroll steps --------------------------------------------------------------------------

// The platform's default step of a scroll bar's arrow; the steps below are counted in it.
static_assert(vcl::ScrollBarIncrement == 8);

// Only the frame's direct children are searched, so bars belonging to the memo inside it are never
// returned.
QScrollBar& VerticalBarOf(QWidget& frame) {
    for (QScrollBar* bar : frame.findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
        if (bar->orientation() == Qt::Vertical) return *bar;
    throw std::runtime_error(PathOf(&frame) + " has no vertical scroll bar");
}

// A notch of the wheel, turned towards the user, at `point` of `widget`, delivered as Qt
// delivers the user's: to the widget under the point, then on to its parents while none of
// them takes it.
void WheelDown(QWidget& widget, QPoint point) {
    // childAt returns the deepest child under the point, and the point is mapped into that child's
    // coordinates.
    QWidget* target = widget.childAt(point) ? widget.childAt(point) : &widget;
    QPoint at = target->mapFrom(&widget, point);
    for (;;) {
        // An angle delta of -120 on y is one notch towards the user. The pixel delta is empty, so
        // the receiver has to derive the step itself.
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        event.ignore();  // as Qt does: only a widget that uses it accepts it
        QApplication::sendEvent(target, &event);
        // Stops at the first widget that accepts it; at the window it stops even when nobody took
        // it.
        if (event.isAccepted() || target->isWindow()) return;
        // The point is mapped into the parent's coordinates before the target moves up to the
        // parent.
        at = target->mapToParent(at);
        target = target->parentWidget();
    }
}

TEST(ScrollSteps, AnArrowClickIsTheIncrementAndATrackClickAPage) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        QScrollBar& bar = VerticalBarOf(WidgetAt(Frame1Path));
        const int memo_top = WidgetAt(Frame1Memo).y();
        // Qt's scroll bars on this desktop have their down arrow at the lower end.
        QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() / 2, bar.height() - 3));
        // One click on the arrow moves the frame's position by exactly one increment, 8.
        EXPECT_EQ(Frame1->VertScrollBar().Position, vcl::ScrollBarIncrement);
        EXPECT_EQ(WidgetAt(Frame1Memo).y(), memo_top - vcl::ScrollBarIncrement) << "the content moved with the bar";
        // Below the thumb: a page, which here is more than the rest of the range.
        QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() / 2, bar.height() - 30));
        // The page is larger than what is left of the range, so the position is clamped to its
        // maximum.
        EXPECT_EQ(Frame1->VertScrollBar().Position, Frame1->VertScrollBar().MaxPosition());
        EXPECT_GT(Frame1->VertScrollBar().Page, Frame1->VertScrollBar().MaxPosition());
    });
    EXPECT_EQ(status, 0);
}

// The desktop's lines a wheel notch for the length of a scope, and its own setting afterwards.
class WheelScrollLines {
public:
    // The old setting is read before the new one is set, so the destructor can restore it. Copying
    // is deleted so the restore happens only once.
    explicit WheelScrollLines(int lines) : previous_(QApplication::wheelScrollLines()) {
        QApplication::setWheelScrollLines(lines);
    }
    ~WheelScrollLines() { QApplication::setWheelScrollLines(previous_); }
    WheelScrollLines(const WheelScrollLines&) = delete;
    WheelScrollLines& operator=(const WheelScrollLines&) = delete;

private:
    int previous_;
};

TEST(ScrollSteps, AWheelNotchIsTheDesktopsLinesOfTheIncrement) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        // No desktop's default, so that a step taken from anywhere but the setting shows.
        const WheelScrollLines five(5);
        QWidget& frame = WidgetAt(Frame1Path);
        const int memo_top = WidgetAt(Frame1Memo).y();
        // Five lines of 8 each is a step of 40.
        const int step = 5 * vcl::ScrollBarIncrement;
        // Makes sure the frame's range is not smaller than the step, so a clamped position cannot
        // pass for the right step.
        ASSERT_LE(step, Frame1->VertScrollBar().MaxPosition()) << "the frame can scroll a whole notch";
        WheelDown(frame, QPoint(400, 60));
        EXPECT_EQ(Frame1->VertScrollBar().Position, step);
        EXPECT_EQ(WidgetAt(Frame1Memo).y(), memo_top - step);
    });
    EXPECT_EQ(status, 0);
}

TEST(ScrollSteps, AMemoThatCanScrollKeepsTheWheelFirst) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        auto& editor = static_cast<QPlainTextEdit&>(WidgetAt(Frame1Memo));
        QWidget& viewport = *editor.viewport();
        const QPoint inside(20, 20);
        // Uses the desktop's current setting, because this test does not set its own.
        const int step = QApplication::wheelScrollLines() * vcl::ScrollBarIncrement;
        WheelDown(viewport, inside);
        // The memo's text fits, so it ignores the notch and WheelDown passes it up to the frame,
        // which moves by one step.
        EXPECT_EQ(Frame1->VertScrollBar().Position, step) << "a memo with nothing to scroll passes the wheel on";

        std::string text;
        // Sixty lines give the memo text to scroll.
        for (int line = 0; line < 60; ++line) text += "line " + std::to_string(line) + "\n";
        Frame1->Memo1->SetText(text);
        WheelDown(viewport, inside);
        EXPECT_GT(editor.verticalScrollBar()->value(), 0) << "the memo scrolled its text";
        // The frame stays at the position the first notch gave it, so the second notch went only
        // to the memo.
        EXPECT_EQ(Frame1->VertScrollBar().Position, step) << "and the frame stayed";
    });
    EXPECT_EQ(status, 0);
}

// --- the frame to assistive technology -----------------------------------------------------

TEST(FrameAccessibility, TheFocusedFrameIsAFocusedPaneWithItsName) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        // The frame widget's interface exists before any focus change, so the same object is
        // checked before and after the Tabs.
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&WidgetAt(Frame1Path));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->role(), QAccessible::Pane);
        EXPECT_EQ(frame->text(QAccessible::Name).toStdString(), "Frame1");
        EXPECT_TRUE(frame->state().focusable);
        // The window opens with the focus on Button1, so the frame is focusable but not yet
        // focused.
        EXPECT_FALSE(frame->state().focused);
        FocusWithTabs(3);
        ASSERT_EQ(PathOf(QApplication::focusWidget()), Frame1Path);
        EXPECT_TRUE(frame->state().focusable);
        EXPECT_TRUE(frame->state().focused);
        EXPECT_EQ(frame->text(QAccessible::Name).toStdString(), "Frame1");
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
