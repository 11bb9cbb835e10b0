// Graphic controls on screen: painted in their parent under its windowed children, taking a
// click where they lie, a label's accelerator focusing the control it labels; and the stacking
// of windowed siblings, which follows the order they were read in, never their Tab order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>

#include <string>

#include "harness.h"
#include "qt_printers.h"
#include "vcl/buttons.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/lenient_reading.h"
#include "vcl/stdctrls.h"

namespace {

constexpr char Description[] =
    "object Viewed: TForm\n"
    "  Width = 400\n  Height = 300\n"
    "  object Back: TPanel\n"
    "    Left = 0\n    Top = 0\n    Width = 300\n    Height = 200\n"
    "    BevelOuter = bvNone\n    Color = clWhite\n    TabOrder = 1\n"
    "    object Dot: TShape\n      Left = 10\n      Top = 10\n      Width = 40\n      Height = 40\n"
    "      Brush.Color = clRed\n      Pen.Style = psClear\n    end\n"
    "    object Over: TButton\n      Left = 30\n      Top = 30\n      Width = 60\n      Height = 30\n"
    "      TabOrder = 1\n    end\n"
    "    object Line: TBevel\n      Left = 10\n      Top = 70\n      Width = 100\n      Height = 2\n"
    "      Shape = bsTopLine\n    end\n"
    "    object Caption: TLabel\n      Left = 120\n      Top = 10\n      Caption = '&Name'\n"
    "      FocusControl = Edit\n      Font.Color = clBlue\n      Font.Height = -20\n    end\n"
    "    object Edit: TMemo\n      Left = 120\n      Top = 40\n      Width = 100\n      Height = 40\n"
    "      TabOrder = 0\n    end\n"
    "    object Bold: TSpeedButton\n      Left = 10\n      Top = 100\n      GroupIndex = 1\n    end\n"
    "  end\n"
    "end\n";

int CountOf(const QImage& image, const QRect& area, QColor colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour) ++count;
    return count;
}

// Each panel is stored after the one it overlaps and comes before it in the Tab order.
constexpr char Overlapping[] =
    "object Viewed: TForm\n"
    "  Width = 400\n  Height = 300\n"
    "  object Client: TPanel\n    Align = alClient\n    TabOrder = 2\n"
    "    object Inner: TPanel\n      Left = 0\n      Top = 0\n      Width = 100\n      Height = 100\n"
    "      TabOrder = 1\n    end\n"
    "    object InnerFront: TPanel\n      Left = 50\n      Top = 50\n      Width = 100\n      Height = 100\n"
    "      TabOrder = 0\n    end\n"
    "  end\n"
    "  object Status: TPanel\n    Left = 0\n    Top = 250\n    Width = 400\n    Height = 20\n    TabOrder = 1\n"
    "    Visible = False\n  end\n"
    "  object Front: TPanel\n    Left = 200\n    Top = 100\n    Width = 100\n    Height = 100\n    TabOrder = 0\n  end\n"
    "end\n";

TEST(Stacking, FollowsTheOrderOfReadingNotTheTabOrder) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        const vcl::FormObject tree = vcl::ParseTextForm(Overlapping, "overlapping.dfm");
        const vcl::TDescriptionLayer layer{&tree, vcl::TFormSource::Text, "overlapping.dfm"};
        vcl::TForm form(nullptr, 0);
        vcl::ReadLeniently(form, {&layer, 1});
        form.Show();
        QWidget& window = app_test::WidgetAt("Viewed");
        QWidget& client = app_test::WidgetAt("Viewed/Client");
        ASSERT_TRUE(app_test::WaitUntil([&] { return client.isVisible(); })) << "the panels never showed";
        EXPECT_EQ(window.childAt(210, 110), &app_test::WidgetAt("Viewed/Front"));
        EXPECT_EQ(client.childAt(60, 60), &app_test::WidgetAt("Viewed/Client/InnerFront"));
        // Shown only now, while a sibling above it has its widget: it takes its own place,
        // over the client-aligned panel read before it.
        dynamic_cast<vcl::TPanel*>(form.FindComponent("Status"))->Show();
        ASSERT_TRUE(app_test::WaitUntil([&] { return app_test::FindWidget("Viewed/Status"); }));
        EXPECT_EQ(window.childAt(10, 255), &app_test::WidgetAt("Viewed/Status"));
        // Placed later by code: on top of all.
        auto* late = new vcl::TPanel(&form);
        late->SetName("Late");
        late->SetBounds(205, 105, 20, 20);
        late->SetParent(&form);
        EXPECT_EQ(window.childAt(210, 110), &app_test::WidgetAt("Viewed/Late"));
    });
    EXPECT_EQ(status, 0);
}

TEST(GraphicControls, ArePaintedUnderWindowedOnesAndTakeClicksAndAccelerators) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        const vcl::FormObject tree = vcl::ParseTextForm(Description, "viewed.dfm");
        const vcl::TDescriptionLayer layer{&tree, vcl::TFormSource::Text, "viewed.dfm"};
        vcl::TForm form(nullptr, 0);
        vcl::ReadLeniently(form, {&layer, 1});
        form.Show();
        QWidget& back = app_test::WidgetAt("Viewed/Back");
        QWidget& window = app_test::WidgetAt("Viewed");
        ASSERT_TRUE(app_test::WaitUntil([&] { return back.isVisible(); })) << "the panel never showed";

        EXPECT_EQ(app_test::FindWidget("Viewed/Back/Dot"), nullptr) << "a graphic control has no widget";

        auto& label = *dynamic_cast<vcl::TLabel*>(form.FindComponent("Caption"));
        EXPECT_GT(label.Width(), 20) << "sized to its text";
        EXPECT_LT(label.Width(), 100);
        EXPECT_GE(label.Height(), 20);

        const QImage image = back.grab().toImage();
        const QColor red(255, 0, 0);
        EXPECT_EQ(CountOf(image, QRect(10, 10, 20, 20), red), 400) << "the shape where nothing lies on it";
        EXPECT_EQ(CountOf(image, QRect(31, 31, 18, 18), red), 0) << "the button lies over the shape";
        const QColor white(255, 255, 255);
        const QColor top_line = image.pixelColor(50, 70);
        const QColor under_line = image.pixelColor(50, 71);
        EXPECT_NE(top_line, white) << "the bevel's shadow";
        EXPECT_NE(top_line, under_line) << "a lowered line: shadow above light";
        EXPECT_EQ(image.pixelColor(50, 72), white) << "nothing below the bevel";
        const QRect label_area(label.Left(), label.Top(), label.Width(), label.Height());
        EXPECT_GT(CountOf(image, label_area, QColor(0, 0, 255)), 20) << "the caption in its font's colour";

        auto& bold = *dynamic_cast<vcl::TSpeedButton*>(form.FindComponent("Bold"));
        QTest::mouseClick(&back, Qt::LeftButton, {}, QPoint(bold.Left() + 5, bold.Top() + 5));
        EXPECT_TRUE(bold.Down()) << "a click where the speed button lies";
        QTest::mouseClick(&back, Qt::LeftButton, {}, QPoint(bold.Left() + 5, bold.Top() + 30));
        EXPECT_TRUE(bold.Down()) << "a click beside it is not its";

        window.activateWindow();
        ASSERT_TRUE(app_test::WaitUntil([&] { return QApplication::activeWindow() == &window; }))
            << "the window never became active; active: " << app_test::PathOf(QApplication::activeWindow());
        QTest::keyClick(&window, Qt::Key_N, Qt::AltModifier);
        QWidget& edit = app_test::WidgetAt("Viewed/Back/Edit");
        EXPECT_TRUE(app_test::WaitUntil([&] { return edit.hasFocus(); }))
            << "Alt+N focuses the label's FocusControl; focused: " << app_test::PathOf(QApplication::focusWidget());
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
