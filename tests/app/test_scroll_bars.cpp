// At the window's first size every frame is taller than Panel3's client area and narrower
// than it: each shows a vertical scroll bar over the rest of its content, and no horizontal one.
#include <gtest/gtest.h>

#include <QScrollBar>

#include <ostream>
#include <string>

#include "harness.h"
#include "uFrame1.h"
#include "uFrame2.h"
#include "uFrame3.h"

namespace {

struct ScrollBarCase {
    const char* frame;
    const char* button;
    vcl::TFrame* (*model)();
    bool horizontal;
    bool vertical;
    // The content's height less the frame's 295 visible pixels.
    int vertical_maximum;
};

// gtest names the failing row by this instead of dumping its bytes.
void PrintTo(const ScrollBarCase& row, std::ostream* out) { *out << row.frame; }

const ScrollBarCase ScrollBarCases[] = {
    {"Frame1", "Button1", []() -> vcl::TFrame* { return Frame1; }, false, true, 400 - 295},
    {"Frame2", "Button2", []() -> vcl::TFrame* { return Frame2; }, false, true, 336 - 295},
    {"Frame3", "Button3", []() -> vcl::TFrame* { return Frame3; }, false, true, 384 - 295},
};

QScrollBar* BarOf(const QWidget& frame, Qt::Orientation orientation) {
    for (QScrollBar* bar : frame.findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
        if (bar->orientation() == orientation) return bar;
    return nullptr;
}

class ScrollBars : public ::testing::TestWithParam<ScrollBarCase> {};

TEST_P(ScrollBars, ShowWhereTheContentDoesNotFit) {
    const ScrollBarCase& row = GetParam();
    app_test::ProgramRun run;
    const int status = run.WinMain([&row] {
        app_test::Click(std::string("MainForm/Panel1/") + row.button);
        const QWidget& frame = app_test::WidgetAt(std::string("MainForm/Panel3/") + row.frame);
        const QScrollBar* horizontal = BarOf(frame, Qt::Horizontal);
        const QScrollBar* vertical = BarOf(frame, Qt::Vertical);
        ASSERT_NE(horizontal, nullptr);
        ASSERT_NE(vertical, nullptr);
        EXPECT_EQ(horizontal->isVisible(), row.horizontal);
        EXPECT_EQ(vertical->isVisible(), row.vertical);
        EXPECT_EQ(vertical->maximum(), row.vertical_maximum);
        EXPECT_EQ(vertical->value(), 0);
        EXPECT_EQ(vertical->geometry().right(), frame.width() - 1) << "the bar lies along the frame's right edge";

        const vcl::TFrame& model = *row.model();
        EXPECT_EQ(model.HorzScrollBar().Visible, horizontal->isVisible()) << "the widgets show what the model decided";
        EXPECT_EQ(model.VertScrollBar().Visible, vertical->isVisible());
    });
    EXPECT_EQ(status, 0);
}

INSTANTIATE_TEST_SUITE_P(InitialSize, ScrollBars, ::testing::ValuesIn(ScrollBarCases),
                         [](const ::testing::TestParamInfo<ScrollBarCase>& info) { return info.param.frame; });

}  // namespace
