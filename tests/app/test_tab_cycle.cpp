// Tab and Shift+Tab move the focus around the window's Tab cycle: the buttons on Panel1,
// then the shown frame and its controls; hidden frames are never visited.
#include <gtest/gtest.h>

#include <QApplication>
#include <QtTest/QTest>

#include <ostream>
#include <string>
#include <vector>

#include "harness.h"

using app_test::PathOf;

namespace {

struct TabCycleCase {
    const char* name;
    std::vector<std::string> clicks_first;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // The focus before the first key, then after each key.
    std::vector<std::string> focus;
};

// gtest names the failing row by this instead of dumping its bytes.
void PrintTo(const TabCycleCase& row, std::ostream* out) { *out << row.name; }

const std::string Button1 = "MainForm/Panel1/Button1";
const std::string Button2 = "MainForm/Panel1/Button2";
const std::string Button3 = "MainForm/Panel1/Button3";
std::string InFrame(int frame, std::string_view control = {}) {
    std::string path = "MainForm/Panel3/Frame" + std::to_string(frame);
    return control.empty() ? path : path + "/" + std::string(control);
}

const TabCycleCase TabCycleCases[] = {
    {"ForwardFromTheStart", {}, Qt::Key_Tab, Qt::NoModifier,
     {Button1, Button2, Button3, InFrame(1), InFrame(1, "Button1"), InFrame(1, "Memo1"), Button1}},
    {"BackwardFromTheStart", {}, Qt::Key_Backtab, Qt::ShiftModifier,
     {Button1, InFrame(1, "Memo1"), InFrame(1, "Button1"), InFrame(1), Button3, Button2, Button1}},
    {"ForwardPastTheHiddenFrame1", {Button2}, Qt::Key_Tab, Qt::NoModifier,
     {Button2, Button3, InFrame(2), InFrame(2, "Button1"), InFrame(2, "Memo1"), Button1, Button2}},
    {"BackwardPastTheHiddenFrames", {Button2, Button3}, Qt::Key_Backtab, Qt::ShiftModifier,
     {Button3, Button2, Button1, InFrame(3, "Memo1"), InFrame(3, "Button1"), InFrame(3), Button3}},
};

// A control that takes the focus inside a frame is scrolled into the frame's view, as far as
// the frame scrolls at all: vertically.
void ExpectVerticallyInView(const QWidget* focused) {
    const QWidget* frame = focused->parentWidget();
    if (!frame || !frame->objectName().startsWith("Frame")) return;
    EXPECT_GE(focused->y(), 0) << PathOf(focused) << " is above the frame's view";
    EXPECT_LE(focused->y() + focused->height(), frame->height()) << PathOf(focused) << " is below the frame's view";
}

class TabCycle : public ::testing::TestWithParam<TabCycleCase> {};

TEST_P(TabCycle, VisitsTheShownControlsInOrder) {
    const TabCycleCase& row = GetParam();
    app_test::ProgramRun run;
    const int status = run.WinMain([&row] {
        for (const std::string& button : row.clicks_first) app_test::Click(button);
        std::vector<std::string> visited{PathOf(QApplication::focusWidget())};
        for (std::size_t i = 1; i < row.focus.size(); ++i) {
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr) << "after " << visited.size() << " keys";
            QTest::keyClick(focused, row.key, row.modifiers);
            visited.push_back(PathOf(QApplication::focusWidget()));
            if (QApplication::focusWidget()) ExpectVerticallyInView(QApplication::focusWidget());
        }
        EXPECT_EQ(visited, row.focus);
    });
    EXPECT_EQ(status, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, TabCycle, ::testing::ValuesIn(TabCycleCases),
                         [](const ::testing::TestParamInfo<TabCycleCase>& info) { return info.param.name; });

}  // namespace
