// A viewer's read of descriptions from elsewhere: stand-ins for the classes the layer lacks,
// what it noted instead of failing and where, inherited forms applied layer after layer; and the
// program's own reading, which stays strict.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "vcl/exception.h"
#include "vcl/extctrls.h"
#include "vcl/form_reader.h"
#include "vcl/form_stream.h"
#include "vcl/forms.h"
#include "vcl/lenient_reading.h"
#include "vcl/stand_in.h"
#include "vcl/standard_classes.h"
#include "vcl/stdctrls.h"

namespace {

using Kind = vcl::TLenientNote::TKind;

// Parses the text under the source name view.dfm and reads it into root as a single description
// layer, so every note names that source. {&layer, 1} is a one-element span over the local layer,
// which lives only for this call.
std::vector<vcl::TLenientNote> ReadText(vcl::TComponent& root, const std::string& text) {
    const vcl::FormObject tree = vcl::ParseTextForm(text, "view.dfm");
    const vcl::TDescriptionLayer layer{&tree, vcl::TFormSource::Text, "view.dfm"};
    return vcl::ReadLeniently(root, {&layer, 1});
}

template <typename Control>
Control* Find(const vcl::TComponent& owner, const char* name) {
    return dynamic_cast<Control*>(owner.FindComponent(name));
}

// Puts one line per note, with the kind as its integer value. It is used only as failure text, so
// a mismatch in count or order shows every note that was produced.
std::string Describe(const std::vector<vcl::TLenientNote>& notes) {
    std::string text;
    for (const vcl::TLenientNote& note : notes)
        text += std::to_string(static_cast<int>(note.Kind)) + " " + note.ClassName + " " + note.Path + " " +
                note.Property + " @" + std::to_string(note.Position) + ":" + std::to_string(note.Column) + " " +
                note.Message + "\n";
    return text;
}

// Line by line: what each note is about is on the line it names.
constexpr char NotesFixture[] =
    "object Form1: TForm\n"                // 1
    "  Floating = poScreenCenter\n"        // 2  unknown to TForm
    "  object Label1: TBadge\n"            // 3  stood in for
    "    Left = 8\n"                       // 4
    "    Top = 8\n"                        // 5
    "    Width = 40\n"                     // 6
    "    Height = 13\n"                    // 7
    "    Caption = 'Name:'\n"              // 8
    "    Font.Style = [fsBold]\n"          // 9  a stand-in takes no font
    "  end\n"                              // 10
    "  object Panel1: TPanel\n"            // 11
    "    Color = clNoSuchColour\n"         // 12 refused
    "    GradientFillMode = False\n"       // 13 unknown to TPanel
    "    BevelWidth = 3\n"                 // 14
    "  end\n"                              // 15
    "  object Query1: TQuery\n"            // 16 design-time only: left out
    "    Left = 40\n"                      // 17
    "    Top = 24\n"                       // 18
    "    object Query1Name: TStringField\n"  // 19 left out with it
    "      FieldName = 'NAME'\n"           // 20
    "    end\n"                            // 21
    "  end\n"                              // 22
    "  object Label1: TFancyEdit\n"        // 23 a name taken already: passed over
    "    Width = 10\n"                     // 24
    "  end\n"                              // 25
    "end\n";

// Holds both places of each note, line and column for the text reading and a byte offset for the
// binary one. That way a single table checks both readings of the same fixture.
struct ExpectedNote {
    Kind kind;
    const char* class_name;
    const char* path;
    const char* property;
    std::size_t line;
    std::size_t column;
    std::size_t offset;  // the same place in the binary stream: the object's first byte, the property's name
};

// Notes are compared by index, so this order is the reading order, depth first. The duplicate
// Label1 gives two notes at the same place: first that it was stood in for, then the Problem of
// the name clash. Query1Name gets its own LeftOut note although its owner is left out too.
constexpr ExpectedNote NotesOfTheFixture[] = {
    {Kind::UnknownProperty, "TForm", "Form1", "Floating", 2, 3, 16},
    {Kind::StoodIn, "TBadge", "Form1.Label1", "", 3, 3, 42},
    {Kind::UnknownProperty, "TBadge", "Form1.Label1", "Font.Style", 9, 5, 101},
    {Kind::RefusedValue, "TPanel", "Form1.Panel1", "Color", 12, 5, 137},
    {Kind::UnknownProperty, "TPanel", "Form1.Panel1", "GradientFillMode", 13, 5, 159},
    {Kind::LeftOut, "TQuery", "Form1.Query1", "", 16, 3, 192},
    {Kind::LeftOut, "TStringField", "Form1.Query1.Query1Name", "", 19, 5, 220},
    {Kind::StoodIn, "TFancyEdit", "Form1.Label1", "", 23, 3, 263},
    {Kind::Problem, "TFancyEdit", "Form1.Label1", "", 23, 3, 263},
};

// The size is checked with ASSERT so that a short vector stops the check before it is indexed past
// its end. Text sources are placed by line and column. Binary sources put the byte offset in
// Position and leave Column at zero.
void ExpectNotes(const std::vector<vcl::TLenientNote>& notes, vcl::TFormSource kind, const std::string& source) {
    ASSERT_EQ(notes.size(), std::size(NotesOfTheFixture)) << Describe(notes);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const ExpectedNote& expected = NotesOfTheFixture[i];
        const vcl::TLenientNote& note = notes[i];
        // Labels every failing expectation below with the note's index and path, since the loop
        // would otherwise report bare values.
        SCOPED_TRACE("note " + std::to_string(i) + ": " + expected.path + " " + expected.property);
        EXPECT_EQ(note.Kind, expected.kind);
        EXPECT_EQ(note.ClassName, expected.class_name);
        EXPECT_EQ(note.Path, expected.path);
        EXPECT_EQ(note.Property, expected.property);
        EXPECT_EQ(note.Source, source);
        EXPECT_EQ(note.SourceKind, kind);
        if (kind == vcl::TFormSource::Text) {
            EXPECT_EQ(note.Position, expected.line);
            EXPECT_EQ(note.Column, expected.column);
        } else {
            EXPECT_EQ(note.Position, expected.offset);
            EXPECT_EQ(note.Column, 0u);
        }
    }
}

// Reads the fixture as text and checks all nine notes in order. Indices follow the table: notes[3]
// is Panel1's refused Color, notes[4] is GradientFillMode and notes[8] is the clashing second
// Label1. The unknown property's note still carries the value it could not set, here False.
TEST(LenientReading, NotesWhatItStoodInForLeftOutAndPassedOverWithTheirPlaces) {
    vcl::TForm form(nullptr, 0);
    const std::vector<vcl::TLenientNote> notes = ReadText(form, NotesFixture);
    ExpectNotes(notes, vcl::TFormSource::Text, "view.dfm");
    EXPECT_EQ(notes[3].Message, "Error reading Form1.Panel1.Color of class TPanel: Invalid property value");
    EXPECT_EQ(notes[8].Message, "Error reading Form1.Label1: A component named Label1 already exists");
    EXPECT_EQ(notes[4].Value.Type, vcl::TValueType::vaFalse) << "an unknown property's value is kept";

    auto* label = Find<vcl::TStandIn>(form, "Label1");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->StoredClassName(), "TBadge");
    EXPECT_EQ(label->StoredCaption(), "Name:");
    // The bounds come from the stored Left 8, Top 8, Width 40 and Height 13, giving right 8 + 40 =
    // 48 and bottom 8 + 13 = 21.
    EXPECT_EQ(label->BoundsRect(), (vcl::TRect{8, 8, 48, 21}));
    EXPECT_EQ(label->Parent(), &form);
    auto* panel = Find<vcl::TPanel>(form, "Panel1");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Color(), vcl::clBtnFace) << "a refused colour leaves the default";
    EXPECT_EQ(panel->BevelWidth(), 3) << "what follows a refused value is read";
    EXPECT_EQ(form.FindComponent("Query1"), nullptr);
    EXPECT_EQ(form.FindComponent("Query1Name"), nullptr);
    EXPECT_EQ(form.ComponentCount(), 2);
    EXPECT_EQ(form.ComponentState(), 0);
    EXPECT_EQ(label->ComponentState(), 0);
}

// Round-trips the fixture through the binary writer and reader, so the same objects and properties
// are read again but placed by byte offset.
TEST(LenientReading, ABinaryDescriptionIsPlacedByOffset) {
    const std::vector<std::uint8_t> stream = vcl::WriteBinaryForm(vcl::ParseTextForm(NotesFixture, "view.dfm"));
    const vcl::FormObject tree = vcl::ReadBinaryForm(stream, "view.bin");
    const vcl::TDescriptionLayer layer{&tree, vcl::TFormSource::Binary, "view.bin"};
    vcl::TForm form(nullptr, 0);
    // After the notes, the stream is checked at offset 16, where the table puts Floating. "TPF0"
    // takes 4 bytes, and "TForm" and "Form1" take 1 + 5 bytes each, giving 4 + 6 + 6 = 16. Bytes
    // 16 to 24 are the length byte 8 followed by the eight letters.
    ExpectNotes(vcl::ReadLeniently(form, {&layer, 1}), vcl::TFormSource::Binary, "view.bin");
    // The root's header is "TPF0" and its class and name as short strings: the first
    // property's name, a short string too, stands right after it.
    EXPECT_EQ(std::string(stream.begin() + 16, stream.begin() + 25), "\x08" "Floating");
}

// A stand-in inside a stand-in of 200 x 100 (or a panel of that size, whose bevel takes one
// pixel each side), on a form of 400 x 300.
TEST(LenientReading, AStandInIsPlacedByItsBoundsAndAlignInsideItsParent) {
    // The parent Box is 200 x 100, and each expected rectangle is in its coordinates. alBottom
    // gives top 100 - 20 = 80, and alRight gives left 200 - 70 = 130. A TPanel's one-pixel bevel
    // shrinks alClient to {1, 1, 199, 99}. The last case adds Left INT_MAX and Width INT_MAX,
    // which stops at INT_MAX, while INT_MIN + INT_MAX gives exactly -1.
    const struct {
        const char* parent_class;
        const char* stored;  // the inner object's properties
        vcl::TRect expected;
    } cases[] = {
        {"TFancyBox", "Left = 5\nTop = 6\nWidth = 70\nHeight = 20\n", {5, 6, 75, 26}},
        {"TFancyBox", "Left = 5\nTop = 6\nWidth = 70\nHeight = 20\nAlign = alTop\n", {0, 0, 200, 20}},
        {"TFancyBox", "Left = 5\nTop = 6\nWidth = 70\nHeight = 20\nAlign = alBottom\n", {0, 80, 200, 100}},
        {"TFancyBox", "Left = 5\nTop = 6\nWidth = 70\nHeight = 20\nAlign = alLeft\n", {0, 0, 70, 100}},
        {"TFancyBox", "Left = 5\nTop = 6\nWidth = 70\nHeight = 20\nAlign = alRight\n", {130, 0, 200, 100}},
        {"TFancyBox", "Left = 5\nTop = 6\nWidth = 70\nHeight = 20\nAlign = alClient\n", {0, 0, 200, 100}},
        // A page of a page control stores no bounds: its parent gives them, inside the frame
        // and below the tabs.
        {"TPageControl", "Caption = 'Page'\n", {4, 24, 196, 96}},
        {"TPanel", "Left = 5\nTop = 6\nWidth = 70\nHeight = 20\nAlign = alClient\n", {1, 1, 199, 99}},
        {"TPanel", "Width = 70\nHeight = 20\nAlign = alTop\n", {1, 1, 199, 21}},
        {"TPanel", "Left = 5\nTop = 6\nWidth = 70\nHeight = 20\n", {5, 6, 75, 26}},
        // Stored bounds far out add up in 64 bits and stop at the ends of int.
        {"TFancyBox", "Left = 2147483647\nTop = -2147483648\nWidth = 2147483647\nHeight = 2147483647\n",
         {INT_MAX, INT_MIN, INT_MAX, -1}},
    };
    for (const auto& c : cases) {
        std::string inner;
        // Indents each stored line by six spaces so that it nests under Inner. Every stored string
        // must end in '\n', so each find locates a line end and the view always shrinks.
        for (std::string_view rest = c.stored; !rest.empty();) {
            const std::size_t end = rest.find('\n') + 1;
            inner += "      " + std::string(rest.substr(0, end));
            rest.remove_prefix(end);
        }
        // Builds a 400 x 300 form holding Box at 10, 20 with size 200 x 100. Inside it sits Inner,
        // of the unknown class TThing, which is stood in for either because it stores bounds or,
        // under TPageControl, because it is a page.
        const std::string text = std::string("object Form1: TForm\n  Width = 400\n  Height = 300\n") +
                                 "  object Box: " + c.parent_class +
                                 "\n    Left = 10\n    Top = 20\n    Width = 200\n    Height = 100\n"
                                 "    object Inner: TThing\n" + inner + "    end\n  end\nend\n";
        vcl::TForm form(nullptr, 0);
        const std::vector<vcl::TLenientNote> notes = ReadText(form, text);
        auto* box = dynamic_cast<vcl::TWinControl*>(form.FindComponent("Box"));
        auto* stand_in = Find<vcl::TStandIn>(form, "Inner");
        // An ASSERT here ends the whole test at the first case that lacks either control. The
        // message carries the case and all the notes.
        ASSERT_TRUE(box && stand_in) << c.parent_class << " " << c.stored << Describe(notes);
        // 10 + 200 = 210 and 20 + 100 = 120: the parent's own stored bounds are kept whatever it
        // holds.
        EXPECT_EQ(box->BoundsRect(), (vcl::TRect{10, 20, 210, 120})) << c.parent_class;
        EXPECT_EQ(stand_in->Parent(), box);
        EXPECT_EQ(stand_in->BoundsRect(), c.expected) << c.parent_class << " " << c.stored;
    }
}

TEST(LenientReading, AStandInTakesItsPlaceInTheTabOrderAndItsVisibility) {
    vcl::TForm form(nullptr, 0);
    // The notes are not needed here, so the returned vector is dropped.
    ReadText(form,
             "object Form1: TForm\n"
             "  object Edit1: TFancyEdit\n    Width = 10\n    TabOrder = 1\n    Text = 'typed'\n  end\n"
             "  object Button1: TButton\n    TabOrder = 0\n  end\n"
             "  object Hidden: TFancyCheckBox\n    Width = 10\n    Visible = False\n    TabStop = True\n  end\n"
             "end\n");
    auto* edit = Find<vcl::TStandIn>(form, "Edit1");
    auto* hidden = Find<vcl::TStandIn>(form, "Hidden");
    ASSERT_TRUE(edit && hidden);
    EXPECT_EQ(edit->TabOrder(), 1);
    EXPECT_EQ(Find<vcl::TButton>(form, "Button1")->TabOrder(), 0);
    EXPECT_EQ(edit->StoredCaption(), "typed") << "without a Caption, its Text";
    EXPECT_FALSE(hidden->Visible());
    EXPECT_TRUE(hidden->TabStop());
}

// A component of a class the layer lacks is a control (a stand-in) when it stores its bounds,
// or is a page; else it is left out with what it holds, however deep it is nested.
TEST(LenientReading, WhatIsNoControlIsLeftOutAtAnyDepth) {
    vcl::TForm form(nullptr, 0);
    const std::vector<vcl::TLenientNote> notes = ReadText(form,
        "object Form1: TForm\n"
        "  object Grid: TFancyGrid\n    Left = 8\n    Top = 8\n    Width = 300\n    Height = 200\n"
        "    object GridView: TFancyGridTableView\n"
        "      object GridViewName: TFancyGridColumn\n        Caption = 'Name'\n        Width = 120\n      end\n"
        "    end\n"
        "    object GridLevel: TFancyGridLevel\n      GridView = GridView\n"
        "      object GridLevelDetail: TFancyGridLevel\n      end\n"
        "    end\n"
        // Its ancestor missing, an inherited view stores what changed only; still no control.
        "    inherited OldView: TFancyGridTableView\n      OptionsView.Header = False\n"
        "      inherited OldViewColumn: TFancyGridColumn\n        Width = 200\n      end\n"
        "    end\n"
        "  end\n"
        "  object Chart: TFancyChart\n    Left = 8\n    Top = 220\n    Width = 300\n    Height = 100\n"
        "    object Series1: TFancyBarSeries\n      Marks.Visible = False\n    end\n"
        "  end\n"
        "  object Dock: TFancyDock\n    Left = 0\n    Top = 0\n    Width = 400\n    Height = 26\n"
        "    object ToolBar: TFancyToolbar\n      Left = 0\n      Top = 0\n"
        "      object OpenItem: TFancyItem\n        Caption = 'Open'\n      end\n"
        "    end\n"
        "  end\n"
        "  object Pages: TFancyPageControl\n    Left = 320\n    Top = 8\n    Width = 200\n    Height = 150\n"
        "    object Page1: TFancyTabSheet\n      Caption = 'One'\n"
        "      object Edit1: TFancyEdit\n        Left = 8\n        Top = 8\n        Width = 100\n      end\n"
        "    end\n"
        "  end\n"
        "  object Images: TImageList\n    Height = 24\n    Width = 24\n    Left = 368\n    Top = 184\n  end\n"
        "  object FancyImages: TFancyImageList\n    Width = 32\n    Left = 400\n  end\n"
        "end\n");
    // Keeps only StoodIn and LeftOut notes, as "stood in" or "left out" plus the path. Any Problem
    // or property notes are ignored here.
    std::vector<std::string> seen;
    for (const vcl::TLenientNote& note : notes)
        if (note.Kind == Kind::StoodIn || note.Kind == Kind::LeftOut)
            seen.push_back((note.Kind == Kind::StoodIn ? "stood in " : "left out ") + note.Path);
    // Reading order is depth first, each owner before its children. Once an object is left out,
    // every object nested in it is noted as left out as well, as with GridView and its column.
    const std::vector<std::string> expected = {
        "stood in Form1.Grid",
        "left out Form1.Grid.GridView",
        "left out Form1.Grid.GridView.GridViewName",
        "left out Form1.Grid.GridLevel",
        "left out Form1.Grid.GridLevel.GridLevelDetail",
        "left out Form1.Grid.OldView",
        "left out Form1.Grid.OldView.OldViewColumn",
        "stood in Form1.Chart",
        "left out Form1.Chart.Series1",
        "stood in Form1.Dock",
        "stood in Form1.Dock.ToolBar",
        "left out Form1.Dock.ToolBar.OpenItem",
        "stood in Form1.Pages",
        "stood in Form1.Pages.Page1",
        "stood in Form1.Pages.Page1.Edit1",
        "left out Form1.Images",
        "left out Form1.FancyImages",
    };
    // On failure, the message prints every note, not only the filtered list.
    EXPECT_EQ(seen, expected) << Describe(notes);
    auto* pages = Find<vcl::TStandIn>(form, "Pages");
    auto* page = Find<vcl::TStandIn>(form, "Page1");
    ASSERT_TRUE(pages && page);
    EXPECT_EQ(page->Align(), vcl::TAlign::alClient) << "a page fills its parent";
    EXPECT_EQ(page->BoundsRect(), (vcl::TRect{0, 0, 200, 150}));
    auto* grid = Find<vcl::TStandIn>(form, "Grid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->ControlCount(), 0) << "nothing fills the grid";
    // Seven components remain, all owned by the form even when nested: Grid, Chart, Dock, ToolBar,
    // Pages, Page1 and Edit1.
    EXPECT_EQ(form.ComponentCount(), 7);
}

// This is the ancestor layer. It has a panel holding a stood-in label, and an inline Frame1 of an
// unknown class that holds a real TButton.
constexpr char AncestorText[] =
    "object Base: TForm\n"
    "  Caption = 'Base'\n"
    "  object Panel1: TPanel\n"
    "    Left = 1\n"
    "    object Label1: TBadge\n      Width = 30\n      Caption = 'old'\n    end\n"
    "  end\n"
    "  inline Frame1: TSomeFrame\n    Width = 100\n"
    "    object Button1: TButton\n    end\n"
    "  end\n"
    "end\n";

// This is the descendant layer. Its inherited entries change the ancestor's components of the same
// name, while Label2 is a new object added to Panel1.
constexpr char DescendantText[] =
    "inherited Child: TChild\n"
    "  Caption = 'Child'\n"
    "  inherited Panel1: TPanel\n"
    "    inherited Label1: TBadge\n      Caption = 'new'\n    end\n"
    "    object Label2: TBadge\n      Width = 30\n    end\n"
    "  end\n"
    "  inherited Frame1: TSomeFrame\n"
    "    inherited Button1: TButton\n      Caption = 'Go'\n    end\n"
    "  end\n"
    "end\n";

// To whoever asks of its class, a stand-in is the windowed control it is; what a reader finds
// on it is only what it takes of the stored object, since the rest (a colour, a font, whether
// it is enabled) is the missing class's.
TEST(LenientReading, AStandInIsAWindowedControlThatPublishesOnlyWhatItTakes) {
    const vcl::TStandIn stand_in(nullptr, "TLabel");
    for (const vcl::TClassInfo* ancestor :
         {&vcl::TWinControl::ClassInfo, &vcl::TControl::ClassInfo, &vcl::TComponent::ClassInfo})
        EXPECT_TRUE(stand_in.InheritsFrom(*ancestor)) << ancestor->Name;
    EXPECT_FALSE(stand_in.InheritsFrom(vcl::TPanel::ClassInfo));
    const struct {
        const char* name;
        bool published;
    } properties[] = {
        {"Left", true},  {"height", true},        {"Align", true},   {"Visible", true},
        {"Caption", true}, {"Text", true},        {"TabOrder", true}, {"TabStop", true},
        {"Color", false}, {"ParentColor", false}, {"Font", false},   {"ParentFont", false},
        {"Enabled", false},
    };
    for (const auto& property : properties)
        EXPECT_EQ(stand_in.ClassType().FindProperty(property.name) != nullptr, property.published) << property.name;
}

// Layers are applied in array order, ancestor first. The root takes its name and caption from the
// last layer, while the ancestor's Panel1 Left = 1 survives because the descendant does not
// restate it.
TEST(LenientReading, AnInheritedFormIsAppliedOverItsAncestor) {
    const vcl::FormObject ancestor = vcl::ParseTextForm(AncestorText, "base.dfm");
    const vcl::FormObject descendant = vcl::ParseTextForm(DescendantText, "child.dfm");
    const vcl::TDescriptionLayer layers[] = {{&ancestor, vcl::TFormSource::Text, "base.dfm"},
                                             {&descendant, vcl::TFormSource::Text, "child.dfm"}};
    vcl::TForm form(nullptr, 0);
    // None of the inherited entries may give a Problem note, since each one finds its ancestor
    // object.
    const std::vector<vcl::TLenientNote> notes = vcl::ReadLeniently(form, layers);
    for (const vcl::TLenientNote& note : notes)
        EXPECT_NE(note.Kind, Kind::Problem) << Describe(notes);
    EXPECT_EQ(form.Name(), "Child");
    EXPECT_EQ(form.Caption(), "Child");
    auto* panel = Find<vcl::TPanel>(form, "Panel1");
    auto* label = Find<vcl::TStandIn>(form, "Label1");
    ASSERT_TRUE(panel && label);
    EXPECT_EQ(panel->Left(), 1) << "the ancestor's value stays";
    EXPECT_EQ(label->Caption(), "new");
    EXPECT_EQ(label->Parent(), panel);
    EXPECT_EQ(Find<vcl::TStandIn>(form, "Label2")->Parent(), panel);
    // A frame placed on the form owns what it holds, as the platform reads it.
    auto* frame = Find<vcl::TStandIn>(form, "Frame1");
    ASSERT_NE(frame, nullptr);
    auto* button = Find<vcl::TButton>(*frame, "Button1");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Caption(), "Go");
    EXPECT_EQ(form.FindComponent("Button1"), nullptr);
    // The form owns four components: Panel1, Label1, Label2 and Frame1. Button1 belongs to the
    // frame and is not counted.
    EXPECT_EQ(form.ComponentCount(), 4);
}

// Without the ancestor layer, each inherited entry gives a Problem note, yet it is still read as a
// new object. Label1 therefore still gets its caption and Panel1 as its parent.
TEST(LenientReading, AnInheritedFormWithoutItsAncestorIsReadAsNew) {
    vcl::TForm form(nullptr, 0);
    const std::vector<vcl::TLenientNote> notes = ReadText(form, DescendantText);
    std::vector<std::string> missing;
    for (const vcl::TLenientNote& note : notes)
        if (note.Kind == Kind::Problem) missing.push_back(note.Path + ": " + note.Message);
    // In every message the path is repeated after "Error reading". The nested Label1 is reported
    // under Child.Panel1.
    const std::vector<std::string> expected = {
        "Child.Panel1: Error reading Child.Panel1: Ancestor for 'Panel1' not found",
        "Child.Panel1.Label1: Error reading Child.Panel1.Label1: Ancestor for 'Label1' not found",
        "Child.Frame1: Error reading Child.Frame1: Ancestor for 'Frame1' not found",
    };
    EXPECT_EQ(missing, expected) << Describe(notes);
    auto* label = Find<vcl::TStandIn>(form, "Label1");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Caption(), "new");
    EXPECT_EQ(label->Parent(), Find<vcl::TPanel>(form, "Panel1"));
    // Frame1 stores no bounds here (its ancestor does): as an object at the top level it is
    // taken for a design-time component, and left out with its button.
    EXPECT_EQ(form.FindComponent("Frame1"), nullptr);
}

// Nothing lenient reaches the program's own reading: every problem is still fatal.
TEST(LenientReading, TheProgramsReadingStaysStrict) {
    const struct {
        const char* body;
        const char* message;
    } cases[] = {
        {"  Captoin = 'x'\n", "view.dfm:2:3: Error reading F.Captoin of class TForm: Property does not exist"},
        {"  Color = clNoSuchColour\n", "view.dfm:2:3: Error reading F.Color of class TForm: Invalid property value"},
        {"  object L: TBadge\n    Width = 9\n  end\n", "view.dfm:2:3: Error reading F.L: Class TBadge not found"},
        {"  object Q: TQuery\n  end\n", "view.dfm:2:3: Error reading F.Q: Class TQuery not found"},
        {"  inherited P: TPanel\n  end\n", "view.dfm:2:3: Error reading F.P: Ancestor for 'P' not found"},
    };
    for (const auto& c : cases) {
        const vcl::FormObject tree = vcl::ParseTextForm(std::string("object F: TForm\n") + c.body + "end\n", "view.dfm");
        vcl::TForm form(nullptr, 0);
        try {
            // This is the strict reader with the standard classes only. Any unknown property,
            // refused value, unknown class or missing ancestor throws a vcl::Exception instead of
            // leaving a note.
            vcl::TFormReader(tree, vcl::TFormSource::Text, "view.dfm", vcl::StandardClasses()).ReadRoot(form);
            // This is reached only when ReadRoot returns, which the test counts as a failure.
            ADD_FAILURE() << "read without error: " << c.body;
        } catch (const vcl::Exception& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
        // Even when the error comes from a child object, the form is left holding no components
        // after the throw.
        EXPECT_EQ(form.ComponentCount(), 0) << c.body;
    }
}

}  // namespace
