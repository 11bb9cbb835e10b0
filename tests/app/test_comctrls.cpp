// The common controls on screen: a page control's tabs and the page they show, a status bar's
// panels, a progress bar's and a track bar's ranges, each read from a description into a
// window of the running program, and the user's choice of a tab or a slider's position going
// back to the model.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QSlider>
#include <QTabBar>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <string>

#include "harness.h"
#include "qt_printers.h"
#include "vcl/comctrls.h"
#include "vcl/form_reader.h"
#include "vcl/form_stream.h"
#include "vcl/forms.h"
#include "vcl/standard_classes.h"

namespace {

// The form description the page control, status bar and track bar tests all read: a 500 by 400
// form with a page control whose stored ActivePage is Second, a Hidden sheet whose tab is turned
// off, a progress bar at 30 of 60 on Second, a track bar at 5 of 20, and a status bar with two
// panels, the first stored 100 wide.
constexpr char Description[] =
    "object Viewed: TForm\n"
    "  Width = 500\n"
    "  Height = 400\n"
    "  object Pages: TPageControl\n"
    "    Left = 8\n    Top = 8\n    Width = 300\n    Height = 200\n"
    "    ActivePage = Second\n"
    "    object First: TTabSheet\n      Caption = 'First'\n    end\n"
    "    object Hidden: TTabSheet\n      Caption = 'Hidden'\n      TabVisible = False\n    end\n"
    "    object Second: TTabSheet\n      Caption = 'Second'\n"
    "      object Progress: TProgressBar\n"
    "        Left = 10\n        Top = 10\n        Width = 150\n        Height = 16\n"
    "        Position = 30\n        Max = 60\n"
    "      end\n"
    "    end\n"
    "  end\n"
    "  object Track: TTrackBar\n"
    "    Left = 320\n    Top = 8\n    Width = 150\n    Height = 45\n"
    "    Max = 20\n    Position = 5\n"
    "  end\n"
    "  object Status: TStatusBar\n"
    "    Panels = <\n"
    "      item\n        Text = 'Ready'\n        Width = 100\n      end\n"
    "      item\n        Text = 'Line 1'\n      end>\n"
    "  end\n"
    "end\n";

// Parses the text description into a binary form stream and reads that stream into `form` as its
// root, looking up class names among the standard classes; each test calls it on a freshly built
// form before showing it.
void Read(vcl::TForm& form) {
    const auto stream = vcl::WriteBinaryForm(vcl::ParseTextForm(Description, "viewed.dfm"));
    vcl::TFormReader(stream, "TFORM", vcl::StandardClasses()).ReadRoot(form);
}

// Collects every tab's caption in order, so the whole tab row compares in one assertion.
std::vector<std::string> TabTexts(const QTabBar& tabs) {
    std::vector<std::string> texts;
    for (int i = 0; i < tabs.count(); ++i) texts.push_back(tabs.tabText(i).toStdString());
    return texts;
}

TEST(PageControl, ShowsTheActivePageAndTheUsersChoice) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        vcl::TForm form(nullptr, 0);
        Read(form);
        form.Show();
        auto& pages = *static_cast<vcl::TPageControl*>(form.FindComponent("Pages"));
        // Widgets are found by a path of object names, from the form's name down through its
        // children.
        QWidget& second = app_test::WidgetAt("Viewed/Pages/Second");
        // Visibility is waited for rather than checked straight after Show.
        ASSERT_TRUE(app_test::WaitUntil([&] { return second.isVisible(); }))
            << "the active page never showed";
        auto* tabs = app_test::WidgetAt("Viewed/Pages").findChild<QTabBar*>("tabs");
        ASSERT_NE(tabs, nullptr);
        // Hidden is stored with TabVisible False, so only two of the three sheets get a tab.
        EXPECT_EQ(TabTexts(*tabs), (std::vector<std::string>{"First", "Second"})) << "a page without a tab has none";
        // Index 1 is Second, the stored ActivePage, counted among the tabs that are shown.
        EXPECT_EQ(tabs->currentIndex(), 1);
        // Holds whether First's widget does not exist at all or exists but is hidden.
        EXPECT_FALSE(app_test::FindWidget("Viewed/Pages/First") && app_test::WidgetAt("Viewed/Pages/First").isVisible());
        // The pages begin below the row of tabs the display draws, inside the frame.
        EXPECT_EQ(pages.TabExtent(), tabs->sizeHint().height());
        // The page fills the control inset by 4 on each side, below the tabs: 300 wide less 8 is
        // 292, and 200 high less 8 is 192, less the tab row's height, with its top at 4 plus that
        // height.
        EXPECT_EQ(second.geometry(), QRect(4, 4 + tabs->sizeHint().height(), 292, 192 - tabs->sizeHint().height()));
        EXPECT_GE(second.y(), tabs->geometry().bottom());

        auto& progress = static_cast<QProgressBar&>(app_test::WidgetAt("Viewed/Pages/Second/Progress"));
        EXPECT_EQ(progress.maximum(), 60);
        EXPECT_EQ(progress.value(), 30);

        // A real click on the first tab's centre; the model must follow at once, while the
        // widgets' visibility is waited for below.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        EXPECT_EQ(pages.ActivePage()->Name(), "First");
        QWidget& first = app_test::WidgetAt("Viewed/Pages/First");
        EXPECT_TRUE(app_test::WaitUntil([&] { return first.isVisible() && !second.isVisible(); }))
            << "first visible " << first.isVisible() << ", second visible " << second.isVisible();

        // The program's choice shows on the tabs.
        pages.SetActivePage(static_cast<vcl::TTabSheet*>(form.FindComponent("Second")));
        // Setting the page from the model side must move the tab bar back to Second synchronously.
        EXPECT_EQ(tabs->currentIndex(), 1);
    });
    EXPECT_EQ(status, 0);
}

TEST(StatusBar, ShowsItsPanelsAtTheBottomOfTheWindow) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        vcl::TForm form(nullptr, 0);
        Read(form);
        form.Show();
        QWidget& bar = app_test::WidgetAt("Viewed/Status");
        ASSERT_TRUE(app_test::WaitUntil([&] { return bar.isVisible(); })) << "the status bar never showed";
        // The bar spans the form's full 500 width along the bottom: 400 high less the bar's 19
        // puts its top at 381.
        EXPECT_EQ(bar.geometry(), QRect(0, 381, 500, 19));
        // Each panel is a label named panel followed by its index.
        auto* ready = bar.findChild<QLabel*>("panel0");
        auto* line = bar.findChild<QLabel*>("panel1");
        ASSERT_TRUE(ready && line);
        EXPECT_EQ(ready->text().toStdString(), "Ready");
        EXPECT_EQ(ready->geometry(), QRect(0, 2, 98, 17));
        EXPECT_EQ(line->text().toStdString(), "Line 1");
        // The second panel starts at x 100, where the first panel's stored width ends, and, having
        // no stored width of its own, runs to the end of the bar.
        EXPECT_EQ(line->geometry(), QRect(100, 2, 398, 17)) << "the last panel reaches the end";

        auto& model = *static_cast<vcl::TStatusBar*>(form.FindComponent("Status"));
        // Text set before simple mode is switched on still shows once it is: the first label
        // carries it and the second label is removed.
        model.SetSimpleText("Saving");
        model.SetSimplePanel(true);
        EXPECT_EQ(ready->text().toStdString(), "Saving");
        EXPECT_EQ(bar.findChild<QLabel*>("panel1"), nullptr);
    });
    EXPECT_EQ(status, 0);
}

TEST(TrackBar, TheSlidersPositionIsTheModels) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        vcl::TForm form(nullptr, 0);
        Read(form);
        form.Show();
        auto& slider = static_cast<QSlider&>(app_test::WidgetAt("Viewed/Track"));
        ASSERT_TRUE(app_test::WaitUntil([&] { return slider.isVisible(); })) << "the track bar never showed";
        auto& model = *static_cast<vcl::TTrackBar*>(form.FindComponent("Track"));
        EXPECT_EQ(slider.maximum(), 20);
        EXPECT_EQ(slider.value(), 5);
        slider.setFocus();
        // End moves the slider to its maximum of 20, and the model's position follows without
        // waiting.
        QTest::keyClick(&slider, Qt::Key_End);
        EXPECT_EQ(model.Position(), 20);
        // Lowering Max to 10 below the position of 20 must bring the position down to 10 and push
        // it to the slider.
        model.SetMax(10);
        EXPECT_EQ(slider.value(), 10) << "the model held its position within the new range";
    });
    EXPECT_EQ(status, 0);
}

// A tree's nodes as the designer stored them (Root with Leaf under it, then Other), shown in its
// view; and a list view without a frame.
TEST(ItemViews, ShowTheStoredTreeAndTheirBorderStyle) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        const char* text =
            "object Viewed: TForm\n  Width = 400\n  Height = 300\n"
            "  object Tree: TTreeView\n    Left = 0\n    Top = 0\n    Items.NodeData = {\n"
            "      0302000000260000000000000000000000FFFFFFFFFFFFFFFF000000000000000001000000010452006F006F0074\n"
            "      00260000000000000000000000FFFFFFFFFFFFFFFF00000000000000000000000001044C00650061006600280000\n"
            "      000000000000000000FFFFFFFFFFFFFFFF00000000000000000000000001054F007400680065007200}\n"
            "  end\n"
            "  object List: TListView\n    Left = 150\n    Top = 0\n    BorderStyle = bsNone\n  end\n"
            "end\n";
        vcl::TForm form(nullptr, 0);
        // Read the same way as Read above, but from this test's own text.
        const auto stream = vcl::WriteBinaryForm(vcl::ParseTextForm(text, "trees.dfm"));
        vcl::TFormReader(stream, "TFORM", vcl::StandardClasses()).ReadRoot(form);
        form.Show();
        auto& tree = static_cast<QTreeWidget&>(app_test::WidgetAt("Viewed/Tree"));
        ASSERT_TRUE(app_test::WaitUntil([&] { return tree.isVisible(); })) << "the tree view never showed";
        // Exactly two top-level nodes: Leaf must come out as Root's child, not as a third
        // top-level node.
        ASSERT_EQ(tree.topLevelItemCount(), 2);
        EXPECT_EQ(tree.topLevelItem(0)->text(0).toStdString(), "Root");
        ASSERT_EQ(tree.topLevelItem(0)->childCount(), 1);
        EXPECT_EQ(tree.topLevelItem(0)->child(0)->text(0).toStdString(), "Leaf");
        EXPECT_EQ(tree.topLevelItem(1)->text(0).toStdString(), "Other");
        // Tree stores no BorderStyle and so keeps the framed default, while List stores bsNone.
        EXPECT_EQ(tree.frameShape(), QFrame::StyledPanel) << "framed unless stored otherwise";
        auto& list = static_cast<QTreeWidget&>(app_test::WidgetAt("Viewed/List"));
        EXPECT_EQ(list.frameShape(), QFrame::NoFrame);
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
