// Menus in the model: the tree a description stores, the items' states and clicks, a form's
// menu bar above its client area, and a control's popup menu found by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vcl/exception.h"
#include "vcl/extctrls.h"
#include "vcl/form_reader.h"
#include "vcl/form_stream.h"
#include "vcl/forms.h"
#include "vcl/menus.h"
#include "vcl/standard_classes.h"

namespace {

// A 400-wide form, with a client height of 200, whose Menu names MainMenu1. Panel1 uses Popup1,
// and Panel2 fills the client area. View1 holds two radio items in group 0, with Small1 checked,
// and Other1, a checked radio item in group 1. It also holds Bar1, a hidden AutoCheck item.
constexpr char Description[] =
    "object F: TForm\n"
    "  Width = 400\n"
    "  ClientHeight = 200\n"
    "  Menu = MainMenu1\n"
    "  object Panel1: TPanel\n"
    "    Left = 0\n    Top = 0\n    Width = 100\n    Height = 50\n"
    "    PopupMenu = Popup1\n"
    "  end\n"
    "  object Panel2: TPanel\n    Align = alClient\n  end\n"
    "  object MainMenu1: TMainMenu\n"
    "    Left = 8\n    Top = 8\n"
    "    object File1: TMenuItem\n"
    "      Caption = '&File'\n"
    "      object Save1: TMenuItem\n        Caption = '&Save'\n        ShortCut = 16467\n      end\n"
    "      object N1: TMenuItem\n        Caption = '-'\n      end\n"
    "      object Exit1: TMenuItem\n        Caption = 'E&xit'\n        Enabled = False\n      end\n"
    "    end\n"
    "    object View1: TMenuItem\n"
    "      Caption = '&View'\n"
    "      object Small1: TMenuItem\n        Caption = 'Small'\n        Checked = True\n"
    "        RadioItem = True\n      end\n"
    "      object Large1: TMenuItem\n        Caption = 'Large'\n        RadioItem = True\n      end\n"
    "      object Other1: TMenuItem\n        Caption = 'Other group'\n        Checked = True\n"
    "        GroupIndex = 1\n        RadioItem = True\n      end\n"
    "      object Bar1: TMenuItem\n        Caption = 'Status bar'\n        AutoCheck = True\n"
    "        Visible = False\n      end\n"
    "    end\n"
    "  end\n"
    "  object Popup1: TPopupMenu\n"
    "    object Copy1: TMenuItem\n      Caption = 'Copy'\n    end\n"
    "  end\n"
    "end\n";

void Read(vcl::TComponent& root, const std::string& text) {
    // The text is converted to a binary stream and read through TFormReader, so each test goes
    // through the binary reading path with TFORM as the root class.
    const auto stream = vcl::WriteBinaryForm(vcl::ParseTextForm(text, "menus.dfm"));
    vcl::TFormReader(stream, "TFORM", vcl::StandardClasses()).ReadRoot(root);
}

template <typename Class>
Class& Find(const vcl::TComponent& root, const char* name) {
    auto* found = dynamic_cast<Class*>(root.FindComponent(name));
    // A missing component or one of the wrong class throws with its name, rather than giving a
    // null reference.
    if (!found) throw std::runtime_error(std::string("no ") + name);
    return *found;
}

std::vector<std::string> Captions(const vcl::TMenuItem& parent) {
    std::vector<std::string> captions;
    // Captions of the direct children only, in their stored order.
    for (int i = 0; i < parent.Count(); ++i) captions.push_back(parent.Items(i)->Caption());
    return captions;
}

TEST(Menus, TheStoredTreeAndItsStates) {
    vcl::TForm form(nullptr, 0);
    Read(form, Description);
    auto& menu = Find<vcl::TMainMenu>(form, "MainMenu1");
    EXPECT_EQ(Captions(*menu.Items()), (std::vector<std::string>{"&File", "&View"}));
    auto& file = Find<vcl::TMenuItem>(form, "File1");
    EXPECT_EQ(Captions(file), (std::vector<std::string>{"&Save", "-", "E&xit"}));
    EXPECT_EQ(file.Menu(), &menu);
    // The item whose caption is '-' counts as a separator line.
    EXPECT_TRUE(Find<vcl::TMenuItem>(form, "N1").IsLine());
    EXPECT_FALSE(Find<vcl::TMenuItem>(form, "Exit1").Enabled());
    EXPECT_EQ(Find<vcl::TMenuItem>(form, "Save1").ShortCut(), vcl::scCtrl | 'S');
    EXPECT_EQ(menu.FindItemByShortCut(vcl::scCtrl | 'S'), &Find<vcl::TMenuItem>(form, "Save1"));
    // A shortcut with no matching item gives nullptr.
    EXPECT_EQ(menu.FindItemByShortCut(vcl::scCtrl | 'Q'), nullptr);
    EXPECT_EQ(&Find<vcl::TMenuItem>(form, "Copy1"), Find<vcl::TPopupMenu>(form, "Popup1").Items()->Items(0));
}

struct ClickCase {
    const char* clicked;
    // The four states are listed in this order.
    std::vector<bool> checked;  // Small1, Large1, Other1, Bar1 afterwards
};

TEST(Menus, ClickingAnItemChecksAsItsKindSays) {
    const ClickCase cases[] = {
        // A radio item unchecks only its own group's.
        {"Large1", {false, true, true, false}},
        {"Small1", {true, false, true, false}},
        // An AutoCheck item turns its check over, hidden or not.
        {"Bar1", {true, false, true, true}},
        // A disabled item does nothing.
        {"Exit1", {true, false, true, false}},
    };
    for (const ClickCase& row : cases) {
        vcl::TForm form(nullptr, 0);
        Read(form, Description);
        auto& clicked = Find<vcl::TMenuItem>(form, row.clicked);
        // Radio items are checked through SetChecked(true), and the others are clicked. So for
        // Large1, Small1 is unchecked, while Other1 in group 1 stays checked.
        if (clicked.RadioItem())
            clicked.SetChecked(true);
        else
            clicked.Click();
        std::vector<bool> checked;
        for (const char* name : {"Small1", "Large1", "Other1", "Bar1"})
            checked.push_back(Find<vcl::TMenuItem>(form, name).Checked());
        EXPECT_EQ(checked, row.checked) << row.clicked;
    }
}

TEST(Menus, TheClientAreaStartsBelowTheMenuBar) {
    vcl::TForm form(nullptr, 0);
    Read(form, Description);
    auto& menu = Find<vcl::TMainMenu>(form, "MainMenu1");
    ASSERT_EQ(form.Menu(), &menu);
    EXPECT_EQ(menu.Window(), &form);
    // The form's height is its stored client height plus the bar, 200 + 20 = 220.
    EXPECT_EQ(form.MenuBarHeight(), 20);
    EXPECT_EQ(form.ClientHeight(), 200) << "as stored, below the bar";
    EXPECT_EQ(form.Height(), 220);
    EXPECT_EQ(Find<vcl::TPanel>(form, "Panel1").Top(), 0) << "a control at Top 0 sits just under the bar";
    // Panel2's rectangle starts at the top of the client area, below the bar.
    EXPECT_EQ(Find<vcl::TPanel>(form, "Panel2").BoundsRect(), (vcl::TRect{0, 0, 400, 200}));

    // The display's bar is taller: the window grows, the client area stays.
    form.SetMenuBarHeight(27);
    // A 27-row bar gives 200 + 27 = 227. Then a client height of 150 gives 150 + 27 = 177.
    EXPECT_EQ(form.Height(), 227);
    EXPECT_EQ(form.ClientHeight(), 200);
    form.SetClientHeight(150);
    EXPECT_EQ(form.Height(), 177);

    // Without its menu the window gives the bar's height up.
    form.SetMenu(nullptr);
    EXPECT_EQ(menu.Window(), nullptr);
    EXPECT_EQ(form.MenuBarHeight(), 0);
    // Without a bar, height and client height are both 150.
    EXPECT_EQ(form.Height(), 150);
    EXPECT_EQ(form.ClientHeight(), 150);

    // A menu destroyed while shown leaves the form without one.
    form.SetMenu(&menu);
    EXPECT_EQ(form.Height(), 177);
    delete &menu;
    // Deleting the shown menu clears the form's Menu and drops the height back to the 150 client
    // rows.
    EXPECT_EQ(form.Menu(), nullptr);
    EXPECT_EQ(form.Height(), 150);
}

TEST(Menus, AControlsPopupMenuIsFoundByNameAndForgottenWhenGone) {
    vcl::TForm form(nullptr, 0);
    Read(form, Description);
    auto& panel = Find<vcl::TPanel>(form, "Panel1");
    auto& popup = Find<vcl::TPopupMenu>(form, "Popup1");
    EXPECT_EQ(panel.PopupMenu(), &popup);
    EXPECT_TRUE(popup.AutoPopup());
    popup.DoPopup(&panel);
    // DoPopup records the control it was shown for.
    EXPECT_EQ(popup.PopupComponent(), &panel);
    delete &popup;
    EXPECT_EQ(panel.PopupMenu(), nullptr);
}

TEST(Menus, StoredReferencesToTheWrongKindLeaveNoMenu) {
    std::string text = Description;
    // 16 and 18 are the lengths of the replaced lines. The form's Menu now names a popup menu, and
    // the panel's PopupMenu names a main menu.
    text.replace(text.find("Menu = MainMenu1"), 16, "Menu = Popup1");
    text.replace(text.find("PopupMenu = Popup1"), 18, "PopupMenu = MainMenu1");
    vcl::TForm form(nullptr, 0);
    Read(form, text);
    // The read does not throw. Both references stay empty, and no bar is added, so the client
    // height is still 200.
    EXPECT_EQ(form.Menu(), nullptr);
    EXPECT_EQ(form.ClientHeight(), 200);
    EXPECT_EQ(Find<vcl::TPanel>(form, "Panel1").PopupMenu(), nullptr);
}

TEST(Menus, ItemsOutliveEachOtherInAnyOrder) {
    vcl::TForm form(nullptr, 0);
    Read(form, Description);
    auto& file = Find<vcl::TMenuItem>(form, "File1");
    auto& save = Find<vcl::TMenuItem>(form, "Save1");
    auto& menu = Find<vcl::TMainMenu>(form, "MainMenu1");
    delete &file;  // its items stay, owned by the form, in no menu
    // With File1 gone, Save1 has no parent item and belongs to no menu.
    EXPECT_EQ(save.Parent(), nullptr);
    EXPECT_EQ(save.Menu(), nullptr);
    EXPECT_EQ(Captions(*menu.Items()), (std::vector<std::string>{"&View"}));
    menu.Items()->Add(&save);
    // Adding Save1 to the menu's root item puts it back in that menu.
    EXPECT_EQ(save.Menu(), &menu);
    // The root holds Save1, so making the root a child of Save1 would form a cycle, and it is
    // refused.
    EXPECT_THROW(save.Add(menu.Items()), vcl::EInvalidOperation) << "an item holding its own parent";
    delete &menu;  // the items it held stay with their owner
    EXPECT_EQ(save.Parent(), nullptr);
    // Deleting the menu leaves Save1 with no parent and no menu.
    EXPECT_EQ(save.Menu(), nullptr);
}

TEST(Menus, AnItemOutsideAMenuFailsTheRead) {
    vcl::TForm form(nullptr, 0);
    // A menu item under a panel, with no menu above it, makes the whole read fail with EReadError.
    EXPECT_THROW(Read(form,
                      "object F: TForm\n  object P: TPanel\n"
                      "    object Stray1: TMenuItem\n      Caption = 'x'\n    end\n  end\nend\n"),
                 vcl::EReadError);
}

}  // namespace
