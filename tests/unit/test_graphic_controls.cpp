// Graphic controls in the model: how they are read, which one a press goes to, a label's
// reference and its size from the display's measure, and speed buttons in groups.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "vcl/buttons.h"
#include "vcl/exception.h"
#include "vcl/extctrls.h"
#include "vcl/form_reader.h"
#include "vcl/form_stream.h"
#include "vcl/forms.h"
#include "vcl/standard_classes.h"
#include "vcl/stdctrls.h"

namespace {

// Parses the text, writes it as a binary form and reads that into root, so each test goes through
// the parser, the binary writer and the reader together.
void Read(vcl::TComponent& root, const std::string& text) {
    const auto stream = vcl::WriteBinaryForm(vcl::ParseTextForm(text, "graphic.dfm"));
    vcl::TFormReader(stream, "TFORM", vcl::StandardClasses()).ReadRoot(root);
}

template <typename Control>
Control& Named(vcl::TComponent& root, const char* name) {
    // Throws instead of returning null, so a missing or wrongly typed component fails the test
    // with its name rather than through a null dereference.
    auto* control = dynamic_cast<Control*>(root.FindComponent(name));
    if (!control) throw std::runtime_error(std::string("no ") + name);
    return *control;
}

// Measures 6 pixels a character and 13 a line, breaking at the wrap width; '&' takes no room.
class MeasuringFactory final : public vcl::TPeerFactory {
public:
    // No native peer is made; this factory serves only MeasureText.
    std::unique_ptr<vcl::TControlPeer> CreatePeer(vcl::TWinControl&, vcl::TControlKind) override { return nullptr; }
    std::optional<vcl::TTextExtent> MeasureText(const vcl::TFont&, std::string_view text,
                                                vcl::TTextMeasure measure) const override {
        int characters = 0;
        // With AcceleratorChars set, an '&' takes no room: '&Name' counts 4 characters and
        // measures 24 by 13.
        for (char c : text) characters += (c == '&' && measure.AcceleratorChars) ? 0 : 1;
        const int width = characters * 6;
        if (!measure.WordWrap || measure.WrapWidth <= 0 || width <= measure.WrapWidth) return vcl::TTextExtent{width, 13};
        // Lines round up: 20 characters are 120 wide, which at a wrap width of 60 is 2 lines,
        // returned as 60 by 26.
        const int lines = (width + measure.WrapWidth - 1) / measure.WrapWidth;
        return vcl::TTextExtent{measure.WrapWidth, lines * 13};
    }
};

TEST(GraphicControls, AreReadWithTheirOwnProperties) {
    vcl::TForm form(nullptr, 0);
    Read(form,
         "object F: TForm\n"
         "  object Name: TLabel\n    Left = 8\n    Top = 8\n    Caption = '&Name'\n"
         "    FocusControl = Edit\n    Alignment = taRightJustify\n    Layout = tlCenter\n"
         "    Transparent = True\n    WordWrap = True\n    AutoSize = False\n  end\n"
         "  object Edit: TMemo\n    Left = 80\n  end\n"
         "  object Line: TBevel\n    Shape = bsTopLine\n    Style = bsRaised\n  end\n"
         "  object Dot: TShape\n    Shape = stCircle\n    Pen.Color = clRed\n    Pen.Width = 3\n"
         "    Brush.Color = clYellow\n    Brush.Style = bsDiagCross\n  end\n"
         "  object Bold: TSpeedButton\n    GroupIndex = 1\n    Down = True\n    Flat = True\n"
         "    Layout = blGlyphTop\n    NumGlyphs = 2\n  end\n"
         "  object Picture: TImage\n    Stretch = True\n    Proportional = True\n    Center = True\n  end\n"
         "  object Canvas: TPaintBox\n  end\n"
         "  object Field: TDBText\n    DataField = 'NAME'\n    DataSource = Source\n  end\n"
         "end\n");
    auto& label = Named<vcl::TLabel>(form, "Name");
    EXPECT_EQ(label.FocusControl(), &Named<vcl::TMemo>(form, "Edit")) << "resolved once the whole form was read";
    EXPECT_EQ(label.Alignment(), vcl::TAlignment::taRightJustify);
    EXPECT_EQ(label.Layout(), vcl::TTextLayout::tlCenter);
    EXPECT_TRUE(label.Transparent());
    EXPECT_TRUE(label.WordWrap());
    EXPECT_FALSE(label.AutoSize());
    EXPECT_EQ(Named<vcl::TBevel>(form, "Line").Shape(), vcl::TBevelShape::bsTopLine);
    const auto& shape = Named<vcl::TShape>(form, "Dot");
    EXPECT_EQ(shape.Shape(), vcl::TShapeType::stCircle);
    EXPECT_EQ(shape.Pen()->Color(), 0x0000FF);
    EXPECT_EQ(shape.Pen()->Width(), 3);
    EXPECT_EQ(shape.Brush()->Style(), vcl::TBrushStyle::bsDiagCross);
    const auto& bold = Named<vcl::TSpeedButton>(form, "Bold");
    EXPECT_TRUE(bold.Down()) << "Down stored before its group is kept";
    EXPECT_EQ(bold.NumGlyphs(), 2);
    EXPECT_TRUE(Named<vcl::TImage>(form, "Picture").Proportional());
    const auto& field = Named<vcl::TDBText>(form, "Field");
    EXPECT_EQ(field.DataSource(), "Source");
    EXPECT_EQ(field.DisplayText(), "") << "no data to show";
    // Graphic controls lie in their parent's z-order as they were read, and hold no Tab place.
    ASSERT_EQ(form.ControlCount(), 8);
    // The label was the first object read, so it is first in z-order.
    EXPECT_EQ(form.Controls(0), &label);
    // The memo Edit is the only entry expected in the Tab list among the eight controls.
    EXPECT_EQ(form.TabList().size(), 1u);
}

TEST(GraphicControls, RefuseWhatTheirClassDoesNotHave) {
    const char* const cases[] = {
        "object L: TLabel\n    TabOrder = 0\n  end\n",      // no Tab place: never focused
        "object L: TLabel\n    Layout = tlMiddle\n  end\n",
        "object B: TBevel\n    Shape = stCircle\n  end\n",  // a shape's kind, not a bevel's
        "object S: TSpeedButton\n    NumGlyphs = 5\n  end\n",
        "object L: TLabel\n    FocusControl = 'Edit'\n  end\n",  // a reference is a name, not a text
        "object L: TLabel\n    object Inner: TLabel\n    end\n  end\n",  // holds no controls
    };
    // Each case gets a new form and sits inside a form object, so the read has to fail on the
    // child's own property or nesting.
    for (const char* child : cases) {
        vcl::TForm form(nullptr, 0);
        EXPECT_THROW(Read(form, std::string("object F: TForm\n  ") + child + "end\n"), vcl::EReadError) << child;
    }
}

TEST(GraphicControls, APressGoesToTheTopmostShownAndEnabledOneThere) {
    vcl::TForm form(nullptr, 0);
    auto* below = new vcl::TShape(&form);
    below->SetParent(&form);
    below->SetBounds(0, 0, 50, 50);
    auto* above = new vcl::TBevel(&form);
    above->SetParent(&form);
    // below covers 0 to 49 on each axis and above covers 25 to 74, so they overlap from 25 to 49.
    above->SetBounds(25, 25, 50, 50);
    // Both hold (30, 30); above was added later and lies on top.
    EXPECT_EQ(form.GraphicControlAt(30, 30), above);
    EXPECT_EQ(form.GraphicControlAt(10, 10), below);
    EXPECT_EQ(form.GraphicControlAt(74, 74), above);
    EXPECT_EQ(form.GraphicControlAt(75, 75), nullptr) << "the right and bottom edges lie outside";
    above->SetEnabled(false);
    EXPECT_EQ(form.GraphicControlAt(30, 30), below);
    below->SetVisible(false);
    EXPECT_EQ(form.GraphicControlAt(30, 30), nullptr);
    below->SetVisible(true);
    // BringToFront puts below over its sibling, so with both shown and enabled it now wins.
    below->BringToFront();
    above->SetEnabled(true);
    EXPECT_EQ(form.GraphicControlAt(30, 30), below);
}

TEST(GraphicControls, ALabelLosesTheControlItLabelsWhenThatGoes) {
    vcl::TForm form(nullptr, 0);
    auto* label = new vcl::TLabel(&form);
    auto* memo = new vcl::TMemo(&form);
    label->SetFocusControl(memo);
    // Deleting the memo must clear the label's reference, or FocusControl would return a dangling
    // pointer.
    delete memo;
    EXPECT_EQ(label->FocusControl(), nullptr);
}

struct AutoSizeCase {
    const char* caption;
    vcl::TAlignment alignment;
    bool word_wrap;
    vcl::TRect expected;  // from a label at (100, 10), 60 x 20
};

TEST(GraphicControls, AnAutoSizedLabelTakesTheSizeOfItsText) {
    const AutoSizeCase cases[] = {
        {"&Name", vcl::TAlignment::taLeftJustify, false, {100, 10, 124, 23}},
        {"&Name", vcl::TAlignment::taCenter, false, {100, 10, 124, 23}},
        {"&Name", vcl::TAlignment::taRightJustify, false, {136, 10, 160, 23}},  // keeps its right edge
        {"", vcl::TAlignment::taLeftJustify, false, {100, 10, 106, 23}},        // a line high, a space wide
        {"Twenty characters...", vcl::TAlignment::taLeftJustify, true, {100, 10, 160, 36}},  // keeps its width
    };
    MeasuringFactory display;
    // display serves as the peer factory while installed is in scope, so every label here is
    // measured by MeasuringFactory.
    const vcl::TScopedPeerFactory installed(&display);
    for (const AutoSizeCase& row : cases) {
        vcl::TForm form(nullptr, 0);
        auto* label = new vcl::TLabel(&form);
        // AutoSize stays off while bounds, alignment, wrapping and caption are set, so turning it
        // on last sizes the label from the fixed 60 x 20 box.
        label->SetAutoSize(false);
        label->SetBounds(100, 10, 60, 20);
        label->SetAlignment(row.alignment);
        label->SetWordWrap(row.word_wrap);
        label->SetCaption(row.caption);
        label->SetAutoSize(true);
        // Right-justified '&Name' is 24 wide and keeps the right edge at 160, so Left becomes 136.
        // Centred text still grows from Left 100.
        EXPECT_EQ(label->BoundsRect(), row.expected) << '"' << row.caption << '"';
    }
}

TEST(GraphicControls, AnAutoSizedLabelFollowsItsCaptionAndKeepsWhatWasStoredWhenNotAutoSized) {
    MeasuringFactory display;
    const vcl::TScopedPeerFactory installed(&display);
    vcl::TForm form(nullptr, 0);
    Read(form,
         "object F: TForm\n"
         "  object Sized: TLabel\n    Left = 8\n    Width = 200\n    Height = 40\n    Caption = 'Four'\n  end\n"
         "  object Kept: TLabel\n    Width = 200\n    Height = 40\n    Caption = 'Four'\n    AutoSize = False\n  end\n"
         "end\n");
    auto& sized = Named<vcl::TLabel>(form, "Sized");
    // Sized stored a Width of 200 and a Height of 40, but 'Four' measures 24 by 13 and replaces
    // them, while Left 8 and Top 0 are kept.
    EXPECT_EQ(sized.BoundsRect(), (vcl::TRect{8, 0, 32, 13})) << "sized once loading was done";
    sized.SetCaption("Eleven char");
    // 'Eleven char' has 11 characters, and 11 x 6 = 66.
    EXPECT_EQ(sized.Width(), 66);
    EXPECT_EQ(Named<vcl::TLabel>(form, "Kept").BoundsRect(), (vcl::TRect{0, 0, 200, 40}));
}

TEST(GraphicControls, SpeedButtonsOfAGroupAreDownOneAtATime) {
    vcl::TForm form(nullptr, 0);
    auto make = [&](int group) {
        auto* button = new vcl::TSpeedButton(&form);
        button->SetParent(&form);
        button->SetGroupIndex(group);
        return button;
    };
    vcl::TSpeedButton* left = make(1);
    vcl::TSpeedButton* centre = make(1);
    vcl::TSpeedButton* other_group = make(2);
    vcl::TSpeedButton* plain = make(0);
    // other_group goes down first, so the later group-1 clicks can be shown not to reach it.
    other_group->Click();
    left->Click();
    EXPECT_TRUE(left->Down());
    centre->Click();
    EXPECT_FALSE(left->Down()) << "the group's other button came up";
    EXPECT_TRUE(centre->Down());
    EXPECT_TRUE(other_group->Down()) << "another group is not touched";
    centre->Click();
    EXPECT_TRUE(centre->Down()) << "without AllowAllUp one stays down";
    centre->SetAllowAllUp(true);
    centre->Click();
    EXPECT_FALSE(centre->Down());
    plain->SetDown(true);
    EXPECT_FALSE(plain->Down()) << "a button of no group springs back";
    // The handler lambda captures nothing, so it can reach the counter only as a static.
    static int clicks = 0;
    plain->SetOnClick({nullptr, [](vcl::TObject*, vcl::TObject*) { ++clicks; }});
    // MouseDown alone marks the button pressed; the click fires only on MouseUp(true).
    plain->MouseDown();
    EXPECT_TRUE(plain->Pressed());
    plain->MouseUp(false);
    EXPECT_EQ(clicks, 0) << "released elsewhere";
    plain->MouseDown();
    plain->MouseUp(true);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(plain->Pressed());
}

}  // namespace
