// Menus on screen: a form's menu bar with its items above the client area, a control placed
// at Top 0 just under it, the items' states and shortcuts, and a control's popup menu opening
// on a right click and on the Menu key.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QtTest/QTest>

#include <string>
#include <vector>

#include "harness.h"
#include "qt_printers.h"
#include "vcl/extctrls.h"
#include "vcl/form_reader.h"
#include "vcl/form_stream.h"
#include "vcl/forms.h"
#include "vcl/menus.h"
#include "vcl/standard_classes.h"

namespace {

// The form under test: 400 wide with a client area 200 high, a main menu whose File holds Save
// with a stored ShortCut, a separator, a disabled Exit and an invisible Hidden, a checked
// AutoCheck Wrap on the bar itself, and Panel1 at Top 0 whose PopupMenu is Popup1 with one
// AutoCheck item.
constexpr char Description[] =
    "object Viewed: TForm\n"
    "  Width = 400\n"
    "  ClientHeight = 200\n"
    "  Menu = MainMenu1\n"
    "  object Panel1: TPanel\n"
    "    Left = 0\n    Top = 0\n    Width = 100\n    Height = 50\n"
    "    PopupMenu = Popup1\n"
    "  end\n"
    "  object MainMenu1: TMainMenu\n"
    "    object File1: TMenuItem\n"
    "      Caption = '&File'\n"
    "      object Save1: TMenuItem\n        Caption = '&Save'\n        ShortCut = 16467\n      end\n"
    "      object N1: TMenuItem\n        Caption = '-'\n      end\n"
    "      object Exit1: TMenuItem\n        Caption = 'E&xit'\n        Enabled = False\n      end\n"
    "      object Hidden1: TMenuItem\n        Caption = 'Hidden'\n        Visible = False\n      end\n"
    "    end\n"
    "    object Wrap1: TMenuItem\n      Caption = '&Wrap'\n      AutoCheck = True\n      Checked = True\n    end\n"
    "  end\n"
    "  object Popup1: TPopupMenu\n"
    "    object Copy1: TMenuItem\n      Caption = 'Copy'\n      AutoCheck = True\n    end\n"
    "  end\n"
    "end\n";

// The text is parsed and written out as a binary form first, so TFormReader reads binary data
// rather than text; ReadRoot fills the given form, whose window the tests then find as "Viewed".
void Read(vcl::TForm& form) {
    const auto stream = vcl::WriteBinaryForm(vcl::ParseTextForm(Description, "viewed.dfm"));
    vcl::TFormReader(stream, "TFORM", vcl::StandardClasses()).ReadRoot(form);
}

// A QAction's shown state as one comparable value: the defaulted == compares all five fields, so
// whole vectors compare in one expectation, and << lets gtest print both sides of a mismatch.
struct ActionState {
    std::string text;
    bool separator, enabled, checkable, checked;
    friend bool operator==(const ActionState&, const ActionState&) = default;
    friend std::ostream& operator<<(std::ostream& out, const ActionState& state) {
        return out << "{" << state.text << (state.separator ? " -" : "") << (state.enabled ? "" : " disabled")
                   << (state.checkable ? " checkable" : "") << (state.checked ? " checked" : "") << "}";
    }
};

// One entry per action in the menu's order; an item the menu leaves out is simply absent, which is
// how the hidden item is checked.
std::vector<ActionState> States(const QList<QAction*>& actions) {
    std::vector<ActionState> states;
    for (const QAction* action : actions)
        states.push_back({action->text().toStdString(), action->isSeparator(), action->isEnabled(),
                          action->isCheckable(), action->isChecked()});
    return states;
}

TEST(MenuBar, ShowsTheItemsAboveTheClientArea) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        vcl::TForm form(nullptr, 0);
        Read(form);
        form.Show();
        QWidget& panel = app_test::WidgetAt("Viewed/Panel1");
        // The geometry checks below read the shown widgets, so the test waits until the panel is
        // on screen.
        ASSERT_TRUE(app_test::WaitUntil([&] { return panel.isVisible(); })) << "the panel never showed";
        QWidget& window = app_test::WidgetAt("Viewed");
        auto* bar = window.findChild<QMenuBar*>("menu");
        ASSERT_NE(bar, nullptr);
        // Wrap's AutoCheck makes its action checkable and its stored Checked shows; File, which
        // holds a submenu, is neither.
        EXPECT_EQ(States(bar->actions()), (std::vector<ActionState>{{"&File", false, true, false, false},
                                                                    {"&Wrap", false, true, true, true}}));
        const QMenu* file = bar->actions()[0]->menu();
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(States(file->actions()), (std::vector<ActionState>{{"&Save", false, true, false, false},
                                                                     {"", true, true, false, false},
                                                                     {"E&xit", false, false, false, false}}))
            << "a hidden item is left out";
        // The first File item is Save, so its stored ShortCut must arrive as Ctrl+S.
        EXPECT_EQ(file->actions()[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));

        // The bar's height is the display's, and the client area begins below it.
        const int bar_height = bar->geometry().height();
        EXPECT_GT(bar_height, 0);
        EXPECT_EQ(bar->geometry().topLeft(), QPoint(0, 0));
        EXPECT_EQ(form.MenuBarHeight(), bar_height);
        // Top 0 means the first row under the bar: with a bar 30 high the panel sits at 0,30 and
        // the window is 230 high, while ClientHeight stays the stored 200.
        EXPECT_EQ(panel.geometry(), QRect(0, bar_height, 100, 50));
        EXPECT_EQ(form.ClientHeight(), 200);
        EXPECT_EQ(window.height(), 200 + bar_height);

        // Choosing an item is its click; the bar shows what the model then holds.
        bar->actions()[1]->trigger();
        // Triggering Wrap's action ran its click, and AutoCheck flipped Checked from the stored
        // true to false, both in the model and on the bar.
        auto& wrap = *static_cast<vcl::TMenuItem*>(form.FindComponent("Wrap1"));
        EXPECT_FALSE(wrap.Checked());
        EXPECT_FALSE(bar->actions()[1]->isChecked());
        static_cast<vcl::TMenuItem*>(form.FindComponent("Exit1"))->SetEnabled(true);
        // Index 2 is Exit, after Save and the separator; enabling the model's item reaches the
        // menu that is already built.
        EXPECT_TRUE(bar->actions()[0]->menu()->actions()[2]->isEnabled());

        // Without its menu, the controls move up to the window's top.
        form.SetMenu(nullptr);
        // Dropping the menu removes the bar widget altogether, and the panel's geometry returns to
        // the window's own top.
        EXPECT_EQ(window.findChild<QMenuBar*>("menu"), nullptr);
        EXPECT_EQ(panel.geometry(), QRect(0, 0, 100, 50));
    });
    EXPECT_EQ(status, 0);
}

struct PopupCase {
    const char* name;
    Qt::Key key;  // Key_unknown: a right click
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const PopupCase& row, std::ostream* out) { *out << row.name; }

class PopupMenu : public ::testing::TestWithParam<PopupCase> {};

TEST_P(PopupMenu, OpensOnTheControlThatHasIt) {
    const PopupCase& row = GetParam();
    app_test::ProgramRun run;
    const int status = run.WinMain([&] {
        vcl::TForm form(nullptr, 0);
        Read(form);
        form.Show();
        QWidget& panel = app_test::WidgetAt("Viewed/Panel1");
        ASSERT_TRUE(app_test::WaitUntil([&] { return panel.isVisible(); })) << "the panel never showed";
        if (row.key != Qt::Key_unknown) {
            // Key presses reach only the focused widget, so the panel is given a focus policy and
            // the focus, and the test waits until it has it.
            panel.setFocusPolicy(Qt::StrongFocus);
            panel.setFocus();
            ASSERT_TRUE(app_test::WaitUntil([&] { return panel.hasFocus(); })) << "the panel never took the focus";
            QTest::keyClick(&panel, row.key, row.modifiers);
        } else {
            // The right click goes to the window at the panel's point 10,10 mapped into window
            // coordinates, so the window's own hit test has to find the panel.
            QTest::mouseClick(panel.window()->windowHandle(), Qt::RightButton, {}, panel.mapTo(panel.window(), QPoint(10, 10)));
        }
        ASSERT_TRUE(app_test::WaitUntil([] { return QApplication::activePopupWidget() != nullptr; }))
            << "no popup menu opened";
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->objectName().toStdString(), "Popup1");
        EXPECT_EQ(States(popup->actions()), (std::vector<ActionState>{{"Copy", false, true, true, false}}));
        auto& popup_menu = *static_cast<vcl::TPopupMenu*>(form.FindComponent("Popup1"));
        // PopupComponent tells which control the menu opened for, here the panel whose PopupMenu
        // property names it.
        EXPECT_EQ(popup_menu.PopupComponent(), form.FindComponent("Panel1"));
        popup->actions()[0]->trigger();
        // Copy is AutoCheck and unchecked when read, so one trigger leaves it checked.
        EXPECT_TRUE(static_cast<vcl::TMenuItem*>(form.FindComponent("Copy1"))->Checked());
        popup->close();
    });
    EXPECT_EQ(status, 0);
}

const PopupCase PopupCases[] = {
    {"OnARightClick", Qt::Key_unknown, {}},
    {"OnTheMenuKey", Qt::Key_Menu, {}},
    {"OnShiftF10", Qt::Key_F10, Qt::ShiftModifier},
};

INSTANTIATE_TEST_SUITE_P(Menus, PopupMenu, ::testing::ValuesIn(PopupCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PopupMenu, AControlWithoutOneLeavesTheClickToItsParent) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        vcl::TForm form(nullptr, 0);
        Read(form);
        // Inner has no PopupMenu of its own and lies inside Panel1, whose popup must open for a
        // context menu event sent straight to Inner.
        auto* inner = new vcl::TPanel(&form);
        inner->SetName("Inner");
        inner->SetBounds(10, 10, 30, 20);
        inner->SetParent(static_cast<vcl::TPanel*>(form.FindComponent("Panel1")));
        form.Show();
        QWidget& widget = app_test::WidgetAt("Viewed/Panel1/Inner");
        ASSERT_TRUE(app_test::WaitUntil([&] { return widget.isVisible(); })) << "the inner panel never showed";
        // A mouse context menu event at 5,5 in Inner's own coordinates, with its global position
        // mapped from there.
        QContextMenuEvent menu_event(QContextMenuEvent::Mouse, QPoint(5, 5), widget.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&widget, &menu_event);
        ASSERT_TRUE(app_test::WaitUntil([] { return QApplication::activePopupWidget() != nullptr; }))
            << "the parent's popup menu did not open";
        EXPECT_EQ(QApplication::activePopupWidget()->objectName().toStdString(), "Popup1");
        QApplication::activePopupWidget()->close();
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
