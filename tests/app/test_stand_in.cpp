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

// The box of the pixels that differ between two grabs of the same widget, or of those that
// hold `ink` in one; empty when there are none.
QRect InkBox(const QImage& image, QColor ink, const QImage* other = nullptr) {
    QRect box;
    for (int y = 1; y < image.height() - 1; ++y)
        for (int x = 1; x < image.width() - 1; ++x)
            if (other ? image.pixel(x, y) != other->pixel(x, y) : image.pixelColor(x, y) == ink)
                box |= QRect(x, y, 1, 1);
    return box;
}

// However small the stand-in, its caption never covers its name and class: it moves below
// them, beside them, or, with no room at all, is left out; the name shows either way.
TEST(StandIn, ItsCaptionNeverCoversItsNameAndClass) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        const vcl::FormObject tree = vcl::ParseTextForm(
            "object Viewed: TForm\n  Width = 640\n  Height = 480\n  Font.Height = -12\n"
            "  object Box: TFancyGroupBox\n    Left = 0\n    Top = 0\n    Width = 10\n    Height = 10\n"
            "    Caption = 'Options'\n  end\n"
            "end\n",
            "viewed.dfm");
        const vcl::TDescriptionLayer layer{&tree, vcl::TFormSource::Text, "viewed.dfm"};
        vcl::TForm form(nullptr, 0);
        vcl::ReadLeniently(form, {&layer, 1});
        form.Show();
        auto* stand_in = dynamic_cast<vcl::TControl*>(form.FindComponent("Box"));
        ASSERT_NE(stand_in, nullptr);
        QWidget& box = app_test::WidgetAt("Viewed/Box");
        ASSERT_TRUE(app_test::WaitUntil([&] { return box.isVisible(); })) << "the stand-in never showed";
        const QFontMetrics metrics(box.font());
        const int tag_width = metrics.horizontalAdvance("Box: TFancyGroupBox");
        const int line = metrics.height();
        const struct {
            const char* what;
            int width;
            int height;
            bool caption_shown;
        } cases[] = {
            {"large: in the middle", 360, 200, true},
            {"two lines: below", tag_width + 8, 2 * line + 6, true},
            {"one line, wide: beside", tag_width + 3 * line + 200, line + 4, true},
            {"one line, narrow: left out", tag_width + 6, line + 4, false},
            {"narrower than the name", tag_width / 2, line + 4, false},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            stand_in->SetBounds(0, 0, c.width, c.height);
            stand_in->SetCaption("Options");
            ASSERT_EQ(box.size(), QSize(c.width, c.height));
            const QImage with_caption = box.grab().toImage();
            stand_in->SetCaption("");
            const QImage without_caption = box.grab().toImage();
            const QRect tag = InkBox(without_caption, box.palette().color(QPalette::WindowText));
            const QRect caption = InkBox(with_caption, {}, &without_caption);
            EXPECT_FALSE(tag.isEmpty()) << "the name and class always show";
            EXPECT_EQ(!caption.isEmpty(), c.caption_shown) << "caption ink at " << testing::PrintToString(caption);
            EXPECT_FALSE(caption.intersects(tag)) << "caption at " << testing::PrintToString(caption) << ", name and class at " << testing::PrintToString(tag);
        }
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
