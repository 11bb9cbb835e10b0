// The controls as a screen reader reads them: a form with one of each, read strictly, gives each
// control its role, name, states and value in the accessibility tree, graphic controls (which
// have no widget) included as nodes of the widget they are painted in, where they lie on the
// screen; a graphic control's node follows its control and goes with it. And a form's own icon
// on its window.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDate>
#include <QIcon>
#include <QImage>
#include <QLocale>
#include <QMenuBar>
#include <QTabBar>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "harness.h"
#include "qt_printers.h"
#include "vcl/buttons.h"
#include "vcl/extctrls.h"
#include "vcl/form_reader.h"
#include "vcl/form_stream.h"
#include "vcl/forms.h"
#include "vcl/standard_classes.h"
#include "vcl/stdctrls.h"

namespace {

// One form with a control of each kind the test reads. Windowed controls are found by widget path;
// graphic controls are found by the node that their parent's interface places at their bounds.
// Caption1 names Edit1 through FocusControl, Hidden starts invisible, and Inner and Cut sit inside
// a group box and a panel, so nested parents are covered too.
constexpr char Description[] =
    "object Viewed: TForm\n"
    "  Width = 700\n  Height = 500\n  Menu = Menu\n"
    "  object Menu: TMainMenu\n"
    "    object File1: TMenuItem\n      Caption = '&File'\n"
    "      object Exit1: TMenuItem\n        Caption = 'E&xit'\n      end\n"
    "    end\n"
    "    object Help1: TMenuItem\n      Caption = '&Help'\n    end\n"
    "  end\n"
    "  object Caption1: TLabel\n    Left = 8\n    Top = 8\n    Caption = '&Name'\n    FocusControl = Edit1\n  end\n"
    "  object Edit1: TEdit\n    Left = 60\n    Top = 8\n    Text = 'typed'\n  end\n"
    "  object Bare: TEdit\n    Left = 200\n    Top = 8\n    Text = 'bare'\n    Enabled = False\n  end\n"
    "  object Frame: TBevel\n    Left = 8\n    Top = 36\n    Width = 100\n    Height = 10\n  end\n"
    "  object Line: TBevel\n    Left = 8\n    Top = 48\n    Width = 100\n    Height = 2\n    Shape = bsTopLine\n  end\n"
    "  object Dot: TShape\n    Left = 8\n    Top = 52\n    Width = 20\n    Height = 20\n  end\n"
    "  object Picture: TImage\n    Left = 30\n    Top = 52\n    Width = 20\n    Height = 20\n  end\n"
    "  object Canvas: TPaintBox\n    Left = 52\n    Top = 52\n    Width = 20\n    Height = 20\n  end\n"
    "  object Bold: TSpeedButton\n    Left = 80\n    Top = 52\n    Caption = '&Bold'\n    GroupIndex = 1\n"
    "    Down = True\n    AllowAllUp = True\n  end\n"
    "  object Glyphed: TSpeedButton\n    Left = 110\n    Top = 52\n    Hint = 'Open a file'\n    Enabled = False\n  end\n"
    "  object Field: TDBText\n    Left = 140\n    Top = 52\n    DataField = 'NAME'\n  end\n"
    "  object Hidden: TLabel\n    Left = 210\n    Top = 52\n    Caption = 'Hidden'\n    Visible = False\n  end\n"
    "  object Spin: TSpinEdit\n    Left = 8\n    Top = 80\n    MaxValue = 9\n    MinValue = 1\n    Value = 4\n  end\n"
    "  object Check: TCheckBox\n    Left = 8\n    Top = 110\n    Caption = '&Check'\n    Checked = True\n  end\n"
    "  object Radio1: TRadioButton\n    Left = 8\n    Top = 130\n    Caption = 'One'\n    Checked = True\n  end\n"
    "  object Combo: TComboBox\n    Left = 8\n    Top = 150\n    Style = csDropDownList\n    ItemIndex = 1\n"
    "    Items.Strings = (\n      'a'\n      'b')\n  end\n"
    "  object List: TListBox\n    Left = 8\n    Top = 180\n    Height = 40\n"
    "    Items.Strings = (\n      'x'\n      'y')\n  end\n"
    "  object Named: TLabeledEdit\n    Left = 8\n    Top = 240\n    EditLabel.Width = 40\n    EditLabel.Height = 13\n"
    "    EditLabel.Caption = '&Labelled'\n  end\n"
    "  object Group: TGroupBox\n    Left = 200\n    Top = 40\n    Width = 200\n    Height = 80\n    Caption = '&Group'\n"
    "    object Inner: TLabel\n      Left = 10\n      Top = 20\n      Caption = 'Inside'\n    end\n"
    "  end\n"
    "  object Choice: TRadioGroup\n    Left = 200\n    Top = 128\n    Width = 200\n    Height = 60\n"
    "    Caption = 'Choice'\n    ItemIndex = 1\n    Items.Strings = (\n      'p'\n      'q')\n  end\n"
    "  object Static: TStaticText\n    Left = 200\n    Top = 192\n    Caption = '&Static'\n  end\n"
    "  object Ok: TBitBtn\n    Left = 200\n    Top = 212\n    Kind = bkOK\n  end\n"
    "  object Plain: TButton\n    Left = 280\n    Top = 212\n    Caption = '&Go'\n  end\n"
    "  object Memo: TMemo\n    Left = 200\n    Top = 242\n    Lines.Strings = (\n      'memo')\n  end\n"
    "  object Pages: TPageControl\n    Left = 420\n    Top = 8\n    Width = 200\n    Height = 100\n    ActivePage = Second\n"
    "    object First: TTabSheet\n      Caption = 'First'\n    end\n"
    "    object Second: TTabSheet\n      Caption = 'Second'\n    end\n"
    "  end\n"
    "  object Progress: TProgressBar\n    Left = 420\n    Top = 120\n    Max = 60\n    Position = 30\n  end\n"
    "  object Track: TTrackBar\n    Left = 420\n    Top = 140\n    Max = 20\n    Position = 5\n  end\n"
    "  object Date: TDateTimePicker\n    Left = 420\n    Top = 190\n    Date = 45000\n  end\n"
    "  object Bar: TScrollBar\n    Left = 420\n    Top = 220\n    Max = 50\n    Position = 45\n  end\n"
    "  object Side: TPanel\n    Left = 8\n    Top = 330\n    Width = 100\n    Height = 40\n    Caption = 'Side'\n"
    "    object Cut: TSpeedButton\n      Left = 4\n      Top = 4\n      Caption = 'Cu&t'\n    end\n"
    "  end\n"
    "  object Status: TStatusBar\n    Panels = <\n      item\n        Text = 'Ready'\n        Width = 100\n      end\n"
    "      item\n        Text = 'Line 1'\n      end>\n  end\n"
    "end\n";

// Parses the text, writes it in the binary stream format and reads that back into `form` as its
// root. Class names resolve through StandardClasses, so any class the text uses must be listed
// there.
void Read(vcl::TForm& form, const char* description) {
    const auto stream = vcl::WriteBinaryForm(vcl::ParseTextForm(description, "viewed.dfm"));
    vcl::TFormReader(stream, "TVIEWED", vcl::StandardClasses()).ReadRoot(form);
}

// The states a screen reader tells apart here, in a fixed order.
std::string States(const QAccessibleInterface& node) {
    const QAccessible::State state = node.state();
    std::string states;
    // add appends `name` only when its flag is set, with a space before every name but the first:
    // with disabled and editable set, the result is "disabled editable".
    const auto add = [&](bool set, const char* name) {
        if (!set) return;
        if (!states.empty()) states += ' ';
        states += name;
    };
    // Flags outside these six are ignored, so a node with none of them set gives "" whatever else
    // it reports.
    add(state.invisible, "invisible");
    add(state.disabled, "disabled");
    add(state.checkable, "checkable");
    add(state.checked, "checked");
    add(state.editable, "editable");
    add(state.readOnly, "read-only");
    return states;
}

std::string Name(const QAccessibleInterface& node) { return node.text(QAccessible::Name).toStdString(); }

// Child slots for which child(i) returns null are skipped, so the list holds the names of the
// children that exist, in index order.
std::vector<std::string> ChildNames(QAccessibleInterface& node) {
    std::vector<std::string> names;
    for (int i = 0; i < node.childCount(); ++i)
        if (QAccessibleInterface* child = node.child(i)) names.push_back(Name(*child));
    return names;
}

// The widget of a graphic control's parent.
QWidget& ParentWidgetOf(const vcl::TControl& control) {
    // Builds FindWidget's path by walking Parent() upward and putting each name in front. For
    // Inner, the walk meets Group and then Viewed, which gives "Viewed/Group". WidgetAt raises
    // when no widget is there, and the driver's run reports that as a failure.
    std::string path;
    for (const vcl::TWinControl* up = control.Parent(); up; up = up->Parent())
        path = up->Name() + (path.empty() ? "" : "/" + path);
    return app_test::WidgetAt(path);
}

// Where a control lies on the screen: its stored bounds in its parent's client area, which on
// a form begins below the menu bar.
QRect ScreenBoundsOf(const vcl::TControl& control) {
    // Graphic controls have no widget of their own, so their bounds are mapped through the widget
    // of their parent.
    QWidget& client = ParentWidgetOf(control);
    const auto* form = dynamic_cast<const vcl::TCustomForm*>(control.Parent());
    // The menu bar offset applies only when the parent is a form; inside a panel or a group box it
    // is 0. For example, Caption1 at 8,8 on a form whose menu bar is 20 high maps from the client
    // point 8,28.
    const int below_menu = form ? form->MenuBarHeight() : 0;
    return QRect(client.mapToGlobal(QPoint(control.Left(), control.Top() + below_menu)),
                 QSize(control.Width(), control.Height()));
}

// A graphic control's node: the one its parent's interface finds where the control lies.
QAccessibleInterface* GraphicNodeOf(const vcl::TControl& control) {
    // The node is searched among the parent widget's accessible children. A null parent interface
    // or no match gives nullptr, which every caller asserts against.
    QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(&ParentWidgetOf(control));
    if (!parent) return nullptr;
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        // A match is a child that is not backed by a widget and whose rect equals the control's
        // screen bounds; the first match is returned.
        if (child && !child->object()->isWidgetType() && child->rect() == ScreenBoundsOf(control)) return child;
    }
    return nullptr;
}

// One expected or observed reading. `control` takes part in == as well, so it must equal the name
// passed to ReadingOf; it also makes a printed mismatch say which control it was.
struct Reading {
    std::string control;
    QAccessible::Role role;
    std::string name;
    std::string states;
    std::string value;
};

// The role prints as a hex number, and the stream is set back to decimal afterwards, so the fields
// that follow and later output print normally.
std::ostream& operator<<(std::ostream& out, const Reading& reading) {
    return out << reading.control << ": role 0x" << std::hex << reading.role << std::dec << " '" << reading.name
               << "' [" << reading.states << "] '" << reading.value << "'";
}

// All five fields must match. gtest uses this for EXPECT_EQ on single readings and on the vector
// of radio items.
bool operator==(const Reading& a, const Reading& b) {
    return a.control == b.control && a.role == b.role && a.name == b.name && a.states == b.states && a.value == b.value;
}

// The value is the node's Value text; controls without one are expected to give "".
Reading ReadingOf(const std::string& control, const QAccessibleInterface& node) {
    return {control, node.role(), Name(node), States(node), node.text(QAccessible::Value).toStdString()};
}

TEST(Accessibility, EachControlReadsAsItsRoleNameStatesAndValue) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        // The form has no owner, so it lives on the driver's stack and is destroyed when the
        // driver returns.
        vcl::TForm form(nullptr, 0);
        Read(form, Description);
        form.Show();
        QWidget& window = app_test::WidgetAt("Viewed");
        // A nonzero menu bar height is waited for as well, because ScreenBoundsOf adds it to each
        // form child's top. Read too early, every graphic lookup on the form would miss by the
        // menu's height.
        ASSERT_TRUE(app_test::WaitUntil([&] { return window.isVisible() && form.MenuBarHeight() > 0; }))
            << "the window and its menu bar never showed; menu bar height " << form.MenuBarHeight();
        // The expected date text uses the running locale's short format, so the check does not
        // depend on the machine's locale.
        const QLocale locale;
        const std::string date = locale.toString(QDate(2023, 3, 15), locale.dateFormat(QLocale::ShortFormat)).toStdString();

        // Each windowed control has a widget of its own, and its reading comes from that widget's
        // interface. The ampersand of a caption does not appear in the names.
        const std::vector<Reading> windowed = {
            {"Viewed", QAccessible::Window, "Viewed", "", ""},
            {"Edit1", QAccessible::EditableText, "Name", "editable", "typed"},  // named by its label
            {"Bare", QAccessible::EditableText, "Bare", "disabled editable", "bare"},
            {"Named", QAccessible::EditableText, "Labelled", "editable", ""},
            {"Spin", QAccessible::SpinBox, "Spin", "", "4"},
            {"Check", QAccessible::CheckBox, "Check", "checkable checked", ""},
            {"Radio1", QAccessible::RadioButton, "One", "checkable checked", ""},
            // On Linux Qt names a combo box by its text, and its label by relation.
            {"Combo", QAccessible::ComboBox, "b", "", "b"},
            {"Group", QAccessible::Grouping, "Group", "", ""},
            {"Choice", QAccessible::Grouping, "Choice", "", ""},
            {"Static", QAccessible::StaticText, "Static", "read-only", ""},
            {"Ok", QAccessible::Button, "OK", "", ""},
            {"Plain", QAccessible::Button, "Go", "", ""},
            {"Memo", QAccessible::EditableText, "Memo", "editable", "memo"},
            {"Progress", QAccessible::ProgressBar, "Progress", "read-only", "30"},
            {"Track", QAccessible::Slider, "Track", "", "5"},
            {"Date", QAccessible::SpinBox, "Date", "", date},
            {"Bar", QAccessible::ScrollBar, "Bar", "", "45"},
            {"Side", QAccessible::Client, "Side", "", ""},
            {"Status", QAccessible::StatusBar, "Status", "", ""},
        };
        for (const Reading& expected : windowed) {
            // The form is the top-level widget, so its path is just "Viewed"; every other control
            // in this list is a direct child of the form.
            const std::string path = expected.control == "Viewed" ? "Viewed" : "Viewed/" + expected.control;
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&app_test::WidgetAt(path));
            // ASSERT ends the driver at the first missing node, so the dereference below never
            // sees null.
            ASSERT_NE(node, nullptr) << expected.control;
            EXPECT_EQ(ReadingOf(expected.control, *node), expected);
        }

        // The list includes controls nested in a group box and in a panel, so the parent-path walk
        // and the zero offset for non-form parents are both exercised.
        const std::vector<Reading> graphic = {
            {"Caption1", QAccessible::StaticText, "Name", "", ""},
            {"Frame", QAccessible::Graphic, "Frame", "", ""},
            {"Line", QAccessible::Separator, "Line", "", ""},
            {"Dot", QAccessible::Graphic, "Dot", "", ""},
            {"Picture", QAccessible::Graphic, "Picture", "", ""},
            {"Canvas", QAccessible::Canvas, "Canvas", "", ""},
            {"Bold", QAccessible::Button, "Bold", "checkable checked", ""},
            {"Glyphed", QAccessible::Button, "Open a file", "disabled", ""},  // no caption: its hint
            {"Field", QAccessible::StaticText, "Field", "", ""},              // shows nothing without data
            {"Hidden", QAccessible::StaticText, "Hidden", "invisible", ""},
            {"Inner", QAccessible::StaticText, "Inside", "", ""},             // in a group box
            {"Cut", QAccessible::Button, "Cut", "", ""},                      // in a panel
        };
        for (const Reading& expected : graphic) {
            const auto& control = *dynamic_cast<vcl::TControl*>(form.FindComponent(expected.control));
            QAccessibleInterface* node = GraphicNodeOf(control);
            // On a miss, the message prints the bounds the search looked for, through the QRect
            // printer of qt_printers.h.
            ASSERT_NE(node, nullptr) << expected.control << " has no node at " << ::testing::PrintToString(ScreenBoundsOf(control));
            EXPECT_EQ(ReadingOf(expected.control, *node), expected);
            // This checks the link the other way: the node's parent lists it among its children,
            // so a reader walking down from the parent reaches it.
            EXPECT_GE(node->parent()->indexOfChild(node), 0) << expected.control;
        }

        // A radio group's items are radio buttons, one of them checked.
        QAccessibleInterface& choice = *QAccessible::queryAccessibleInterface(&app_test::WidgetAt("Viewed/Choice"));
        std::vector<Reading> items;
        // Children are read in index order, which the expected list relies on: p first, then q,
        // and ItemIndex 1 makes q the checked one.
        for (int i = 0; i < choice.childCount(); ++i) items.push_back(ReadingOf("item", *choice.child(i)));
        EXPECT_EQ(items, (std::vector<Reading>{{"item", QAccessible::RadioButton, "p", "checkable", ""},
                                               {"item", QAccessible::RadioButton, "q", "checkable checked", ""}}));

        // The label's relation to the edit it names, and the edit finds the label where it lies.
        QAccessibleInterface* label = GraphicNodeOf(*dynamic_cast<vcl::TControl*>(form.FindComponent("Caption1")));
        ASSERT_NE(label, nullptr);
        // Exactly one Labelled relation is expected, and it leads to Edit1, the control named by
        // FocusControl in the description.
        const auto relations = label->relations(QAccessible::Labelled);
        ASSERT_EQ(relations.size(), 1);
        EXPECT_EQ(relations.front().first->object(), &app_test::WidgetAt("Viewed/Edit1"));
        // Hit-testing the window's interface at the label's centre must give back the same node,
        // so point look-up and the tree agree.
        const QPoint on_label = label->rect().center();
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&window)->childAt(on_label.x(), on_label.y()), label);

        // The items a screen reader lists inside: a list's, the tabs, the status bar's panels,
        // the menu bar's menus.
        EXPECT_EQ(ChildNames(*QAccessible::queryAccessibleInterface(&app_test::WidgetAt("Viewed/List"))),
                  (std::vector<std::string>{"x", "y"}));
        // The tab bar is found by its object name "tabs". Its children are the two sheet names
        // followed by the two scroll buttons, which is why four names are expected for two sheets.
        auto* tabs = app_test::WidgetAt("Viewed/Pages").findChild<QTabBar*>("tabs");
        ASSERT_NE(tabs, nullptr);
        QAccessibleInterface* tab_list = QAccessible::queryAccessibleInterface(tabs);
        EXPECT_EQ(tab_list->role(), QAccessible::PageTabList);
        EXPECT_EQ(ChildNames(*tab_list), (std::vector<std::string>{"First", "Second", "Scroll Left", "Scroll Right"}));
        EXPECT_EQ(ChildNames(*QAccessible::queryAccessibleInterface(&app_test::WidgetAt("Viewed/Status"))),
                  (std::vector<std::string>{"Ready", "Line 1"}));
        // The menu bar is found by its object name "menu", and only the top-level menus are its
        // children, so Exit does not appear.
        auto* menu_bar = window.findChild<QMenuBar*>("menu");
        ASSERT_NE(menu_bar, nullptr);
        EXPECT_EQ(ChildNames(*QAccessible::queryAccessibleInterface(menu_bar)), (std::vector<std::string>{"File", "Help"}));
    });
    // Failures inside the driver are recorded by gtest; the status shows only that the program
    // itself ended normally.
    EXPECT_EQ(status, 0);
}

// A smaller form for the tests that change, add and delete controls: a label naming an edit, a
// toggling speed button that starts up, and an empty panel to add a label into.
constexpr char Small[] =
    "object Viewed: TForm\n  Width = 300\n  Height = 200\n"
    "  object Caption1: TLabel\n    Left = 8\n    Top = 8\n    Caption = '&Name'\n    FocusControl = Edit1\n  end\n"
    "  object Edit1: TEdit\n    Left = 60\n    Top = 8\n  end\n"
    "  object Bold: TSpeedButton\n    Left = 8\n    Top = 40\n    GroupIndex = 1\n    AllowAllUp = True\n  end\n"
    "  object Side: TPanel\n    Left = 8\n    Top = 80\n    Width = 100\n    Height = 40\n  end\n"
    "end\n";

TEST(GraphicNodes, FollowTheirControlAndGoWithIt) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        vcl::TForm form(nullptr, 0);
        Read(form, Small);
        form.Show();
        QWidget& window = app_test::WidgetAt("Viewed");
        ASSERT_TRUE(app_test::WaitUntil([&] { return window.isVisible(); })) << "the window never showed";
        QAccessibleInterface& tree = *QAccessible::queryAccessibleInterface(&window);
        QAccessibleInterface& edit = *QAccessible::queryAccessibleInterface(&app_test::WidgetAt("Viewed/Edit1"));
        auto* label = dynamic_cast<vcl::TLabel*>(form.FindComponent("Caption1"));
        QAccessibleInterface* node = GraphicNodeOf(*label);
        ASSERT_NE(node, nullptr);
        // The id is taken now so that, after the label is deleted, the test can ask whether an
        // interface is still registered under it.
        const QAccessible::Id id = QAccessible::uniqueId(node);
        // The base for the add and remove checks below: one label added must raise the count by
        // one, and one deleted must lower it by one.
        const int children = tree.childCount();

        // The new caption must reach both the label's node and the edit it names, through
        // interfaces obtained before the change.
        label->SetCaption("&Surname");
        EXPECT_EQ(Name(*node), "Surname");
        EXPECT_EQ(Name(edit), "Surname") << "the edit is named by its label's new caption";

        label->SetVisible(false);
        EXPECT_EQ(States(*node), "invisible");
        // The label is shown again so that the bounds and deletion checks below run on a visible
        // control.
        label->SetVisible(true);

        // Only the position changes, to 20,30. Small has no menu, so the node's top-left must be
        // the window's client point 20,30 in screen coordinates.
        label->SetBounds(20, 30, label->Width(), label->Height());
        EXPECT_EQ(node->rect(), ScreenBoundsOf(*label));
        EXPECT_EQ(node->rect().topLeft(), window.mapToGlobal(QPoint(20, 30)));

        // Pressed through its action, the speed button goes down as by a click, and says so.
        auto* bold = dynamic_cast<vcl::TSpeedButton*>(form.FindComponent("Bold"));
        QAccessibleInterface* button = GraphicNodeOf(*bold);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->actionInterface(), nullptr);
        EXPECT_EQ(button->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        // Bold starts up, in group 1 with AllowAllUp, so one press through the action interface
        // must put it down, just as a click would.
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(bold->Down());
        EXPECT_EQ(States(*button), "checkable checked");
        // Once the button is disabled, its action list empties, and a press through doAction must
        // leave Down as it was.
        bold->SetEnabled(false);
        EXPECT_TRUE(button->actionInterface()->actionNames().isEmpty()) << "a disabled button cannot be pressed";
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(bold->Down());

        // A graphic control placed by code comes into the tree.
        auto* late = new vcl::TLabel(&form);
        late->SetName("Late");
        late->SetCaption("Late");
        late->SetParent(&form);
        EXPECT_EQ(tree.childCount(), children + 1);
        QAccessibleInterface* late_node = GraphicNodeOf(*late);
        ASSERT_NE(late_node, nullptr);
        // Deleting the label must take its node out again and bring the count back to the base.
        delete late;
        EXPECT_EQ(tree.childCount(), children);

        // Destroyed, the label takes its node along; the edit is named by itself again.
        delete label;
        // accessibleInterface(id) gives null once nothing is registered under the id, so this
        // shows that deleting the label removed its node.
        EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr) << "the label's node outlived it";
        EXPECT_EQ(tree.childCount(), children - 1);
        EXPECT_EQ(Name(edit), "Edit1");
    });
    EXPECT_EQ(status, 0);
}

// The panel's interface is made while the panel has no children. A label parented into the panel
// afterwards must appear under that interface, with the same role as before.
TEST(GraphicNodes, ComeIntoAnInterfaceMadeBeforeThem) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        vcl::TForm form(nullptr, 0);
        Read(form, Small);
        form.Show();
        QWidget& side = app_test::WidgetAt("Viewed/Side");
        ASSERT_TRUE(app_test::WaitUntil([&] { return side.isVisible(); })) << "the panel never showed";
        // This first query makes the panel's interface and registers it before any graphic child
        // exists.
        QAccessibleInterface* before = QAccessible::queryAccessibleInterface(&side);
        ASSERT_NE(before, nullptr);
        EXPECT_EQ(before->childCount(), 0);
        const QAccessible::Role role = before->role();

        auto* inside = new vcl::TLabel(&form);
        inside->SetName("Inside");
        inside->SetCaption("Inside");
        inside->SetParent(dynamic_cast<vcl::TWinControl*>(form.FindComponent("Side")));
        // After SetParent, the panel must be read again through the interface obtained now.
        QAccessibleInterface* after = QAccessible::queryAccessibleInterface(&side);
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->role(), role) << "the panel reads as it did";
        // ASSERT guarantees that child(0) exists before it is dereferenced below.
        ASSERT_EQ(after->childCount(), 1);
        EXPECT_EQ(Name(*after->child(0)), "Inside");
        EXPECT_EQ(after->child(0)->parent(), after);
    });
    EXPECT_EQ(status, 0);
}

// A 2 x 2 icon of one colour, as an .ico file holds it: a 32-bit image and its AND mask.
QByteArray IconFile(QRgb colour) {
    QByteArray file;
    // put appends the low `bytes` bytes of `value`, least significant byte first.
    const auto put = [&](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i) file.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    put(0, 2), put(1, 2), put(1, 2);                                    // an icon file of one image
    put(2, 1), put(2, 1), put(0, 1), put(0, 1), put(1, 2), put(32, 2);  // 2 x 2, 32 bits
    put(40 + 16 + 8, 4), put(22, 4);                                    // its size and place
    put(40, 4), put(2, 4), put(4, 4), put(1, 2), put(32, 2);           // its header: twice as high
    for (int i = 0; i < 6; ++i) put(0, 4);
    // All four pixels get the same value, so any pixel read back must equal `colour`.
    for (int i = 0; i < 4; ++i) put(colour, 4);                         // BGRA, bottom row first
    put(0, 4), put(0, 4);                                               // the mask: all shown
    return file;
}

// Upper-case hex of the bytes, the text that goes between the braces of Icon.Data in the
// description.
std::string Hex(const QByteArray& bytes) {
    return bytes.toHex().toUpper().toStdString();
}

// Returns 0 when the window has no icon or no size to draw it at, a value the opaque colours
// expected here never equal; otherwise, the top-left pixel at the first available size.
QRgb IconColour(const QWidget& window) {
    const QIcon icon = window.windowIcon();
    if (icon.isNull() || icon.availableSizes().isEmpty()) return 0;
    return icon.pixmap(icon.availableSizes().front()).toImage().pixel(0, 0);
}

TEST(FormIcon, IsTheWindowsIconAndAFormWithoutOneKeepsTheApplications) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        // The icon's bytes go into the text description as hex between braces, so the form reader
        // loads them with the rest of the form.
        const std::string with_icon = "object Iconic: TForm\n  Width = 200\n  Height = 100\n  Icon.Data = {" +
                                      Hex(IconFile(0xFFFF0000)) + "}\nend\n";
        vcl::TForm iconic(nullptr, 0);
        Read(iconic, with_icon.c_str());
        iconic.Show();
        vcl::TForm plain(nullptr, 0);
        Read(plain, "object Plain: TForm\n  Width = 200\n  Height = 100\nend\n");
        plain.Show();
        QWidget& iconic_window = app_test::WidgetAt("Iconic");
        QWidget& plain_window = app_test::WidgetAt("Plain");
        ASSERT_TRUE(app_test::WaitUntil([&] { return iconic_window.isVisible() && plain_window.isVisible(); }))
            << "the windows never showed";

        EXPECT_EQ(IconColour(iconic_window), 0xFFFF0000u) << "the stored icon";
        // The fallback checks below mean something only if the application has an icon at all.
        ASSERT_FALSE(QApplication::windowIcon().isNull());
        // cacheKey compares which icon is shown, not its pixels: equal keys mean the window shows
        // the application's icon.
        EXPECT_EQ(plain_window.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey())
            << "a form without an icon shows the application's";

        // Data set from code must change the window's icon while the form stays shown.
        iconic.Icon()->SetData(IconFile(0xFF0000FF).toStdString());
        EXPECT_EQ(IconColour(iconic_window), 0xFF0000FFu) << "an icon set by the program";
        // Empty data clears the icon, and the window must fall back to the application's.
        iconic.Icon()->SetData("");
        EXPECT_EQ(iconic_window.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey())
            << "an icon cleared gives way to the application's";
    });
    // The status shows only that the program ended normally; the icon checks report through gtest
    // from inside the driver.
    EXPECT_EQ(status, 0);
}

}  // namespace
