// A stand-in on screen: a box labelled with its name and stored class in its parent's font, its
// stored caption in the middle, the controls it holds inside it; and what assistive technology
// hears of it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontMetrics>
#include <QImage>

#include <string>

#include "harness.h"
#include "qt_printers.h"
#include "vcl/forms.h"
#include "vcl/lenient_reading.h"

namespace {

constexpr char Description[] =
    "object Viewed: TForm\n"
    "  Width = 400\n"
    "  Height = 300\n"
    "  Font.Height = -24\n"
    "  object Box: TFancyGroupBox\n"
    "    Left = 10\n    Top = 10\n    Width = 360\n    Height = 200\n"
    "    Caption = 'Options'\n"
    "    Font.Height = -8\n"  // the group box's own, not the stand-in's
    "    object Check: TFancyCheckBox\n"
    "      Left = 20\n      Top = 150\n      Width = 300\n      Height = 40\n"
    "    end\n"
    "  end\n"
    "end\n";

// The columns of `image`'s band [top, bottom) that hold a pixel of `ink`, first to last.
std::pair<int, int> InkColumns(const QImage& image, int top, int bottom, QColor ink) {
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = top; y < bottom; ++y)
            if (image.pixelColor(x, y) == ink) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

TEST(StandIn, IsALabelledBoxNamedForAssistiveTechnology) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        const vcl::FormObject tree = vcl::ParseTextForm(Description, "viewed.dfm");
        const vcl::TDescriptionLayer layer{&tree, vcl::TFormSource::Text, "viewed.dfm"};
        vcl::TForm form(nullptr, 0);
        vcl::ReadLeniently(form, {&layer, 1});
        form.Show();
        QWidget& box = app_test::WidgetAt("Viewed/Box");
        QWidget& check = app_test::WidgetAt("Viewed/Box/Check");
        ASSERT_TRUE(app_test::WaitUntil([&] { return check.isVisible(); }))
            << "the check box's stand-in never showed inside the group box's";
        EXPECT_EQ(check.parentWidget(), &box);
        EXPECT_EQ(box.geometry(), QRect(10, 10, 360, 200));
        EXPECT_EQ(check.geometry(), QRect(20, 150, 300, 40));

        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), "Box");
        EXPECT_EQ(accessible->text(QAccessible::Description).toStdString(), "TFancyGroupBox");

        // The label in the top band, the caption in the middle one, both as wide as the form's
        // font writes them.
        const QImage image = box.grab().toImage();
        const QColor ink = box.palette().color(QPalette::WindowText);
        const QFontMetrics metrics(box.font());
        EXPECT_EQ(box.font().pixelSize(), 24) << "the parent's font";
        const auto [label_first, label_last] = InkColumns(image, 2, 2 + metrics.height(), ink);
        const int label_width = metrics.horizontalAdvance("Box: TFancyGroupBox");
        EXPECT_GE(label_first, 2);
        EXPECT_NEAR(label_last - label_first + 1, label_width, 4) << "from " << label_first << " to " << label_last;
        const int middle = image.height() / 2;
        const auto [caption_first, caption_last] =
            InkColumns(image, middle - metrics.ascent() / 2, middle + metrics.ascent() / 2, ink);
        const int caption_width = metrics.horizontalAdvance("Options");
        EXPECT_NEAR(caption_last - caption_first + 1, caption_width, 4) << "from " << caption_first << " to " << caption_last;
        EXPECT_NEAR((caption_first + caption_last) / 2, image.width() / 2, 4) << "centred";
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
