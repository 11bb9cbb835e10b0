// Graphic controls on screen: painted in their parent under its windowed children, taking a
// click where they lie, a label's accelerator focusing the control it labels; and the stacking
// of windowed siblings, which follows the order they were read in, never their Tab order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QTest>

#include <cstring>
#include <initializer_list>
#include <string>

#include "harness.h"
#include "qt_printers.h"
#include "vcl/buttons.h"
#include "vcl/exception.h"
#include "vcl/extctrls.h"
#include "vcl/form_reader.h"
#include "vcl/forms.h"
#include "vcl/lenient_reading.h"
#include "vcl/standard_classes.h"
#include "vcl/stdctrls.h"

namespace {

// Back, a white panel, holds a red shape partly covered by a button, a one-line bevel, a blue
// label whose '&Name' caption focuses the memo Edit, and a speed button in group 1.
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

// Counts exact colour matches over an inclusive range: QRect's bottom() and right() are its last
// row and column, so QRect(10, 10, 20, 20) covers rows and columns 10 to 29, 400 pixels.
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

// Front is read after Client, and InnerFront after Inner, yet each has the lower TabOrder; the
// expected stacking follows the reading order.
TEST(Stacking, FollowsTheOrderOfReadingNotTheTabOrder) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        // The text is parsed once and read leniently as a single description layer.
        const vcl::FormObject tree = vcl::ParseTextForm(Overlapping, "overlapping.dfm");
        const vcl::TDescriptionLayer layer{&tree, vcl::TFormSource::Text, "overlapping.dfm"};
        vcl::TForm form(nullptr, 0);
        vcl::ReadLeniently(form, {&layer, 1});
        form.Show();
        QWidget& window = app_test::WidgetAt("Viewed");
        QWidget& client = app_test::WidgetAt("Viewed/Client");
        ASSERT_TRUE(app_test::WaitUntil([&] { return client.isVisible(); })) << "the panels never showed";
        // 210, 110 lies inside Front (200 to 299 by 100 to 199) and inside the client-aligned
        // Client, so the widget found there is the one stacked on top.
        EXPECT_EQ(window.childAt(210, 110), &app_test::WidgetAt("Viewed/Front"));
        // 60, 60 lies inside both Inner (0 to 99) and InnerFront (50 to 149).
        EXPECT_EQ(client.childAt(60, 60), &app_test::WidgetAt("Viewed/Client/InnerFront"));
        // Shown only now, while a sibling above it has its widget: it takes its own place,
        // over the client-aligned panel read before it.
        dynamic_cast<vcl::TPanel*>(form.FindComponent("Status"))->Show();
        // Status is created hidden, so its widget may appear only after Show; the check waits for
        // it.
        ASSERT_TRUE(app_test::WaitUntil([&] { return app_test::FindWidget("Viewed/Status"); }));
        // 10, 255 lies in Status's strip (rows 250 to 269) and in Client, which fills the form
        // behind it.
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

        // The shape has no widget of its own; it is drawn into Back's.
        EXPECT_EQ(app_test::FindWidget("Viewed/Back/Dot"), nullptr) << "a graphic control has no widget";

        auto& label = *dynamic_cast<vcl::TLabel*>(form.FindComponent("Caption"));
        // With a 20-pixel font the caption is expected to be wider than 20 but narrower than 100,
        // and at least 20 high.
        EXPECT_GT(label.Width(), 20) << "sized to its text";
        EXPECT_LT(label.Width(), 100);
        EXPECT_GE(label.Height(), 20);

        // Grabbing Back renders it together with its child widgets, so the button and memo appear
        // in the image over what Back paints.
        const QImage image = back.grab().toImage();
        const QColor red(255, 0, 0);
        // Rows and columns 10 to 29 lie in the shape (10 to 49) but stop short of the button,
        // which starts at 30: all 20 × 20 = 400 are red.
        EXPECT_EQ(CountOf(image, QRect(10, 10, 20, 20), red), 400) << "the shape where nothing lies on it";
        // Rows and columns 31 to 48 lie inside both the shape and the button (30 to 89 by 30 to
        // 59); no red there shows the button painted over the shape.
        EXPECT_EQ(CountOf(image, QRect(31, 31, 18, 18), red), 0) << "the button lies over the shape";
        const QColor white(255, 255, 255);
        // The bevel sits at row 70 and is 2 high, so rows 70 and 71 form its line and row 72 is
        // Back's white.
        const QColor top_line = image.pixelColor(50, 70);
        const QColor under_line = image.pixelColor(50, 71);
        EXPECT_NE(top_line, white) << "the bevel's shadow";
        EXPECT_NE(top_line, under_line) << "a lowered line: shadow above light";
        EXPECT_EQ(image.pixelColor(50, 72), white) << "nothing below the bevel";
        const QRect label_area(label.Left(), label.Top(), label.Width(), label.Height());
        // Over 20 pure blue pixels within the label's bounds show its caption drawn in Font.Color.
        EXPECT_GT(CountOf(image, label_area, QColor(0, 0, 255)), 20) << "the caption in its font's colour";

        auto& bold = *dynamic_cast<vcl::TSpeedButton*>(form.FindComponent("Bold"));
        // Bold is at 10, 100; the click at 15, 105 goes to Back's widget and is expected to reach
        // the speed button that lies there, leaving it Down.
        QTest::mouseClick(&back, Qt::LeftButton, {}, QPoint(bold.Left() + 5, bold.Top() + 5));
        EXPECT_TRUE(bold.Down()) << "a click where the speed button lies";
        // 30 below its top the click is expected to miss it, and Down stays as the first click
        // left it.
        QTest::mouseClick(&back, Qt::LeftButton, {}, QPoint(bold.Left() + 5, bold.Top() + 30));
        EXPECT_TRUE(bold.Down()) << "a click beside it is not its";

        // The Alt+N key press needs the window active, so the test waits until Qt reports it as
        // the active window.
        window.activateWindow();
        ASSERT_TRUE(app_test::WaitUntil([&] { return QApplication::activeWindow() == &window; }))
            << "the window never became active; active: " << app_test::PathOf(QApplication::activeWindow());
        // The & before N in the caption makes Alt+N the label's accelerator.
        QTest::keyClick(&window, Qt::Key_N, Qt::AltModifier);
        QWidget& edit = app_test::WidgetAt("Viewed/Back/Edit");
        EXPECT_TRUE(app_test::WaitUntil([&] { return edit.hasFocus(); }))
            << "Alt+N focuses the label's FocusControl; focused: " << app_test::PathOf(QApplication::focusWidget());
    });
    EXPECT_EQ(status, 0);
}

// A form's client area begins below its menu bar: a graphic control at the top is painted there,
// and takes the presses that land there.
TEST(GraphicControls, LieBelowTheFormsMenuBar) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        const vcl::FormObject tree = vcl::ParseTextForm(
            "object Viewed: TForm\n  Width = 300\n  Height = 200\n  Menu = Menu\n  Color = clWhite\n"
            "  object Menu: TMainMenu\n    object File1: TMenuItem\n      Caption = '&File'\n    end\n  end\n"
            "  object Dot: TShape\n    Left = 0\n    Top = 0\n    Width = 40\n    Height = 10\n"
            "    Brush.Color = clRed\n    Pen.Style = psClear\n  end\n"
            "  object Bold: TSpeedButton\n    Left = 50\n    Top = 0\n    GroupIndex = 1\n  end\n"
            "end\n",
            "menu.dfm");
        const vcl::TDescriptionLayer layer{&tree, vcl::TFormSource::Text, "menu.dfm"};
        vcl::TForm form(nullptr, 0);
        vcl::ReadLeniently(form, {&layer, 1});
        form.Show();
        QWidget& window = app_test::WidgetAt("Viewed");
        // Waits for both the window and a menu bar with a height, since the offset below depends
        // on it.
        ASSERT_TRUE(app_test::WaitUntil([&] { return window.isVisible() && form.MenuBarHeight() > 0; }))
            << "the menu bar never showed; its height " << form.MenuBarHeight();
        const int bar = form.MenuBarHeight();
        const QImage image = window.grab().toImage();
        // The 40 × 10 shape at the form's 0, 0 is expected shifted down by the bar's height: all
        // 400 pixels red.
        EXPECT_EQ(CountOf(image, QRect(0, bar, 40, 10), QColor(255, 0, 0)), 400) << "the shape below the bar";
        auto& bold = *dynamic_cast<vcl::TSpeedButton*>(form.FindComponent("Bold"));
        // Top 0 in the client area is row bar in the window, so window row bar + 5 is 5 rows into
        // the button.
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(bold.Left() + 5, bar + 5));
        EXPECT_TRUE(bold.Down()) << "a click where the speed button shows";
    });
    EXPECT_EQ(status, 0);
}

}  // namespace

namespace {

// Two uppercase hex digits per byte, high half first: 0x1F gives "1F". This is how binary data is
// written between the braces of a property such as Picture.Data.
std::string Hex(const QByteArray& bytes) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text;
    for (char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        text += Digits[value >> 4];
        text += Digits[value & 15];
    }
    return text;
}

// Encodes the image into memory in the format named, giving the bytes a file of that format would
// hold.
QByteArray FileOf(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Prefixes a 4-byte little-endian length: a 300-byte file gets 2C 01 00 00 before it.
QByteArray Sized(const QByteArray& file) {
    QByteArray sized(4, '\0');
    const auto size = static_cast<quint32>(file.size());
    for (int i = 0; i < 4; ++i) sized[i] = static_cast<char>((size >> (8 * i)) & 0xFF);
    return sized + file;
}

// One byte giving the class name's length, then the name, then the data: "TBitmap" is preceded by
// 7.
QByteArray WithClass(const char* class_name, const QByteArray& stream) {
    return QByteArray(1, static_cast<char>(std::strlen(class_name))) + class_name + stream;
}

// A 4 x 2 picture: its left half blue, its right half red, its bottom-left pixel green.
QImage Sample() {
    // Columns 0 and 1 are blue, columns 2 and 3 red, and pixel 0, 1 green.
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 4; ++x) image.setPixelColor(x, y, Qt::red);
    image.setPixelColor(0, 1, Qt::green);
    return image;
}

TEST(Pictures, AreDecodedAsStoredAndShown) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        // The PNG is stored with its class name but no length; the bitmap with class name and
        // length; the glyph with a length only.
        const std::string png = Hex(WithClass("TPngImage", FileOf(Sample(), "PNG")));
        const std::string bitmap = Hex(WithClass("TBitmap", Sized(FileOf(Sample(), "BMP"))));
        const std::string glyph = Hex(Sized(FileOf(Sample(), "BMP")));
        const std::string text =
            "object Viewed: TForm\n  Width = 300\n  Height = 200\n  Color = clWhite\n"
            "  object Png: TImage\n    Left = 0\n    Top = 0\n    Width = 40\n    Height = 20\n"
            "    Stretch = True\n    Picture.Data = {" + png + "}\n  end\n"
            "  object Keyed: TImage\n    Left = 50\n    Top = 0\n    AutoSize = True\n    Transparent = True\n"
            "    Picture.Data = {" + bitmap + "}\n  end\n"
            "  object Tool: TSpeedButton\n    Left = 100\n    Top = 0\n    Width = 40\n    Height = 30\n"
            "    NumGlyphs = 2\n    Glyph.Data = {" + glyph + "}\n  end\n"
            "end\n";
        const vcl::FormObject tree = vcl::ParseTextForm(text, "pictures.dfm");
        const vcl::TDescriptionLayer layer{&tree, vcl::TFormSource::Text, "pictures.dfm"};
        vcl::TForm form(nullptr, 0);
        const auto notes = vcl::ReadLeniently(form, {&layer, 1});
        // gtest evaluates the streamed message only on failure, so front() is called only when
        // there is a note.
        EXPECT_TRUE(notes.empty()) << notes.front().Message;
        form.Show();
        QWidget& window = app_test::WidgetAt("Viewed");
        ASSERT_TRUE(app_test::WaitUntil([&] { return window.isVisible(); })) << "the form never showed";
        auto& keyed = *dynamic_cast<vcl::TImage*>(form.FindComponent("Keyed"));
        // AutoSize sizes it to the 4 × 2 picture at 50, 0; right and bottom are one past the last
        // pixel, so the rectangle is 50, 0, 54, 2.
        EXPECT_EQ(keyed.BoundsRect(), (vcl::TRect{50, 0, 54, 2})) << "sized to its picture";
        auto& tool = *dynamic_cast<vcl::TSpeedButton*>(form.FindComponent("Tool"));
        ASSERT_NE(tool.Glyph()->Graphic().Image(), nullptr);

        const QImage image = window.grab().toImage();
        // Stretched from 4 × 2 to 40 × 20, each source pixel covers 10 × 10: column 5 maps to
        // source column 0, blue, and column 35 to column 3, red.
        EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::blue)) << "stretched: the left half";
        EXPECT_EQ(image.pixelColor(35, 5), QColor(Qt::red)) << "stretched: the right half";
        // Column 53 is Keyed's last column, from the red half, unstretched.
        EXPECT_EQ(image.pixelColor(53, 0), QColor(Qt::red));
        // Pixel 50, 1 is the bitmap's bottom-left, green; with Transparent set that colour is not
        // drawn and the white form shows through.
        EXPECT_EQ(image.pixelColor(50, 1), QColor(Qt::white)) << "a bitmap's bottom-left colour shows the form";
    });
    EXPECT_EQ(status, 0);
}

// One broken picture: what the failure names it, the bytes stored as Picture.Data and a part of
// the message its note must contain.
struct BadPicture {
    const char* label;
    QByteArray data;
    const char* message;
};

TEST(Pictures, OneThatDoesNotDecodeIsANoteWithItsPlaceAndAStrictReadError) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        const QByteArray png = FileOf(Sample(), "PNG");
        // A PNG cut in half, a bitmap whose stored size claims more than its 20 bytes, a metafile
        // class, and a class name the reader does not know.
        const BadPicture cases[] = {
            {"a cut PNG", WithClass("TPngImage", png.left(png.size() / 2)), "does not decode"},
            {"a bitmap's size past its data", WithClass("TBitmap", Sized(FileOf(Sample(), "BMP")).left(20)), "runs past"},
            {"a metafile", WithClass("TMetafile", QByteArray("\x01\x00\x09\x00", 4)), "Metafile"},
            {"an unknown class", WithClass("TFancyImage", png), "Unknown picture class TFancyImage"},
        };
        for (const BadPicture& row : cases) {
            const std::string text = "object Viewed: TForm\n  object Broken: TImage\n    Picture.Data = {" +
                                     Hex(row.data) + "}\n  end\nend\n";
            const vcl::FormObject tree = vcl::ParseTextForm(text, "broken.dfm");
            const vcl::TDescriptionLayer layer{&tree, vcl::TFormSource::Text, "broken.dfm"};
            vcl::TForm form(nullptr, 0);
            const auto notes = vcl::ReadLeniently(form, {&layer, 1});
            // The lenient read carries on and yields exactly one note for the bad picture.
            ASSERT_EQ(notes.size(), 1u) << row.label;
            EXPECT_EQ(notes[0].Position, 3u) << row.label << ": the line of Picture.Data";
            EXPECT_NE(notes[0].Message.find(row.message), std::string::npos) << row.label << ": " << notes[0].Message;
            vcl::TForm strict(nullptr, 0);
            // The same tree written as binary and read strictly must throw EReadError instead of
            // giving a note.
            const auto stream = vcl::WriteBinaryForm(tree);
            EXPECT_THROW(vcl::TFormReader(stream, "TFORM", vcl::StandardClasses()).ReadRoot(strict), vcl::EReadError)
                << row.label;
        }
    });
    EXPECT_EQ(status, 0);
}

// 8 x 8 glyph states side by side, each a square of its colour in its middle, the rest the
// bottom-left colour, green, which is transparent.
QImage GlyphStates(std::initializer_list<QColor> colours) {
    // One 8 × 8 cell per colour, side by side: two colours give a 16 × 8 image, with state k's
    // square at columns 8k + 2 to 8k + 5 and rows 2 to 5.
    QImage image(8 * static_cast<int>(colours.size()), 8, QImage::Format_RGB32);
    image.fill(Qt::green);
    int state = 0;
    for (const QColor& colour : colours) {
        for (int y = 2; y < 6; ++y)
            for (int x = 2; x < 6; ++x) image.setPixelColor(8 * state + x, y, colour);
        ++state;
    }
    return image;
}

// Shows one bit button `B`, 100 x 30 at the form's origin, with `properties`; returns its face.
QImage BitButtonFace(const std::string& properties, const QImage& glyph) {
    // The properties are spliced in after the button's bounds and before its glyph, so each case
    // adds only its own lines.
    const std::string text = "object Viewed: TForm\n  Width = 200\n  Height = 100\n"
                             "  object B: TBitBtn\n    Left = 0\n    Top = 0\n    Width = 100\n    Height = 30\n" +
                             properties + "    Glyph.Data = {" + Hex(Sized(FileOf(glyph, "BMP"))) + "}\n  end\nend\n";
    const vcl::FormObject tree = vcl::ParseTextForm(text, "bitbtn.dfm");
    vcl::TForm form(nullptr, 0);
    const auto stream = vcl::WriteBinaryForm(tree);
    // Read strictly from binary, so a property the reader rejects throws rather than being
    // skipped.
    vcl::TFormReader(stream, "TFORM", vcl::StandardClasses()).ReadRoot(form);
    form.Show();
    QWidget& button = app_test::WidgetAt("Viewed/B");
    EXPECT_TRUE(app_test::WaitUntil([&] { return button.isVisible(); })) << "the bit button never showed";
    // Grabs the button's own widget, so the face image's coordinates start at the button's corner.
    return button.grab().toImage();
}

struct BitButtonCase {
    const char* label;
    std::string properties;
    int states;     // side by side in the glyph
    QColor colour;  // the state that shows
    QPoint square;  // its square's top-left corner on the face
};

TEST(Pictures, ABitButtonShowsItsGlyphWhereItsLayoutPutsItAndItsTransparentColourNowhere) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        // A 100 x 30 face, an 8 x 8 state without a caption: centred it starts at 46, 11.
        const BitButtonCase cases[] = {
            {"centred", "", 1, Qt::red, {48, 13}},
            {"4 from the left", "    Margin = 4\n", 1, Qt::red, {6, 13}},
            {"4 from the right", "    Margin = 4\n    Layout = blGlyphRight\n", 1, Qt::red, {90, 13}},
            {"4 from the top", "    Margin = 4\n    Layout = blGlyphTop\n", 1, Qt::red, {48, 6}},
            {"two states, enabled: the first", "    NumGlyphs = 2\n", 2, Qt::red, {48, 13}},
            {"two states, disabled: the second", "    NumGlyphs = 2\n    Enabled = False\n", 2, Qt::blue, {48, 13}},
        };
        // Each face is checked three ways: the shown state's 4 × 4 square is all there, no green
        // appears, and only that state's colour appears anywhere.
        for (const BitButtonCase& row : cases) {
            const QImage glyph = row.states == 1 ? GlyphStates({Qt::red}) : GlyphStates({Qt::red, Qt::blue});
            const QImage face = BitButtonFace(row.properties, glyph);
            // Margin 4 puts the cell at 4, giving a square at 6; on the right the cell starts at
            // 100 - 4 - 8 = 88, giving 90; at the top, row 4 gives 6.
            const QRect square(row.square, QSize(4, 4));
            EXPECT_EQ(CountOf(face, square, row.colour), 16) << row.label << ": the square at " << row.square.x()
                                                               << ", " << row.square.y();
            EXPECT_EQ(CountOf(face, face.rect(), QColor(Qt::green)), 0) << row.label << ": the transparent colour shows";
            for (const QColor state : {QColor(Qt::red), QColor(Qt::blue)})
                EXPECT_EQ(CountOf(face, face.rect(), state), state == row.colour ? 16 : 0)
                    << row.label << ": one state only, " << state.name().toStdString();
        }
    });
    EXPECT_EQ(status, 0);
}

// A panel's caption as its alignments place it, or none.
TEST(PanelCaption, ShowsWhereItsAlignmentsPutItOrNotAtAll) {
    // inked is the area the caption's text must lie within; an empty one means no text may appear
    // at all.
    struct CaptionCase {
        const char* label;
        const char* properties;
        QRect inked;  // where its text is; an empty one for none
    };
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        // The panel is 300 × 100; each expected area is the third across and the band down that
        // the two alignments pick, the centred one taking the middle.
        const CaptionCase cases[] = {
            {"centred", "", QRect(100, 30, 100, 40)},
            {"left, at the top", "    Alignment = taLeftJustify\n    VerticalAlignment = taAlignTop\n", QRect(0, 0, 100, 30)},
            {"right, at the bottom", "    Alignment = taRightJustify\n    VerticalAlignment = taAlignBottom\n",
             QRect(200, 70, 100, 30)},
            {"not shown", "    ShowCaption = False\n", QRect()},
        };
        for (const CaptionCase& row : cases) {
            const std::string text = std::string("object Viewed: TForm\n  Width = 400\n  Height = 200\n"
                                                 "  object P: TPanel\n    Left = 0\n    Top = 0\n    Width = 300\n"
                                                 "    Height = 100\n    BevelOuter = bvNone\n    Color = clWhite\n"
                                                 "    Caption = 'WWW'\n    Font.Color = clRed\n") +
                                     row.properties + "  end\nend\n";
            vcl::TForm form(nullptr, 0);
            const auto stream = vcl::WriteBinaryForm(vcl::ParseTextForm(text, "panel.dfm"));
            vcl::TFormReader(stream, "TFORM", vcl::StandardClasses()).ReadRoot(form);
            form.Show();
            QWidget& panel = app_test::WidgetAt("Viewed/P");
            ASSERT_TRUE(app_test::WaitUntil([&] { return panel.isVisible(); })) << "the panel never showed";
            const QImage image = panel.grab().toImage();
            // all counts every non-white pixel on the panel and inside counts those within inked;
            // equal counts mean no text fell outside inked.
            const int all = image.width() * image.height() - CountOf(image, image.rect(), QColor(Qt::white));
            const int inside = row.inked.isEmpty()
                                   ? 0
                                   : row.inked.width() * row.inked.height() - CountOf(image, row.inked, QColor(Qt::white));
            // When no caption is expected this check is met by the 1, and the equality below then
            // requires all to be 0.
            EXPECT_GT(row.inked.isEmpty() ? 1 : inside, 0) << row.label << ": no text where it should be";
            EXPECT_EQ(all, inside) << row.label << ": text outside " << row.inked.x() << ", " << row.inked.y();
        }
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
