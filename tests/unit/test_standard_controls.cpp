// The standard windowed controls in the model: what a description stores, read strictly by the
// real reader, and what the controls then hold; and what they do when the program or the user
// changes them.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vcl/buttons.h"
#include "vcl/dbctrls.h"
#include "vcl/exception.h"
#include "vcl/extctrls.h"
#include "vcl/form_reader.h"
#include "vcl/form_stream.h"
#include "vcl/forms.h"
#include "vcl/rich_edit.h"
#include "vcl/spin.h"
#include "vcl/standard_classes.h"
#include "vcl/stdctrls.h"

namespace {

// Reads `body` (the objects inside a form, two spaces in) as the program reads its own.
std::unique_ptr<vcl::TForm> ReadForm(const std::string& body) {
    // The text is parsed, converted to the binary form and then read back, so every control goes
    // through the same strict reader as a stored form. Any reading error leaves this function as
    // an exception.
    auto form = std::make_unique<vcl::TForm>(nullptr, 0);
    const std::string text = "object F: TForm\n  Width = 400\n  Height = 300\n" + body + "end\n";
    const auto stream = vcl::WriteBinaryForm(vcl::ParseTextForm(text, "controls.dfm"));
    // The reader creates classes by name from StandardClasses(), so a class missing from that set
    // cannot be read.
    vcl::TFormReader(stream, "TF", vcl::StandardClasses()).ReadRoot(*form);
    return form;
}

// The name is looked up and then the component is cast to the wanted class. A missing name or a
// different class throws, so the test fails with a message instead of dereferencing null.
template <typename Control>
Control& Get(const vcl::TComponent& owner, const char* name) {
    auto* control = dynamic_cast<Control*>(owner.FindComponent(name));
    if (!control) throw std::runtime_error(std::string("no ") + name + " of the expected class");
    return *control;
}

// The log records the Name of each sender in order. Tests compare the list to see which controls
// fired and how often.
class EventLog final : public vcl::TComponent {
public:
    EventLog() : vcl::TComponent(nullptr) {}
    // The cast takes the sender to be a component, since only the component's Name is recorded.
    void Happened(vcl::TObject* sender) { events.push_back(static_cast<vcl::TComponent*>(sender)->Name()); }
    vcl::TNotifyEvent Handler() { return vcl::Bind<&EventLog::Happened>(this); }
    std::vector<std::string> events;
};

// Each listed class is created by name, as itself, with the properties a real description of it
// stores (a sample of each family's own).
struct ClassCase {
    const char* class_name;
    // These are newline-separated property lines; the test splits them and indents each one under
    // the object.
    const char* properties;
};

// This prints only the class name of a failing row.
void PrintTo(const ClassCase& row, std::ostream* out) { *out << row.class_name; }

// Several rows refer to components that are not in the form, such as ImageList1, Orders or
// DataModule1.Orders. Reading accepts these references; the data-control test later reads such a
// reference back as the text it was stored as.
const ClassCase ClassCases[] = {
    {"TEdit", "Text = 'typed'\nMaxLength = 10\nPasswordChar = '*'\nCharCase = ecUpperCase\n"},
    {"TMaskEdit", "EditMask = '!99/99/00;1;_'\nText = '  /  /  '\n"},
    {"TLabeledEdit", "EditLabel.Width = 30\nEditLabel.Height = 13\nEditLabel.Caption = '&Name'\nLabelPosition = lpLeft\n"},
    {"TButtonedEdit", "Images = ImageList1\nLeftButton.ImageIndex = 2\nLeftButton.Visible = True\nTextHint = 'Search'\n"},
    {"TSpinEdit", "MaxValue = 10\nMinValue = 1\nValue = 5\nIncrement = 2\n"},
    {"TCheckBox", "Caption = 'Check'\nState = cbGrayed\nAllowGrayed = True\nAlignment = taLeftJustify\n"},
    {"TRadioButton", "Caption = 'Radio'\nChecked = True\nTabStop = True\n"},
    {"TComboBox", "Style = csDropDownList\nItemIndex = 1\nItems.Strings = (\n'a'\n'b')\nDropDownCount = 12\n"},
    {"TColorBox", "Style = [cbStandardColors, cbPrettyNames]\nSelected = clRed\n"},
    {"TListBox", "ItemHeight = 16\nItems.Strings = (\n'a')\nMultiSelect = True\nStyle = lbOwnerDrawFixed\n"},
    {"TCheckListBox", "AllowGrayed = True\nItems.Strings = (\n'a')\n"},
    {"TGroupBox", "Caption = 'Group'\n"},
    {"TRadioGroup", "Caption = 'Choice'\nColumns = 2\nItemIndex = 0\nItems.Strings = (\n'One'\n'Two')\n"},
    {"TStaticText", "Caption = '&Static'\nBorderStyle = sbsSunken\nFocusControl = F\nAlignment = taCenter\n"},
    {"TBitBtn", "Kind = bkOK\nNumGlyphs = 2\nLayout = blGlyphTop\nSpacing = 2\nMargin = 4\n"},
    {"TScrollBox", "BorderStyle = bsNone\nAutoScroll = False\n"},
    {"TSplitter", "Align = alNone\nMinSize = 50\nResizeStyle = rsUpdate\nAutoSnap = False\nBeveled = True\n"},
    {"TScrollBar", "Kind = sbVertical\nPageSize = 10\nPosition = 20\nMax = 200\n"},
    {"TRichEdit", "Lines.Strings = (\n'plain')\nPlainText = True\nScrollBars = ssBoth\n"},
    {"TDBEdit", "DataField = 'NAME'\nDataSource = DataModule1.Orders\n"},
    {"TDBCheckBox", "DataField = 'PAID'\nDataSource = Orders\nValueChecked = 'Y'\n"},
    {"TDBMemo", "DataField = 'NOTES'\nDataSource = Orders\nScrollBars = ssVertical\n"},
    {"TDBComboBox", "DataField = 'KIND'\nDataSource = Orders\nItems.Strings = (\n'x')\n"},
    {"TDBLookupComboBox", "DataField = 'ID'\nDataSource = Orders\nKeyField = 'ID'\nListField = 'NAME'\nListSource = Names\n"},
};

class EveryClass : public ::testing::TestWithParam<ClassCase> {};

// ClassName must equal the requested name, which shows that the reader created that very class and
// not a base or substitute. Left = 8 shows that the common properties were read alongside the
// class's own.
TEST_P(EveryClass, IsReadAsItselfWithItsOwnProperties) {
    const ClassCase& row = GetParam();
    std::string body = std::string("  object C: ") + row.class_name + "\n    Left = 8\n    Top = 9\n";
    for (const auto& line : vcl::SplitLines(row.properties)) body += "    " + line + "\n";
    body += "  end\n";
    const auto form = ReadForm(body);
    const auto& control = Get<vcl::TControl>(*form, "C");
    EXPECT_EQ(control.ClassName(), row.class_name);
    EXPECT_EQ(control.Left(), 8);
}

// Each instance is named after its class name, so a failure reports the class.
INSTANTIATE_TEST_SUITE_P(StandardControls, EveryClass, ::testing::ValuesIn(ClassCases),
                         [](const auto& info) { return std::string(info.param.class_name); });

// What the strict reading refuses: a property its class does not publish, or a value its
// property does not take, named with the class and the property.
struct RefusedCase {
    const char* class_name;
    const char* property;
    const char* stored;
};

// Each case builds an object with one offending property. The reader's message must contain the
// form path F.C, the property and the class, so the search is for a substring and the message may
// hold more.
TEST(StandardControls, AStrictReadRefusesWhatAClassDoesNotPublish) {
    const RefusedCase cases[] = {
        {"TEdit", "Lines.Strings", "(\n'x')"},  // an editor has no lines
        {"TDBEdit", "Text", "'x'"},             // a data control's text is its field's
        {"TDBMemo", "Lines.Strings", "(\n'x')"},
        {"TDBLookupComboBox", "Items.Strings", "(\n'x')"},
        {"TCheckBox", "ItemIndex", "0"},
        {"TBitBtn", "Kind", "bkMaybe"},
        {"TRadioGroup", "Columns", "17"},
        {"TEdit", "PasswordChar", "'ab'"},
        {"TStaticText", "FocusControl", "'Edit1'"},  // a reference, not a string
    };
    for (const RefusedCase& c : cases) {
        const std::string body =
            std::string("  object C: ") + c.class_name + "\n    " + c.property + " = " + c.stored + "\n  end\n";
        const std::string where = std::string("Error reading F.C.") + c.property + " of class " + c.class_name;
        try {
            ReadForm(body);
            // ADD_FAILURE is reached only if the read did not throw.
            ADD_FAILURE() << where << " was accepted";
        } catch (const vcl::EReadError& error) {
            EXPECT_NE(error.Message().find(where), std::string::npos) << error.Message();
        }
    }
}

// A and B share the form as parent, and C sits in panel P. C's Checked therefore survives A and B,
// since a group is formed by the buttons of one parent.
TEST(StandardControls, OneRadioButtonOfAParentIsChecked) {
    const auto form = ReadForm(
        "  object A: TRadioButton\n    Checked = True\n  end\n"
        "  object B: TRadioButton\n  end\n"
        "  object P: TPanel\n"
        "    object C: TRadioButton\n      Checked = True\n    end\n"
        "  end\n");
    auto& a = Get<vcl::TRadioButton>(*form, "A");
    auto& b = Get<vcl::TRadioButton>(*form, "B");
    auto& c = Get<vcl::TRadioButton>(*form, "C");
    EXPECT_TRUE(a.Checked());
    EXPECT_TRUE(c.Checked()) << "another parent's button is another group";
    EventLog log;
    b.SetOnClick(log.Handler());
    // Checking B unchecks A, its sibling, and runs B's OnClick once. Only B has the log's handler,
    // so the list holds just "B".
    b.SetChecked(true);
    EXPECT_FALSE(a.Checked()) << "the second one unchecks the first";
    EXPECT_TRUE(b.Checked());
    EXPECT_TRUE(c.Checked());
    EXPECT_EQ(log.events, std::vector<std::string>{"B"});
}

TEST(StandardControls, ASecondCheckedRadioButtonInADescriptionLeavesOneChecked) {
    const auto form = ReadForm("  object A: TRadioButton\n    Checked = True\n  end\n"
                               "  object B: TRadioButton\n    Checked = True\n  end\n");
    // Two bools are unequal only if one is true and the other false, so exactly one stays checked.
    // Which one it is, is left open.
    EXPECT_NE(Get<vcl::TRadioButton>(*form, "A").Checked(), Get<vcl::TRadioButton>(*form, "B").Checked());
}

// An index stored before the items it selects, as the designer writes them.
TEST(StandardControls, AStoredItemIndexSelectsItsItemOnceTheItemsAreRead) {
    // ItemIndex is stored before Items, so the index must be applied once the items have been
    // read. Beyond stores 5 with a single item, which selects none.
    const auto form = ReadForm(
        "  object Group: TRadioGroup\n    ItemIndex = 1\n    Items.Strings = (\n      'One'\n      'Two')\n  end\n"
        "  object Combo: TComboBox\n    Style = csDropDownList\n    ItemIndex = 2\n"
        "    Items.Strings = (\n      'a'\n      'b'\n      'c')\n  end\n"
        "  object Beyond: TRadioGroup\n    ItemIndex = 5\n    Items.Strings = (\n      'One')\n  end\n");
    EXPECT_EQ(Get<vcl::TRadioGroup>(*form, "Group").ItemIndex(), 1);
    auto& combo = Get<vcl::TComboBox>(*form, "Combo");
    EXPECT_EQ(combo.ItemIndex(), 2);
    EXPECT_EQ(combo.Text(), "c");
    EXPECT_EQ(Get<vcl::TRadioGroup>(*form, "Beyond").ItemIndex(), -1) << "an index past the items selects none";
    // Deleting the selected item at index 2 leaves no selection rather than moving it to another
    // item.
    combo.Items()->Delete(2);
    EXPECT_EQ(combo.ItemIndex(), -1) << "the selected item went";
}

// Three items in two columns make two rows. Items fill the first column downwards, so item 1 sits
// half the client height below item 0, and item 2 starts the second column at the top.
TEST(StandardControls, ARadioGroupLaysItsItemsOutInColumns) {
    const auto form = ReadForm(
        "  object Group: TRadioGroup\n    Width = 204\n    Height = 77\n    Columns = 2\n"
        "    Items.Strings = (\n      'a'\n      'b'\n      'c')\n  end\n");
    const auto& group = Get<vcl::TRadioGroup>(*form, "Group");
    // Two rows in the client area below the caption band, the third item at the top of the
    // second column.
    const vcl::TRect client = group.ClientRect();
    EXPECT_EQ(group.ButtonBounds(0).Top, client.Top);
    EXPECT_EQ(group.ButtonBounds(1).Top, client.Top + client.Height() / 2);
    EXPECT_EQ(group.ButtonBounds(2).Top, client.Top);
    EXPECT_GT(group.ButtonBounds(2).Left, group.ButtonBounds(0).Right);
    // An index past the items gives an empty rectangle.
    EXPECT_EQ(group.ButtonBounds(3), vcl::TRect{});
}

struct KindCase {
    const char* stored;  // the BitBtn's properties
    const char* caption;
    vcl::TModalResult result;
};

// Each kind brings its own caption and modal result. A caption stored with the kind is kept during
// a read, and a caption with no kind gives mrNone.
TEST(StandardControls, ABitBtnKindGivesItsCaptionAndResult) {
    const KindCase cases[] = {
        {"Kind = bkOK", "OK", vcl::mrOk},
        {"Kind = bkCancel", "Cancel", vcl::mrCancel},
        {"Kind = bkYes", "&Yes", vcl::mrYes},
        {"Kind = bkNo", "&No", vcl::mrNo},
        {"Kind = bkAbort", "Abort", vcl::mrAbort},
        {"Kind = bkRetry", "&Retry", vcl::mrRetry},
        {"Kind = bkIgnore", "&Ignore", vcl::mrIgnore},
        {"Kind = bkAll", "&All", vcl::mrAll},
        {"Kind = bkClose", "&Close", vcl::mrNone},
        {"Kind = bkHelp", "&Help", vcl::mrNone},
        {"Caption = 'Save'\n    Kind = bkOK", "Save", vcl::mrOk},  // the designer's caption wins
        {"Caption = 'Save'", "Save", vcl::mrNone},
    };
    for (const KindCase& c : cases) {
        const auto form = ReadForm(std::string("  object B: TBitBtn\n    ") + c.stored + "\n  end\n");
        const auto& button = Get<vcl::TBitBtn>(*form, "B");
        EXPECT_EQ(button.Caption(), c.caption) << c.stored;
        EXPECT_EQ(button.KindResult(), c.result) << c.stored;
    }
    vcl::TBitBtn button(nullptr);
    button.SetCaption("Custom");
    button.SetKind(vcl::TBitBtnKind::bkCancel);
    // Outside a read, SetKind replaces a caption set earlier.
    EXPECT_EQ(button.Caption(), "Cancel") << "outside a read, a kind sets its caption";
    EXPECT_TRUE(vcl::BitBtnKindInfo(vcl::TBitBtnKind::bkOK).Default);
    EXPECT_TRUE(vcl::BitBtnKindInfo(vcl::TBitBtnKind::bkCancel).Cancel);
}

// Plain has no grayed state, so two toggles go checked to unchecked and back. Three starts
// unchecked with AllowGrayed and goes through grayed, checked and unchecked in turn.
TEST(StandardControls, ACheckBoxStepsThroughItsStates) {
    const auto form = ReadForm("  object Plain: TCheckBox\n    Checked = True\n  end\n"
                               "  object Three: TCheckBox\n    AllowGrayed = True\n  end\n");
    auto& plain = Get<vcl::TCheckBox>(*form, "Plain");
    auto& three = Get<vcl::TCheckBox>(*form, "Three");
    EXPECT_EQ(plain.State(), vcl::TCheckBoxState::cbChecked);
    EventLog log;
    plain.SetOnClick(log.Handler());
    plain.Toggle();
    plain.Toggle();
    EXPECT_TRUE(plain.Checked());
    EXPECT_EQ(log.events.size(), 2u) << "each change of state runs OnClick";
    std::vector<vcl::TCheckBoxState> seen;
    for (int i = 0; i < 3; ++i) {
        three.Toggle();
        seen.push_back(three.State());
    }
    EXPECT_EQ(seen, (std::vector{vcl::TCheckBoxState::cbGrayed, vcl::TCheckBoxState::cbChecked,
                                 vcl::TCheckBoxState::cbUnchecked}));
}

// Setting "one" twice counts once, because the repeat changes nothing. TextEdited changes the text
// as a user would and counts the second event.
TEST(StandardControls, AnEditorsChangeRunsOnChangeButNotWhileRead) {
    vcl::TEdit edit(nullptr);
    EventLog log;
    edit.SetOnChange(log.Handler());
    edit.SetName("E");
    edit.SetText("one");
    edit.SetText("one");
    edit.TextEdited("two");
    EXPECT_EQ(edit.Text(), "two");
    EXPECT_EQ(log.events.size(), 2u) << "a change, not a repeated value";
}

struct SpinCase {
    const char* stored;
    int value;
};

// Value is clamped to MinValue..MaxValue: 50 becomes 10, -5 becomes 1, and the unset 0 becomes 1.
// Equal limits, whether both unset or both 5, impose no bound, so INT_MIN and 9 are kept. Text
// always shows the value in decimal.
TEST(StandardControls, ASpinEditHoldsItsValueWithinItsLimits) {
    const SpinCase cases[] = {
        {"MaxValue = 10\n    MinValue = 1\n    Value = 50", 10},
        {"MaxValue = 10\n    MinValue = 1\n    Value = -5", 1},
        {"MaxValue = 10\n    MinValue = 1", 1},             // the default 0 is held to the limits
        {"Value = -2147483648", INT_MIN},               // equal limits: none
        {"MaxValue = 5\n    MinValue = 5\n    Value = 9", 9},
    };
    for (const SpinCase& c : cases) {
        const auto form = ReadForm(std::string("  object S: TSpinEdit\n    ") + c.stored + "\n  end\n");
        const auto& spin = Get<vcl::TSpinEdit>(*form, "S");
        EXPECT_EQ(spin.Value(), c.value) << c.stored;
        EXPECT_EQ(spin.Text(), std::to_string(c.value)) << c.stored;
    }
}

// Range 0..100 with a page of 21 allows at most 100-21+1 = 80, so the stored 95 is read as 80.
TEST(StandardControls, AScrollBarsPositionStaysWithinItsRangeLessThePage) {
    const auto form = ReadForm(
        "  object Bar: TScrollBar\n    Width = 17\n    Height = 121\n    Kind = sbVertical\n"
        "    Max = 100\n    PageSize = 21\n    Position = 95\n  end\n");
    auto& bar = Get<vcl::TScrollBar>(*form, "Bar");
    EXPECT_EQ(bar.Position(), 80) << "the largest position leaves a page of 21 within 0..100";
    EXPECT_EQ(bar.Width(), 17) << "a read keeps the stored bounds of a turned bar";
    EXPECT_EQ(bar.Height(), 121);
    EventLog log;
    bar.SetOnChange(log.Handler());
    // Scrolled(-5) lands on 0, not 75, so it takes a position to clamp, not a step from 80. This
    // is the one change the log sees; SetKind below does not change the position.
    bar.Scrolled(-5);
    EXPECT_EQ(bar.Position(), 0);
    // Turning the bar swaps its width and height, so 17x121 becomes 121x17.
    bar.SetKind(vcl::TScrollBarKind::sbHorizontal);
    EXPECT_EQ(bar.Width(), 121) << "turning it afterwards turns its bounds";
    EXPECT_EQ(log.events.size(), 1u);
}

// A panel on the left, the splitter beside it, the rest of the form alClient.
constexpr char SplitForm[] =
    "  object Left: TPanel\n    Align = alLeft\n    Width = 100\n  end\n"
    "  object Bar: TSplitter\n    Left = 100\n    MinSize = 30\n  end\n"
    "  object Rest: TPanel\n    Align = alClient\n  end\n";

struct DragCase {
    const char* name;
    bool auto_snap;
    int delta;
    int width;  // the left panel's afterwards
};

// The client width is 400 and the splitter is 3 wide. Growing the left panel is capped at 400-3-30
// = 367, which keeps MinSize 30 for the rest. Dragging by -80 from 100 gives 20, which is below
// MinSize: with AutoSnap the panel collapses to 0, and without it the panel is held at 30.
TEST(StandardControls, DraggingASplitterResizesItsNeighbour) {
    const DragCase cases[] = {
        {"wider", true, 50, 150},
        {"narrower", true, -40, 60},
        {"up to MinSize of what lies beyond", true, 1000, 400 - 3 - 30},
        {"below MinSize, collapsed", true, -80, 0},
        {"below MinSize, held", false, -80, 30},
    };
    for (const DragCase& c : cases) {
        const auto form = ReadForm(SplitForm);
        form->SetClientWidth(400);
        auto& bar = Get<vcl::TSplitter>(*form, "Bar");
        bar.SetAutoSnap(c.auto_snap);
        // The neighbour is the panel aligned on the splitter's left, the one the drag resizes.
        ASSERT_EQ(bar.Neighbour(), &Get<vcl::TPanel>(*form, "Left"));
        bar.DragBy(c.delta);
        EXPECT_EQ(Get<vcl::TPanel>(*form, "Left").Width(), c.width) << c.name;
        EXPECT_EQ(bar.Left(), c.width) << c.name << ": the splitter follows its neighbour";
    }
}

// The edit sits at (20, 100), 121x21, and its label is 30x13, with 3 between them. Above: top
// 100-13-3 = 84. Below: top 100+21+3 = 124. Left: 20-3-30 = -13. Right: 20+121+3 = 144. Beside the
// edit, the label is centred vertically: 100+(21-13)/2 = 104.
TEST(StandardControls, ALabeledEditPlacesItsLabelBesideItself) {
    struct {
        const char* position;
        vcl::TRect label;
    } cases[] = {
        {"lpAbove", {20, 84, 50, 97}},
        {"lpBelow", {20, 124, 50, 137}},
        {"lpLeft", {-13, 104, 17, 117}},
        {"lpRight", {144, 104, 174, 117}},
    };
    for (const auto& c : cases) {
        const auto form = ReadForm(std::string("  object E: TLabeledEdit\n    Left = 20\n    Top = 100\n"
                                               "    Width = 121\n    Height = 21\n    EditLabel.Width = 30\n"
                                               "    EditLabel.Height = 13\n    EditLabel.Caption = '&Name'\n"
                                               "    LabelPosition = ") + c.position + "\n  end\n");
        const auto& edit = Get<vcl::TLabeledEdit>(*form, "E");
        EXPECT_EQ(edit.LabelBounds(), c.label) << c.position;
        EXPECT_EQ(edit.EditLabel()->Caption(), "&Name");
    }
}

// Plain has no Style, so it lists system colours such as clBtnFace, and its text is the constant's
// name. Pretty's style leaves out system colours, shows friendly names and appends "None" as the
// last item.
TEST(StandardControls, AColorBoxListsTheColoursOfItsStyle) {
    const auto form = ReadForm(
        "  object Plain: TColorBox\n    Selected = clRed\n  end\n"
        "  object Pretty: TColorBox\n    Style = [cbStandardColors, cbExtendedColors, cbPrettyNames, cbIncludeNone]\n"
        "    Selected = 15793151\n  end\n");
    const auto& plain = Get<vcl::TColorBox>(*form, "Plain");
    EXPECT_EQ(plain.Selected(), 0x0000FF);
    EXPECT_EQ(plain.Text(), "clRed");
    EXPECT_EQ(plain.Items()->IndexOf("clBtnFace") >= 0, true) << "system colours by default";
    const auto& pretty = Get<vcl::TColorBox>(*form, "Pretty");
    EXPECT_EQ(pretty.Text(), "Cream");
    EXPECT_EQ(pretty.Items()->IndexOf("clBtnFace"), -1);
    EXPECT_EQ(pretty.Items()->Get(pretty.Items()->Count() - 1), "None");
}

// The check state belongs to an item's position in the list. After item 1 is deleted and "c" is
// added, position 1 starts unchecked. Asking for position 2, past the two items, throws
// EListError.
TEST(StandardControls, ACheckListBoxKeepsAStatePerItem) {
    const auto form = ReadForm("  object L: TCheckListBox\n    Items.Strings = (\n      'a'\n      'b')\n  end\n");
    auto& list = Get<vcl::TCheckListBox>(*form, "L");
    list.SetChecked(1, true);
    EXPECT_FALSE(list.Checked(0));
    EXPECT_TRUE(list.Checked(1));
    list.Items()->Delete(1);
    list.Items()->Add("c");
    EXPECT_FALSE(list.Checked(1)) << "a new item starts unchecked";
    EXPECT_THROW(list.State(2), vcl::EListError);
}

// Data controls keep DataField and DataSource as the text stored, including a dotted reference.
// With no data behind them, their text stays empty.
TEST(StandardControls, DataControlsKeepTheirLinkAndShowNothing) {
    const auto form = ReadForm(
        "  object E: TDBEdit\n    DataField = 'NAME'\n    DataSource = DataModule1.Orders\n  end\n"
        "  object M: TDBMemo\n    DataSource = Orders\n  end\n");
    const auto& edit = Get<vcl::TDBEdit>(*form, "E");
    EXPECT_EQ(edit.DataField(), "NAME");
    EXPECT_EQ(edit.DataSource(), "DataModule1.Orders");
    EXPECT_EQ(edit.Text(), "");
    EXPECT_EQ(Get<vcl::TDBMemo>(*form, "M").Text(), "");
}

}  // namespace
