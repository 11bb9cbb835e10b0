// A click on a panel itself raises the panel's OnClick; a click on a control inside it is that
// control's alone.
#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "harness.h"
#include "uMainForm.h"

namespace {

class ClickLog final : public vcl::TComponent {
public:
    ClickLog() : vcl::TComponent(nullptr) {}
    void Clicked(vcl::TObject* sender) { clicked.push_back(static_cast<vcl::TComponent*>(sender)->Name()); }
    std::vector<std::string> clicked;
};

struct PanelClickCase {
    const char* name;
    const char* path;             // the widget under the mouse
    std::optional<QPoint> point;  // where in it; its middle if none
    std::vector<std::string> clicked;
};

void PrintTo(const PanelClickCase& row, std::ostream* out) { *out << row.name; }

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
    run.WinMain([&] {
        MainForm->Panel2->SetOnClick(vcl::Bind<&ClickLog::Clicked>(&log));
        QWidget& panel = app_test::WidgetAt("MainForm/Panel2");
        QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(10, 100));
        EXPECT_TRUE(log.clicked.empty());
    });
}

}  // namespace
