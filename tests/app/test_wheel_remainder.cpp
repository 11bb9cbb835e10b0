// A frame scrolls by the sum of the wheel's and the touchpad's steps, to the pixel: a step
// smaller than a pixel (a high-resolution wheel, a touchpad) is kept until the next one makes
// it whole, as Qt's sliders keep it, and what is left over at an end of the range is dropped.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWheelEvent>

#include <ostream>
#include <vector>

#include "harness.h"
#include "uFrame1.h"

namespace {

// `count` wheel events, each of `angle` eighths of a degree (120 a notch; negative turns the
// wheel towards the user, which scrolls down) and, from a touchpad, `pixels` pixels.
struct WheelSteps {
    int count;
    int angle;
    int pixels;
};

struct WheelCase {
    const char* name;
    int start;  // Frame1's position before the events; its range ends at 400 - 295 = 105
    std::vector<WheelSteps> steps;
    int expected;
};

void PrintTo(const WheelCase& row, std::ostream* out) { *out << row.name; }

// A notch scrolls 3 lines of 8 px, so an angle of 4 is 0.8 px and 5 is 1 px.
const WheelCase WheelCases[] = {
    {"ThirtyThirtiethsOfANotch", 0, {{30, -4, 0}}, 24},
    {"BackAndForthAddsUp", 0, {{1, -6, 0}, {1, 2, 0}, {1, -6, 0}, {1, 2, 0}, {1, -6, 0}, {1, 2, 0}, {1, -6, 0},
                               {1, 2, 0}, {1, -6, 0}, {1, 2, 0}}, 4},
    {"TouchpadPixelsAreThemselves", 0, {{19, -4, -1}}, 19},
    {"TouchpadBackAndForth", 50, {{9, 4, 3}, {4, -4, -2}}, 31},
    // 8.8 px down from 100 reaches the end at 105; the 0.8 left over does not eat the next
    // pixel up.
    {"LeftOverAtTheBottomIsDropped", 100, {{11, -4, 0}, {1, 5, 0}}, 104},
    {"LeftOverAtTheTopIsDropped", 0, {{3, 4, 0}, {2, -4, 0}}, 1},
};

void SendWheel(QWidget& target, const WheelSteps& steps) {
    const QPoint at(400, 60);  // the frame's plain face, clear of its memo and its button
    for (int i = 0; i < steps.count; ++i) {
        QWheelEvent event(at, target.mapToGlobal(at), QPoint(0, steps.pixels), QPoint(0, steps.angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&target, &event);
    }
}

class WheelRemainder : public ::testing::TestWithParam<WheelCase> {};

TEST_P(WheelRemainder, AFrameScrollsByTheSumOfTheSteps) {
    const WheelCase& row = GetParam();
    app_test::ProgramRun run;
    const int status = run.WinMain([&row] {
        ASSERT_EQ(QApplication::wheelScrollLines(), 3);
        QWidget& frame = app_test::WidgetAt("MainForm/Panel3/Frame1");
        const QWidget& memo = app_test::WidgetAt("MainForm/Panel3/Frame1/Memo1");
        const int memo_top = memo.y() + Frame1->VertScrollBar().Position;
        Frame1->ScrollTo(0, row.start);
        ASSERT_EQ(Frame1->VertScrollBar().Position, row.start);
        ASSERT_EQ(Frame1->VertScrollBar().MaxPosition(), 105);
        for (const WheelSteps& steps : row.steps) SendWheel(frame, steps);
        EXPECT_EQ(Frame1->VertScrollBar().Position, row.expected);
        EXPECT_EQ(memo.y(), memo_top - row.expected) << "the content moved with the position";
    });
    EXPECT_EQ(status, 0);
}

INSTANTIATE_TEST_SUITE_P(Frame1, WheelRemainder, ::testing::ValuesIn(WheelCases),
                         [](const ::testing::TestParamInfo<WheelCase>& info) { return info.param.name; });

}  // namespace
