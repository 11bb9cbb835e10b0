// A click on a panel itself raises the panel's OnClick; a click on a control inside it is that
// control's alone.
#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <climits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "harness.h"
#include "uMainForm.h"

namespace {

// Collects the Name of each sender that reaches Clicked, in order; the sender is taken to be a
// component, as the panels bound to it are.
class ClickLog final : public vcl::TComponent {
public:
    ClickLog() : vcl::TComponent(nullptr) {}
    void Clicked(vcl::TObject* sender) { clicked.push_back(static_cast<vcl::TComponent*>(sender)->Name()); }
    std::vector<std::string> clicked;
};

// The expected clicked list names the panels whose OnClick ran; empty means none did.
struct PanelClickCase {
    const char* name;
    const char* path;             // the widget under the mouse
    std::optional<QPoint> point;  // where in it; its middle if none
    std::vector<std::string> clicked;
};

void PrintTo(const PanelClickCase& row, std::ostream* out) { *out << row.name; }

// Points are in the widget's own coordinates: 400,20 in Panel1 lies beside its buttons, 5,5 is
// inside Frame1, and 0,50 on Panel3 is its left edge around the frame, so only that row and the
// plain panels expect a panel's name.
const PanelClickCase PanelClickCases[] = {
    {"OnAnEmptyPanel", "MainForm/Panel2", std::nullopt, {"Panel2"}},
    {"BesideTheButtons", "MainForm/Panel1", QPoint(400, 20), {"Panel1"}},
    {"OnAButtonInside", "MainForm/Panel1/Button1", std::nullopt, {}},
    {"OnTheFrameInside", "MainForm/Panel3/Frame1", QPoint(5, 5), {}},
    {"OnTheBevelAroundTheFrame", "MainForm/Panel3", QPoint(0, 50), {"Panel3"}},
};

class PanelClick : public ::testing::TestWithParam<PanelClickCase> {};

TEST_P(PanelClick, IsThePanelsOnlyWhenItLandsOnThePanel) {
    const PanelClickCase& row = GetParam();
    ClickLog log;
    app_test::ProgramRun run;
    const int status = run.WinMain([&] {
        // All three panels log into one list, so a click that raises the wrong panel's OnClick
        // shows by name.
        for (vcl::TPanel* panel : {MainForm->Panel1, MainForm->Panel2, MainForm->Panel3})
            panel->SetOnClick(vcl::Bind<&ClickLog::Clicked>(&log));
        QWidget& widget = app_test::WidgetAt(row.path);
        QTest::mouseClick(&widget, Qt::LeftButton, {}, row.point.value_or(widget.rect().center()));
        EXPECT_EQ(log.clicked, row.clicked);
    });
    EXPECT_EQ(status, 0);
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelClick, ::testing::ValuesIn(PanelClickCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PanelClick, ReleasedOutsideThePanelIsNoClick) {
    ClickLog log;
    app_test::ProgramRun run;
    const int status = run.WinMain([&] {
        MainForm->Panel2->SetOnClick(vcl::Bind<&ClickLog::Clicked>(&log));
        QWidget& panel = app_test::WidgetAt("MainForm/Panel2");
        QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(10, 10));
        // Press and release go to the same panel widget, but the release lands at 10,100, away
        // from the press; a press and release that end there must raise no OnClick.
        QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(10, 100));
        EXPECT_TRUE(log.clicked.empty());
    });
    EXPECT_EQ(status, 0);
}

}  // namespace

namespace {

// Bevels and borders of any stored width: each is held to half of what is left inside the
// panel, so painting ends, and the outermost ring shows the outer bevel's colours.
struct PanelEdgeCase {
    const char* name;
    int bevel_width;
    int border_width;
    vcl::TPanelBevel outer;
    vcl::TPanelBevel inner;
};

void PrintTo(const PanelEdgeCase& row, std::ostream* out) { *out << row.name; }

// Each row sets at least one width to INT_MAX or just under it, far more than Panel2 has room for.
const PanelEdgeCase PanelEdgeCases[] = {
    {"WidestBevels", INT_MAX, 0, vcl::TPanelBevel::bvRaised, vcl::TPanelBevel::bvLowered},
    {"WidestBorder", 1, INT_MAX, vcl::TPanelBevel::bvRaised, vcl::TPanelBevel::bvRaised},
    {"WidestOfAll", INT_MAX, INT_MAX, vcl::TPanelBevel::bvRaised, vcl::TPanelBevel::bvRaised},
    {"NearlyWidest", INT_MAX - 1, INT_MAX - 1, vcl::TPanelBevel::bvRaised, vcl::TPanelBevel::bvSpace},
};

class PanelEdges : public ::testing::TestWithParam<PanelEdgeCase> {};

TEST_P(PanelEdges, PaintWithinThePanelWhateverTheirWidth) {
    const PanelEdgeCase& row = GetParam();
    app_test::ProgramRun run;
    const int status = run.WinMain([&] {
        vcl::TPanel* panel = MainForm->Panel2;
        panel->SetBevelOuter(row.outer);
        panel->SetBevelInner(row.inner);
        panel->SetBevelWidth(row.bevel_width);
        panel->SetBorderWidth(row.border_width);
        QWidget& widget = app_test::WidgetAt("MainForm/Panel2");
        const QImage image = widget.grab().toImage();
        ASSERT_EQ(image.size(), widget.size());
        const QPalette palette = widget.palette();
        // The raised outer bevel gives the top-left pixel the palette's Light and the bottom-right
        // its Dark, which holds only if the outer bevel is the outermost ring painted.
        EXPECT_EQ(image.pixel(0, 0), palette.color(QPalette::Light).rgb());
        EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), palette.color(QPalette::Dark).rgb());
        EXPECT_FALSE(app_test::WidgetAt("MainForm").grab().isNull()) << "the whole window paints too";
        // With widths this large no client area is left: its width is zero rather than negative.
        EXPECT_EQ(panel->ClientRect().Width(), 0) << "nothing is left inside";
    });
    EXPECT_EQ(status, 0);
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelEdges, ::testing::ValuesIn(PanelEdgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// clNone leaves no mark: the panel's background and its caption show what lies beneath.
TEST(PanelColours, ClNoneShowsWhatLiesBeneath) {
    app_test::ProgramRun run;
    const int status = run.WinMain([&] {
        const QRgb beneath = qRgb(255, 0, 0);
        // Colours are stored with red in the low byte, so this form shows as the qRgb(255,0,0)
        // above.
        MainForm->SetColor(0x0000FF);
        vcl::TPanel* panel = MainForm->Panel2;
        panel->SetColor(vcl::clNone);
        panel->Font()->SetColor(vcl::clNone);
        panel->SetBevelOuter(vcl::TPanelBevel::bvNone);
        QWidget& widget = app_test::WidgetAt("MainForm/Panel2");
        const QImage window = app_test::WidgetAt("MainForm").grab().toImage();
        const QPoint origin = widget.mapTo(widget.window(), QPoint(0, 0));
        // Every pixel of the panel's area in the window's grab is counted when it is not red, so a
        // painted background or caption text shows as a nonzero count.
        int other = 0;
        for (int y = 0; y < widget.height(); ++y)
            for (int x = 0; x < widget.width(); ++x)
                other += window.pixel(origin + QPoint(x, y)) != beneath;
        EXPECT_EQ(other, 0) << "pixels of the panel that are not the window's red, caption included";
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
