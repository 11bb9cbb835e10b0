// What the standard classes publish of their own beyond the common ancestors': read strictly
// by the real reader into the real classes, and what each then holds. Events only a system
// control would raise are resolved like any handler and kept.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vcl/buttons.h"
#include "vcl/comctrls.h"
#include "vcl/exception.h"
#include "vcl/extctrls.h"
#include "vcl/form_reader.h"
#include "vcl/form_stream.h"
#include "vcl/forms.h"
#include "vcl/grids.h"
#include "vcl/menus.h"
#include "vcl/standard_classes.h"
#include "vcl/stdctrls.h"

namespace {

// A form with one handler for every event the descriptions below name.
class THandlers : public vcl::TForm {
    // Pairs with the THandlers::ClassInfo defined after this namespace, whose Methods table is
    // where a stored handler name is looked up when the form is read.
    VCL_CLASS(THandlers)

public:
    using vcl::TForm::TForm;
    // Does nothing; its one TObject* parameter fits the TNotifyEvent that Handled binds. Every
    // event stored in the rows below names "Handle", so each kept event must resolve to this
    // method on the form being read.
    void Handle(vcl::TObject*) {}
};

// The only published method, so a stored name other than "Handle", such as "Missing" in the
// refusal test, has nothing to resolve to and fails the strict read.
constexpr vcl::TMethodInfo HandlerMethods[] = {vcl::PublishedMethod<&THandlers::Handle>("Handle")};

}  // namespace

// constinit makes the class info constant-initialized, so it is complete before any test reads a
// form, whatever the order of dynamic initialization. Parent chains the lookup on to TForm's own
// class info.
constinit const vcl::TClassInfo THandlers::ClassInfo{
    .Name = "THandlers", .Parent = &vcl::TForm::ClassInfo, .Methods = HandlerMethods};

namespace {

// Reads one control `C` of `class_name` with `properties` (one a line) as the program reads
// its own forms.
std::unique_ptr<THandlers> ReadOne(const std::string& class_name, const std::string& properties) {
    // For ReadOne("TPanel", "Locked = True") the text becomes a 400 by 300 THandlers form F
    // holding one TPanel named C at 8,8, with "    Locked = True" as its last property before the
    // two "end" lines. The scroll bar test also passes a nested "object Far" block through here as
    // property lines.
    std::string text = "object F: THandlers\n  Width = 400\n  Height = 300\n  object C: " + class_name +
                       "\n    Left = 8\n    Top = 8\n";
    for (const auto& line : vcl::SplitLines(properties)) text += "    " + line + "\n";
    text += "  end\nend\n";
    auto form = std::make_unique<THandlers>(nullptr, 0);
    // The text goes through the binary form before it is read, so the reader sees what it sees for
    // a compiled form. A parse or read failure is thrown out of ReadOne and is not caught here.
    const auto stream = vcl::WriteBinaryForm(vcl::ParseTextForm(text, "own.dfm"));
    // ReadRoot fills the form passed in and throws vcl::EReadError on a value it refuses; the
    // refusal test relies on that exception type.
    vcl::TFormReader(stream, "TF", vcl::StandardClasses()).ReadRoot(*form);
    return form;
}

// Looks up the child named "C" and casts it to the class the row expects.
template <typename Control>
const Control& C(const vcl::TComponent& form) {
    const auto* control = dynamic_cast<const Control*>(form.FindComponent("C"));
    // dynamic_cast turns a missing component as well as one of another class into null, so either
    // one throws here rather than being dereferenced.
    if (!control) throw std::runtime_error("C is not of the expected class");
    return *control;
}

// Binds Handle to this very form, so a kept event compares equal only when the reader bound it to
// the same method on the same form instance.
vcl::TNotifyEvent Handled(THandlers& form) { return vcl::Bind<&THandlers::Handle>(&form); }

// Each row stores a sample of a class's own properties and says what the model must hold.
struct OwnCase {
    const char* class_name;
    const char* properties;
    std::function<void(THandlers& form)> expect;
};

// Lets gtest print a failing row as class and stored text instead of as raw bytes.
void PrintTo(const OwnCase& row, std::ostream* out) { *out << row.class_name << ": " << row.properties; }

// A class may appear twice, once with stored values and once with none; the empty row checks the
// defaults that hold when nothing is stored.
const OwnCase OwnCases[] = {
    {"TButton",
     "Images = ImageList1\nImageIndex = 3\nHotImageName = 'hot'\nImageAlignment = iaRight\n"
     "ImageMargins.Left = 4\nImageMargins.Bottom = 2\nStyle = bsCommandLink\nCommandLinkHint = 'Opens it'\n"
     "DropDownMenu = PopupMenu1\nElevationRequired = True\nWordWrap = True\nOnDropDownClick = Handle\n",
     [](THandlers& form) {
         const auto& button = C<vcl::TButton>(form);
         EXPECT_EQ(button.ImageIndexes().Images, "ImageList1");
         EXPECT_EQ(button.ImageIndexes().ImageIndex, 3);
         EXPECT_EQ(button.ImageIndexes().HotImageName, "hot");
         EXPECT_EQ(button.ImageIndexes().PressedImageIndex, -1) << "not stored: the platform's default";
         EXPECT_EQ(button.ImageAlignment(), vcl::TImageAlignment::iaRight);
         EXPECT_EQ(button.ImageMargins()->Left(), 4);
         EXPECT_EQ(button.ImageMargins()->Bottom(), 2);
         EXPECT_EQ(button.Style(), vcl::TPushButtonStyle::bsCommandLink);
         EXPECT_EQ(button.CommandLinkHint(), "Opens it");
         EXPECT_EQ(button.DropDownMenuName(), "PopupMenu1");
         EXPECT_TRUE(button.ElevationRequired());
         EXPECT_TRUE(button.WordWrap());
     }},
    {"TBitBtn", "Style = bsNew\nImageIndex = 1\nKind = bkCancel\n",
     [](THandlers& form) {
         const auto& button = C<vcl::TBitBtn>(form);
         // The qualified call picks the bit button's own Style, of type TButtonStyle, over the
         // inherited push button Style that it hides.
         EXPECT_EQ(button.TBitBtn::Style(), vcl::TButtonStyle::bsNew) << "a bit button's own Style";
         EXPECT_EQ(button.ImageIndexes().ImageIndex, 1) << "the push button's, inherited";
         // No glyph is stored, so the bitmap read for the button holds no graphic.
         EXPECT_TRUE(button.Glyph()->Graphic().Empty());
     }},
    {"TSpeedButton",
     "Transparent = False\nImages = ImageList1\nImageIndex = 2\nDisabledImageIndex = 5\n"
     "SelectedImageName = 'sel'\nAllowAllUp = True\nMargin = 2\nSpacing = -1\n",
     [](THandlers& form) {
         const auto& button = C<vcl::TSpeedButton>(form);
         EXPECT_FALSE(button.Transparent());
         EXPECT_EQ(button.ImageIndexes().ImageIndex, 2);
         EXPECT_EQ(button.ImageIndexes().DisabledImageIndex, 5);
         EXPECT_EQ(button.ImageIndexes().SelectedImageName, "sel");
         EXPECT_TRUE(button.AllowAllUp());
         EXPECT_EQ(button.Margin(), 2);
         EXPECT_EQ(button.Spacing(), -1);
     }},
    {"TSpeedButton", "",
     [](THandlers& form) {
         EXPECT_TRUE(C<vcl::TSpeedButton>(form).Transparent()) << "transparent unless stored otherwise";
     }},
    {"TPanel",
     "ShowCaption = False\nAlignment = taLeftJustify\nVerticalAlignment = taAlignTop\nAutoSize = True\n"
     "BorderStyle = bsSingle\nFullRepaint = False\nLocked = True\n",
     [](THandlers& form) {
         const auto& panel = C<vcl::TPanel>(form);
         EXPECT_FALSE(panel.ShowCaption());
         EXPECT_EQ(panel.Alignment(), vcl::TAlignment::taLeftJustify);
         EXPECT_EQ(panel.VerticalAlignment(), vcl::TVerticalAlignment::taAlignTop);
         EXPECT_TRUE(panel.AutoSize());
         EXPECT_EQ(panel.BorderStyle(), vcl::TPanelBorderStyle::bsSingle);
         EXPECT_FALSE(panel.FullRepaint());
         EXPECT_TRUE(panel.Locked());
     }},
    {"TPanel", "",
     [](THandlers& form) {
         const auto& panel = C<vcl::TPanel>(form);
         EXPECT_TRUE(panel.ShowCaption());
         EXPECT_EQ(panel.Alignment(), vcl::TAlignment::taCenter);
         EXPECT_EQ(panel.VerticalAlignment(), vcl::TVerticalAlignment::taVerticalCenter);
         EXPECT_EQ(panel.BorderStyle(), vcl::TPanelBorderStyle::bsNone);
         EXPECT_TRUE(panel.FullRepaint());
     }},
    {"TMemo",
     "BorderStyle = bsNone\nHideSelection = False\nMaxLength = 100\nCharCase = ecLowerCase\n"
     "OEMConvert = True\nTextHint = 'Notes'\nAlignment = taRightJustify\nOnChange = Handle\n",
     [](THandlers& form) {
         const auto& memo = C<vcl::TMemo>(form);
         EXPECT_EQ(memo.BorderStyle(), vcl::TEditBorderStyle::bsNone);
         EXPECT_FALSE(memo.HideSelection());
         EXPECT_EQ(memo.MaxLength(), 100);
         EXPECT_EQ(memo.CharCase(), vcl::TEditCharCase::ecLowerCase);
         EXPECT_TRUE(memo.OEMConvert());
         EXPECT_EQ(memo.TextHint(), "Notes");
         EXPECT_EQ(memo.Alignment(), vcl::TAlignment::taRightJustify);
     }},
    {"TLabel", "EllipsisPosition = epPathEllipsis\nGlowSize = 3\nAutoSize = False\n",
     [](THandlers& form) {
         const auto& label = C<vcl::TLabel>(form);
         EXPECT_EQ(label.EllipsisPosition(), vcl::TEllipsisPosition::epPathEllipsis);
         EXPECT_EQ(label.GlowSize(), 3);
     }},
    {"TRadioGroup", "ParentBackground = False\n",
     [](THandlers& form) { EXPECT_FALSE(C<vcl::TRadioGroup>(form).ParentBackground()); }},
    {"TGroupBox", "",
     [](THandlers& form) { EXPECT_TRUE(C<vcl::TGroupBox>(form).ParentBackground()); }},
    {"TListView",
     "BorderStyle = bsNone\nFullDrag = True\nItems.Data = {0100000001}\nItems.ItemData = {02}\n"
     "OnData = Handle\nOnEdited = Handle\nOnItemChecked = Handle\nOnAdvancedCustomDrawItem = Handle\n",
     [](THandlers& form) {
         const auto& list = C<vcl::TListView>(form);
         EXPECT_EQ(list.BorderStyle(), vcl::TItemViewBorderStyle::bsNone);
         // Braces hold hex, two digits a byte, so {0100000001} is five bytes, compared here byte
         // for byte, zeros included.
         EXPECT_EQ(list.Items()->Data(), std::string("\x01\x00\x00\x00\x01", 5)) << "kept byte for byte";
         EXPECT_EQ(list.Items()->NewerData(), "\x02");
         // KeptEvent finds an event by its stored name and yields an empty TNotifyEvent for one
         // that was never stored.
         EXPECT_EQ(list.KeptEvent("OnData"), Handled(form));
         EXPECT_EQ(list.KeptEvent("onedited"), Handled(form)) << "names compare without case";
         EXPECT_EQ(list.KeptEvent("OnAdvancedCustomDrawItem"), Handled(form));
         EXPECT_EQ(list.KeptEvent("OnCompare"), vcl::TNotifyEvent{}) << "not stored";
     }},
    {"TTreeView",
     "Items.NodeData = {0300}\nOnExpanding = Handle\nOnChanging = Handle\nOnCollapsed = Handle\n"
     "RightClickSelect = True\nMultiSelectStyle = [msShiftSelect]\n",
     [](THandlers& form) {
         const auto& tree = C<vcl::TTreeView>(form);
         // The two bytes {0300} are kept as they were stored, the zero byte included.
         EXPECT_EQ(tree.Items()->NewerData(), std::string("\x03\x00", 2));
         EXPECT_EQ(tree.KeptEvent("OnExpanding"), Handled(form));
         EXPECT_EQ(tree.KeptEvent("OnChanging"), Handled(form));
         EXPECT_EQ(tree.BorderStyle(), vcl::TItemViewBorderStyle::bsSingle) << "framed unless stored";
     }},
    {"TToolBar", "DrawingStyle = dsGradient\nGradientStartColor = clSkyBlue\nOnCustomDrawButton = Handle\n",
     [](THandlers& form) {
         EXPECT_EQ(C<vcl::TToolBar>(form).KeptEvent("OnCustomDrawButton"), Handled(form));
     }},
    {"TStringGrid", "OnGetEditText = Handle\nOnTopLeftChanged = Handle\n",
     [](THandlers& form) {
         EXPECT_EQ(C<vcl::TStringGrid>(form).KeptEvent("OnTopLeftChanged"), Handled(form));
     }},
    {"TComboBox", "Style = csOwnerDrawFixed\nOnDrawItem = Handle\nOnMeasureItem = Handle\n",
     [](THandlers& form) {
         EXPECT_EQ(C<vcl::TComboBox>(form).KeptEvent("OnDrawItem"), Handled(form));
     }},
    {"TDateTimePicker", "OnCloseUp = Handle\nOnDropDown = Handle\n",
     [](THandlers& form) {
         EXPECT_EQ(C<vcl::TDateTimePicker>(form).KeptEvent("OnDropDown"), Handled(form));
     }},
};

// Runs AreReadStrictlyAndHeld once for each row of OwnCases.
class OwnProperties : public ::testing::TestWithParam<OwnCase> {};

TEST_P(OwnProperties, AreReadStrictlyAndHeld) {
    const OwnCase& row = GetParam();
    const auto form = ReadOne(row.class_name, row.properties);
    row.expect(*form);
}

// gtest needs distinct test names, so the row's index is appended to its class name: the two
// TSpeedButton rows become TSpeedButton2 and TSpeedButton3.
INSTANTIATE_TEST_SUITE_P(StandardClasses, OwnProperties, ::testing::ValuesIn(OwnCases),
                         [](const auto& info) { return std::string(info.param.class_name) + std::to_string(info.index); });

// A kept event names its handler as any other: one the form does not have fails the read,
// named with the class and the property; so does a kept value of the wrong kind.
TEST(OwnProperties, AStrictReadRefusesAMissingHandlerOrAWrongValue) {
    struct Refused {
        const char* class_name;
        const char* stored;
        const char* where;
    };
    const Refused cases[] = {
        {"TListView", "OnData = Missing", "C.OnData"},
        {"TTreeView", "OnExpanding = 3", "C.OnExpanding"},
        {"TButton", "Style = bsAutoDetect", "C.Style"},  // a bit button's style, not a push button's
        {"TPanel", "VerticalAlignment = taCenter", "C.VerticalAlignment"},
        {"TListView", "Items.Data = 'text'", "C.Items.Data"},
        {"TScrollBox", "HorzScrollBar.Increment = 0", "C.HorzScrollBar.Increment"},
        {"TMemo", "MaxLength = -1", "C.MaxLength"},
    };
    // Only EReadError is caught. A read that succeeds is flagged by ADD_FAILURE, and any other
    // exception escapes and fails the test.
    for (const Refused& row : cases) {
        try {
            ReadOne(row.class_name, row.stored);
            ADD_FAILURE() << row.class_name << ": " << row.stored << " was accepted";
        } catch (const vcl::EReadError& error) {
            // The message must contain the component name and the property path, such as
            // "C.HorzScrollBar.Increment" for a nested property.
            EXPECT_NE(error.Message().find(row.where), std::string::npos) << row.stored << ": " << error.Message();
        }
    }
}

// A scroll box's and a form's bars as stored: Visible keeps a bar away however far the content
// runs; without AutoScroll, Range is the content's extent.
TEST(OwnProperties, StoredScrollBarsDecideWhatShows) {
    struct BarCase {
        const char* label;
        const char* properties;
        bool horizontal, vertical;
        int vertical_range;
    };
    // The Far button reaches Top 450 plus Height 50 = 500, and Left 400 plus Width 75 = 475, both
    // beyond the 100 by 100 box, which is why 500 is the expected vertical range when AutoScroll
    // is on.
    const BarCase cases[] = {
        {"content beyond both edges", "AutoScroll = True\n", true, true, 500},
        {"the horizontal bar stored hidden", "AutoScroll = True\nHorzScrollBar.Visible = False\n", false, true, 500},
        {"no AutoScroll, no range", "AutoScroll = False\n", false, false, 0},
        {"no AutoScroll, a stored range", "AutoScroll = False\nVertScrollBar.Range = 300\nVertScrollBar.Tracking = True\n",
         false, true, 300},
    };
    for (const BarCase& row : cases) {
        std::string properties = std::string("Width = 100\nHeight = 100\n") + row.properties +
                                 "object Far: TButton\nLeft = 400\nTop = 450\nWidth = 75\nHeight = 50\nend\n";
        const auto form = ReadOne("TScrollBox", properties);
        // Far is read as a child of the box, so it is the box's content that the bars measure.
        const auto& box = C<vcl::TScrollBox>(*form);
        EXPECT_EQ(box.HorzScrollBar().Visible, row.horizontal) << row.label;
        EXPECT_EQ(box.VertScrollBar().Visible, row.vertical) << row.label;
        EXPECT_EQ(box.VertScrollBar().Range, row.vertical_range) << row.label;
    }
}

}  // namespace

namespace {

// A stored tree in the newer format: version 3, then each node's record (its size, four image
// indexes, an 8-byte pointer, its count of children, a flag, its UTF-16 text) before its
// children's.
struct StoredNode {
    std::u16string text;
    std::vector<StoredNode> children;
    // Written twice into each record's image indexes; the other two index fields are always -1.
    int image = 0;
};

// Writes the low 32 bits, lowest byte first; the cast makes a negative value two's complement, so
// -1 becomes four 0xFF bytes.
void Put32(std::string& bytes, std::int64_t value) {
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xFF);
}

void PutNode(std::string& bytes, const StoredNode& node) {
    // The size counts the bytes after this field: 16 of indexes, 8 of pointer, 4 of child count, 1
    // flag and 1 length make 30, plus 2 a code unit. "Root" gives 38.
    Put32(bytes, 30 + 2 * static_cast<std::int64_t>(node.text.size()));
    Put32(bytes, node.image);
    Put32(bytes, node.image);
    Put32(bytes, -1);
    Put32(bytes, -1);
    bytes += std::string(8, '\0');
    Put32(bytes, static_cast<std::int64_t>(node.children.size()));
    bytes += '\x01';
    // One byte of length, counted in UTF-16 code units, so the emoji counts as two and the third
    // text of the whole tree is five units.
    bytes += static_cast<char>(node.text.size());
    // Each code unit is written low byte first.
    for (char16_t unit : node.text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    // Children follow their parent's record depth first, as many as the count written above.
    for (const StoredNode& child : node.children) PutNode(bytes, child);
}

std::string NodeData(const std::vector<StoredNode>& nodes) {
    // A version byte of 3, then the top-level count as 32 bits.
    std::string bytes(1, '\x03');
    Put32(bytes, static_cast<std::int64_t>(nodes.size()));
    for (const StoredNode& node : nodes) PutNode(bytes, node);
    return bytes;
}

// The tree's texts, a child's after its parent's and one level deeper: "A", " B", ...
std::vector<std::string> Outline(const std::vector<vcl::TTreeNode>& nodes, const std::string& indent = "") {
    std::vector<std::string> lines;
    for (const vcl::TTreeNode& node : nodes) {
        lines.push_back(indent + node.Text);
        // Recursion adds one space of indent for each level.
        for (std::string& line : Outline(node.Children, indent + " ")) lines.push_back(std::move(line));
    }
    return lines;
}

TEST(TreeNodes, TheNewerFormatDecodesWholeOrNotAtAll) {
    // Layout of whole: byte 0 is the version, bytes 1 to 4 the top count, and from byte 5 Root's
    // record, with its size at 5 to 8 and its child count at 33 to 36.
    const std::string whole = NodeData({{u"Root", {{u"Child", {}}, {u"\u0417\u0430 \U0001F600", {}}}}, {u"Last", {}}});
    StoredNode deep{u"0", {}};
    // Builds 301 levels, "0" innermost under 300 nodes named "n".
    for (int i = 0; i < 300; ++i) deep = StoredNode{u"n", {deep}};
    struct Case {
        const char* label;
        std::string bytes;
        std::vector<std::string> outline;  // empty: not decoded
    };
    const Case cases[] = {
        {"a whole tree", whole, {"Root", " Child", " \xD0\x97\xD0\xB0 \xF0\x9F\x98\x80", "Last"}},
        {"cut short", whole.substr(0, whole.size() - 3), {}},
        {"a byte left over", whole + '\0', {}},
        {"another version", "\x02" + whole.substr(1), {}},
        {"a record size its text does not fill", [&] { std::string b = whole; b[5] = 40; return b; }(), {}},
        {"a forged count of children", [&] { std::string b = whole; b[33] = '\x7F'; return b; }(), {}},
        {"half a surrogate pair", NodeData({{std::u16string(1, u'\xD83D'), {}}}), {}},
        {"nested deeper than any designer's tree", NodeData({deep}), {}},
    };
    for (const Case& row : cases) {
        const vcl::TDecodedNodes decoded = vcl::DecodeNodeData(row.bytes);
        EXPECT_EQ(decoded.Decoded, !row.outline.empty()) << row.label;
        // The outline must also be empty when decoding fails, so a rejected stream yields no
        // partial tree.
        EXPECT_EQ(Outline(decoded.Nodes), row.outline) << row.label;
    }
}

TEST(TreeNodes, TheOlderFormatDecodesOnlyWhereItsTextIsPlain) {
    // Its records: the size, four indexes, a 4-byte pointer, the count, an 8-bit text.
    auto older = [](const std::string& text) {
        std::string bytes;
        Put32(bytes, 1);
        // 25 is four 4-byte indexes, a 4-byte pointer, a 4-byte count and the 1-byte length,
        // before the 8-bit text.
        Put32(bytes, 25 + static_cast<std::int64_t>(text.size()));
        // Five zero words: the four indexes and the 4-byte pointer.
        for (int i = 0; i < 5; ++i) Put32(bytes, 0);
        Put32(bytes, 0);
        bytes += static_cast<char>(text.size());
        return bytes + text;
    };
    EXPECT_EQ(Outline(vcl::DecodeOlderNodeData(older("plain")).Nodes), std::vector<std::string>{"plain"});
    EXPECT_FALSE(vcl::DecodeOlderNodeData(older("\xC0\xC1")).Decoded) << "a code page it does not name";
    // Read through the tree view, what does not decode is kept as it is and shows nothing.
    const auto form = ReadOne("TTreeView", "Items.Data = {0100000022}\n");
    const auto& tree = C<vcl::TTreeView>(*form);
    EXPECT_TRUE(tree.Items()->Undecoded());
    EXPECT_TRUE(tree.Items()->Nodes().empty());
    EXPECT_EQ(tree.Items()->Data(), std::string("\x01\x00\x00\x00\x22", 5));
}

}  // namespace
