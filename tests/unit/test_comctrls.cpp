// The common controls' model, read from descriptions: a page control shows the page it names,
// its pages fill it beside the tabs, a status bar docks at the bottom with its panels side by
// side, and a bar's position stays within its range whatever order the description keeps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vcl/comctrls.h"
#include "vcl/dbgrids.h"
#include "vcl/extctrls.h"
#include "vcl/grids.h"
#include "vcl/exception.h"
#include "vcl/form_reader.h"
#include "vcl/form_stream.h"
#include "vcl/forms.h"
#include "vcl/standard_classes.h"

namespace {

// Turns the text description into a binary stream and reads that stream, so each test also covers
// the text-to-binary writer.
void Read(vcl::TComponent& root, const std::string& text) {
    const auto stream = vcl::WriteBinaryForm(vcl::ParseTextForm(text, "comctrls.dfm"));
    vcl::TFormReader(stream, "TFORM", vcl::StandardClasses()).ReadRoot(root);
}

// Throws instead of returning null, so a missing component, or one of the wrong class
// (dynamic_cast yields null), fails the test with its name.
template <typename Control>
Control& Find(const vcl::TComponent& root, const char* name) {
    auto* control = dynamic_cast<Control*>(root.FindComponent(name));
    if (!control) throw std::runtime_error(std::string("no ") + name);
    return *control;
}

// A 400 x 300 form holding one 289 x 193 page control. Its own lines come first, followed by
// sheets A, B and C in that stored order.
std::string Pages(const char* page_control_body) {
    return std::string("object F: TForm\n  Width = 400\n  Height = 300\n"
                       "  object P: TPageControl\n    Width = 289\n    Height = 193\n") +
           page_control_body +
           "    object A: TTabSheet\n      Caption = 'A'\n    end\n"
           "    object B: TTabSheet\n      Caption = 'B'\n    end\n"
           "    object C: TTabSheet\n      Caption = 'C'\n    end\n"
           "  end\nend\n";
}

struct PageCase {
    const char* name;
    const char* page_control_body;  // stored before the pages
    const char* sheet_b_body;       // stored on page B, after its caption
    const char* shown;              // the one page visible
    std::vector<std::string> order;
};

// Lets googletest print a row by its case name instead of its raw bytes.
void PrintTo(const PageCase& row, std::ostream* out) { *out << row.name; }

class PageControlReading : public ::testing::TestWithParam<PageCase> {};

// Each row checks three things: the one visible page is the active one, every page is hidden
// except that one, and PageIndex matches each page's position in the final order.
TEST_P(PageControlReading, ShowsOnePageAndKeepsTheStoredOrder) {
    const PageCase& row = GetParam();
    std::string text = Pages(row.page_control_body);
    // 4 is the length of "'B'\n", so B's extra lines land right after its caption line and before
    // its end.
    text.insert(text.find("'B'\n") + 4, row.sheet_b_body);
    vcl::TForm form(nullptr, 0);
    Read(form, text);
    auto& pages = Find<vcl::TPageControl>(form, "P");
    ASSERT_NE(pages.ActivePage(), nullptr);
    EXPECT_EQ(pages.ActivePage()->Name(), row.shown);
    std::vector<std::string> order;
    for (int i = 0; i < pages.PageCount(); ++i) {
        vcl::TTabSheet* page = pages.Pages(i);
        order.push_back(page->Name());
        EXPECT_EQ(page->Visible(), page->Name() == row.shown) << page->Name();
        EXPECT_EQ(page->PageIndex(), i);
    }
    EXPECT_EQ(order, row.order);
}

// In PageIndexMovesAPage, B stored with PageIndex 0 moves to the front (B, A, C). In
// PageIndexBeyondTheEndMovesItLast, an index of 9 past the end moves B last (A, C, B). ActivePage
// naming the form F, which is not a page, falls back to the first page.
const PageCase PageCases[] = {
    {"TheStoredActivePage", "    ActivePage = B\n", "", "B", {"A", "B", "C"}},
    {"TheFirstPageWithoutActivePage", "", "", "A", {"A", "B", "C"}},
    {"AHiddenTabIsPassedOverWhenNoneIsNamed", "", "      TabVisible = False\n", "A", {"A", "B", "C"}},
    {"ANamedPageWithoutATabStillShows", "    ActivePage = B\n", "      TabVisible = False\n", "B", {"A", "B", "C"}},
    {"ActivePageNamingNoPageFallsBack", "    ActivePage = F\n", "", "A", {"A", "B", "C"}},
    {"PageIndexMovesAPage", "    ActivePage = C\n", "      PageIndex = 0\n", "C", {"B", "A", "C"}},
    {"PageIndexBeyondTheEndMovesItLast", "", "      PageIndex = 9\n", "A", {"A", "C", "B"}},
};

// Names each generated test after its row, so a failure reads as
// Pages/PageControlReading.TheStoredActivePage and so on.
INSTANTIATE_TEST_SUITE_P(Pages, PageControlReading, ::testing::ValuesIn(PageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// On a 289 x 193 control, each page sits inside a 4-pixel frame and gives up 20 pixels to the tab
// strip on the tab side. For tpTop, for example, the page spans 4..285 across and 24..189 down.
TEST(PageControl, PagesFillTheFrameBesideTheTabs) {
    const std::pair<const char*, vcl::TRect> cases[] = {
        {"tpTop", {4, 24, 285, 189}},
        {"tpBottom", {4, 4, 285, 169}},
        {"tpLeft", {24, 4, 285, 189}},
        {"tpRight", {4, 4, 265, 189}},
    };
    for (const auto& [position, bounds] : cases) {
        vcl::TForm form(nullptr, 0);
        Read(form, Pages(("    TabPosition = " + std::string(position) + "\n").c_str()));
        for (const char* name : {"A", "B", "C"})
            EXPECT_EQ(Find<vcl::TTabSheet>(form, name).BoundsRect(), bounds) << position << " " << name;
    }
}

// Tests changes the program makes after reading. Showing C makes it active. Deleting the active
// page hands the focus to the first remaining page. A page added later is not shown. Index 3 is
// out of range with only three pages. Deleting the page control takes its pages along, even though
// the form owns them.
TEST(PageControl, TheProgramMovesAmongPagesAndLosesThemSafely) {
    vcl::TForm form(nullptr, 0);
    Read(form, Pages("    ActivePage = B\n"));
    auto& pages = Find<vcl::TPageControl>(form, "P");
    auto& a = Find<vcl::TTabSheet>(form, "A");
    auto& c = Find<vcl::TTabSheet>(form, "C");
    c.Show();  // a page asked to show becomes the active one
    EXPECT_EQ(pages.ActivePage(), &c);
    EXPECT_FALSE(Find<vcl::TTabSheet>(form, "B").Visible());
    delete &c;  // the active page gone: another one shows
    EXPECT_EQ(pages.PageCount(), 2);
    EXPECT_EQ(pages.ActivePage(), &a);
    EXPECT_TRUE(a.Visible());
    auto* added = new vcl::TTabSheet(&form);
    added->SetPageControl(&pages);  // a new page waits behind the shown one
    EXPECT_EQ(pages.ActivePage(), &a);
    EXPECT_FALSE(added->Visible());
    EXPECT_EQ(added->PageIndex(), 2);
    // After C was deleted and one page added, the pages are at indices 0..2, so index 3 throws.
    EXPECT_THROW(pages.Pages(3), vcl::EListError);
    delete &pages;  // its pages go with it, though the form owns them
    EXPECT_EQ(form.FindComponent("A"), nullptr);
    EXPECT_EQ(form.ComponentCount(), 0);
}

// The stored Top of 10 is overridden by bottom docking: the bar takes 19 rows, 281..300, across
// the whole 400 width. The panels are placed in stored order at their widths (120, then a default
// of 50), and the last panel stretches to 400 even though it stores 5.
TEST(StatusBar, DocksAtTheBottomWithItsPanelsSideBySide) {
    vcl::TForm form(nullptr, 0);
    Read(form,
         "object F: TForm\n  Width = 400\n  Height = 300\n"
         "  object S: TStatusBar\n    Top = 10\n"
         "    Panels = <\n"
         "      item\n        Text = 'one'\n        Width = 120\n      end\n"
         "      item\n        Text = 'two'\n        Alignment = taCenter\n      end\n"
         "      item\n        Text = 'rest'\n        Width = 5\n      end>\n"
         "  end\nend\n");
    auto& bar = Find<vcl::TStatusBar>(form, "S");
    EXPECT_EQ(bar.Align(), vcl::TAlign::alBottom);
    EXPECT_EQ(bar.BoundsRect(), (vcl::TRect{0, 281, 400, 300}));
    ASSERT_EQ(bar.Panels().size(), 3u);
    EXPECT_EQ(bar.Panels()[1]->Text(), "two");
    EXPECT_EQ(bar.Panels()[1]->Alignment(), vcl::TTextAlignment::taCenter);
    EXPECT_EQ(bar.Panels()[1]->Width(), 50) << "the default width";
    // The last panel reaches to the end, however wide it says it is.
    const std::vector<std::pair<int, int>> spans{{0, 120}, {120, 170}, {170, 400}};
    EXPECT_EQ(bar.PanelSpans(), spans);
}

// The misspelt item property must stop the read with a message naming both the bad name and the
// collection it sat in, and the half-read bar must not stay on the form.
TEST(StatusBar, AnItemsUnknownPropertyFailsTheReadNamingIt) {
    vcl::TForm form(nullptr, 0);
    try {
        Read(form,
             "object F: TForm\n  object S: TStatusBar\n"
             "    Panels = <\n      item\n        Txet = 'one'\n      end>\n  end\nend\n");
        FAIL() << "read";
    } catch (const vcl::EReadError& error) {
        EXPECT_NE(std::string(error.Message()).find("Txet"), std::string::npos) << error.Message();
        EXPECT_NE(std::string(error.Message()).find("Panels"), std::string::npos) << error.Message();
    }
    EXPECT_EQ(form.FindComponent("S"), nullptr) << "a failed read leaves nothing behind";
}

// One row is applied to both a progress bar and a track bar; the three numbers are the range and
// position expected after reading.
struct RangeCase {
    const char* stored;  // the bar's properties, in the order the description keeps them
    int min, max, position;
};

// The rows show the position is held to the final range, not the range in force when it was read.
// 150 read before Max = 200 stays 150; 5 before Min = 10 becomes 10; 50 after Max = 20 becomes 20;
// Max = 10 below Min = 30 is raised to 30, which holds the position at 30; -5 rises to 0.
TEST(Bars, APositionStaysWithinItsRangeInAnyStoredOrder) {
    const RangeCase cases[] = {
        {"Position = 150\n Max = 200\n", 0, 200, 150},
        {"Position = 5\n Min = 10\n Max = 20\n", 10, 20, 10},
        {"Max = 20\n Position = 50\n", 0, 20, 20},
        {"Min = 30\n Max = 10\n Position = 40\n", 30, 30, 30},
        {"Max = 100\n Position = -5\n", 0, 100, 0},
    };
    for (const RangeCase& row : cases) {
        vcl::TForm form(nullptr, 0);
        Read(form, std::string("object F: TForm\n  object G: TProgressBar\n") + row.stored + "  end\n"
                   "  object T: TTrackBar\n" + row.stored + "  end\nend\n");
        auto& progress = Find<vcl::TProgressBar>(form, "G");
        EXPECT_EQ(progress.Min(), row.min) << row.stored;
        EXPECT_EQ(progress.Max(), row.max) << row.stored;
        EXPECT_EQ(progress.Position(), row.position) << row.stored;
        auto& track = Find<vcl::TTrackBar>(form, "T");
        EXPECT_EQ(track.Position(), row.position) << row.stored;
        EXPECT_EQ(track.Max(), row.max) << row.stored;
    }
    // However far three steps would go, the position stops at the Max of 25.
    vcl::TForm form(nullptr, 0);
    vcl::TProgressBar bar(&form);
    bar.SetMax(25);
    for (int step = 0; step < 3; ++step) bar.StepIt();
    EXPECT_EQ(bar.Position(), 25);
}

// A reference property takes a bare identifier or nil; a quoted string or a number is refused with
// EReadError.
TEST(References, AStoredReferenceIsANameOrNil) {
    const std::pair<const char*, bool> cases[] = {
        {"ActivePage = nil", true},
        {"ActivePage = B", true},
        {"ActivePage = 'B'", false},
        {"ActivePage = 2", false},
    };
    for (const auto& [stored, fits] : cases) {
        vcl::TForm form(nullptr, 0);
        const std::string text = Pages(("    " + std::string(stored) + "\n").c_str());
        if (fits)
            EXPECT_NO_THROW(Read(form, text)) << stored;
        else
            EXPECT_THROW(Read(form, text), vcl::EReadError) << stored;
    }
}

}  // namespace

namespace {

// One form covers the remaining controls. The tool buttons are stored out of order, with their
// Left values giving the real order. A panel stands in as the up-down's associate. The grid stores
// more fixed rows than it has rows and fewer column widths than columns. One database-grid column
// is hidden.
constexpr char MoreControls[] =
    "object F: TForm\n  Width = 400\n  Height = 300\n"
    "  object Bar: TToolBar\n    ButtonWidth = 40\n    ButtonHeight = 30\n    ShowCaptions = True\n"
    "    object B2: TToolButton\n      Left = 48\n      Top = 0\n      Caption = 'Two'\n"
    "      Style = tbsCheck\n      Grouped = True\n    end\n"
    "    object Sep: TToolButton\n      Left = 40\n      Top = 0\n      Style = tbsSeparator\n    end\n"
    "    object B1: TToolButton\n      Left = 0\n      Top = 0\n      Caption = 'One'\n"
    "      Style = tbsCheck\n      Grouped = True\n      Down = True\n    end\n"
    "  end\n"
    "  object Edit1: TPanel\n    Left = 10\n    Top = 100\n  end\n"
    "  object Spin: TUpDown\n    Left = 200\n    Top = 100\n    Associate = Edit1\n"
    "    Position = 998\n    Max = 1000\n    Increment = 2\n  end\n"
    "  object When: TDateTimePicker\n    Date = 45000.75\n    Time = 0.25\n    Kind = dtkTime\n  end\n"
    "  object Grid: TStringGrid\n    ColCount = 3\n    RowCount = 2\n    FixedRows = 5\n"
    "    DefaultColWidth = 30\n    ColWidths = (\n      10\n      20)\n  end\n"
    "  object Data: TDBGrid\n    Options = [dgTitles, dgIndicator]\n    Columns = <\n"
    "      item\n        FieldName = 'NAME'\n        Title.Caption = 'Name'\n        Width = 120\n      end\n"
    "      item\n        FieldName = 'CITY'\n      end\n"
    "      item\n        FieldName = 'HIDDEN'\n        Visible = False\n      end>\n  end\n"
    "  object Nav: TDBNavigator\n    VisibleButtons = [nbFirst, nbLast, nbPost]\n  end\n"
    "  object List: TListView\n    ViewStyle = vsReport\n    Columns = <\n"
    "      item\n        Caption = 'File'\n        Width = 200\n      end>\n  end\n"
    "end\n";

// Buttons are laid out by stored Left, not stored order: B1 at 0..40, the separator at its own
// 8-pixel width 40..48, and B2 at 48..88.
TEST(ToolBar, DocksAtTheTopAndLaysItsButtonsOutInTheirStoredOrder) {
    vcl::TForm form(nullptr, 0);
    Read(form, MoreControls);
    auto& bar = Find<vcl::TToolBar>(form, "Bar");
    EXPECT_EQ(bar.Align(), vcl::TAlign::alTop);
    EXPECT_EQ(bar.BoundsRect(), (vcl::TRect{0, 0, 400, 29}));
    EXPECT_EQ(Find<vcl::TToolButton>(form, "B1").BoundsRect(), (vcl::TRect{0, 0, 40, 30}));
    EXPECT_EQ(Find<vcl::TToolButton>(form, "Sep").BoundsRect(), (vcl::TRect{40, 0, 48, 30})) << "a separator's own width";
    EXPECT_EQ(Find<vcl::TToolButton>(form, "B2").BoundsRect(), (vcl::TRect{48, 0, 88, 30}));
    // Check buttons of a group: one down at a time, and a click cannot lift the last one.
    auto& one = Find<vcl::TToolButton>(form, "B1");
    auto& two = Find<vcl::TToolButton>(form, "B2");
    // B1 starts down, so clicking B2 moves the group's down state to B2, and a second click on B2
    // leaves it down.
    two.Click();
    EXPECT_TRUE(two.Down());
    EXPECT_FALSE(one.Down());
    two.Click();
    EXPECT_TRUE(two.Down());
    // A narrow bar wraps its buttons into rows.
    bar.SetAlign(vcl::TAlign::alNone);
    bar.SetBounds(0, 0, 60, 100);
    EXPECT_EQ(Find<vcl::TToolButton>(form, "B2").BoundsRect(), (vcl::TRect{0, 30, 40, 60}));
}

// The associate's caption follows the position. 998 + 2 = 1000 is shown as "1,000" while thousands
// separators are on. A further step stays at Max. With Wrap on it goes to Min 0. Position -1234 is
// clamped to 0 until Min drops to -5000. Deleting the associate clears the reference.
TEST(UpDown, StepsWithinItsRangeAndShowsThePositionInItsAssociate) {
    vcl::TForm form(nullptr, 0);
    Read(form, MoreControls);
    auto& spin = Find<vcl::TUpDown>(form, "Spin");
    auto& edit = Find<vcl::TPanel>(form, "Edit1");
    ASSERT_EQ(spin.Associate(), &edit);
    EXPECT_EQ(edit.Caption(), "998");
    spin.Step(vcl::TUDBtnType::btNext);
    EXPECT_EQ(edit.Caption(), "1,000");
    spin.Step(vcl::TUDBtnType::btNext);
    EXPECT_EQ(spin.Position(), 1000) << "held at Max";
    spin.SetWrap(true);
    spin.Step(vcl::TUDBtnType::btNext);
    EXPECT_EQ(spin.Position(), 0) << "wrapped to Min";
    spin.SetThousands(false);
    spin.SetPosition(-1234);
    EXPECT_EQ(edit.Caption(), "0") << "below Min";
    spin.SetMin(-5000);
    spin.SetPosition(-1234);
    EXPECT_EQ(edit.Caption(), "-1234");
    delete &edit;
    EXPECT_EQ(spin.Associate(), nullptr);
}

// Date keeps only the whole day of 45000.75 and Time supplies the fraction 0.25, giving 45000.25.
// SetDate(1.9) then keeps day 1 with the same time, giving 1.25.
TEST(DateTimePicker, DateAndTimeEachSetTheirPart) {
    vcl::TForm form(nullptr, 0);
    Read(form, MoreControls);
    auto& when = Find<vcl::TDateTimePicker>(form, "When");
    EXPECT_DOUBLE_EQ(when.DateTime(), 45000.25) << "the stored date's day with the stored time";
    EXPECT_EQ(when.Kind(), vcl::TDateTimeKind::dtkTime);
    when.SetDate(1.9);
    EXPECT_DOUBLE_EQ(when.DateTime(), 1.25);
    when.SetDateTime(1e300);
    EXPECT_LT(when.DateTime(), 2958466) << "held to the last day the platform has";
}

// FixedRows of 5 is cut to 1 so that one row is not fixed. Columns 0 and 1 take the stored widths
// 10 and 20, and column 2 takes DefaultColWidth 30. A cell in column 3 of a 3-column grid is not
// stored and reads back empty.
TEST(Grids, CountsAndSizesAsStored) {
    vcl::TForm form(nullptr, 0);
    Read(form, MoreControls);
    auto& grid = Find<vcl::TStringGrid>(form, "Grid");
    EXPECT_EQ(grid.ColCount(), 3);
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.FixedRows(), 1) << "fewer fixed rows than rows";
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.ColWidth(0), 10);
    EXPECT_EQ(grid.ColWidth(1), 20);
    EXPECT_EQ(grid.ColWidth(2), 30) << "past the stored widths, the default";
    EXPECT_EQ(grid.RowHeight(1), 24);
    grid.SetCell(2, 1, "x");
    grid.SetCell(3, 1, "beyond");
    EXPECT_EQ(grid.CellText(2, 1), "x");
    EXPECT_EQ(grid.CellText(3, 1), "");

    // The database grid counts the indicator plus the two visible columns and excludes the hidden
    // one. Its single row is the title row. A column without a title shows its field name, and a
    // column without a width gets 64.
    auto& data = Find<vcl::TDBGrid>(form, "Data");
    EXPECT_EQ(data.ColCount(), 3) << "the indicator and the visible columns";
    EXPECT_EQ(data.RowCount(), 1) << "the titles, and no data";
    EXPECT_EQ(data.CellText(1, 0), "Name");
    EXPECT_EQ(data.CellText(2, 0), "CITY") << "a column without a title shows its field";
    EXPECT_EQ(data.ColWidth(1), 120);
    EXPECT_EQ(data.ColWidth(2), 64);

    const std::vector<vcl::TNavigateButton> shown{vcl::TNavigateButton::nbFirst, vcl::TNavigateButton::nbLast,
                                                  vcl::TNavigateButton::nbPost};
    EXPECT_EQ(Find<vcl::TDBNavigator>(form, "Nav").ShownButtons(), shown);
    // A navigator storing no VisibleButtons shows 10 buttons.
    EXPECT_EQ(vcl::TDBNavigator(&form).ShownButtons().size(), 10u) << "the default buttons";

    auto& list = Find<vcl::TListView>(form, "List");
    ASSERT_EQ(list.Columns().size(), 1u);
    EXPECT_EQ(list.Columns()[0]->Caption(), "File");
    EXPECT_EQ(list.Columns()[0]->Width(), 200);
}

}  // namespace
