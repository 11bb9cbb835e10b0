// What every control stores: anchors through a resize of the parent, size constraints, the
// tooltip and whether it shows, and the values kept as they are; the platform's colour and
// charset names.
#include <gtest/gtest.h>

#include <string>

#include "vcl/exception.h"
#include "vcl/extctrls.h"
#include "vcl/form_reader.h"
#include "vcl/form_stream.h"
#include "vcl/forms.h"
#include "vcl/standard_classes.h"
#include "vcl/stdctrls.h"

namespace {

// The text is parsed and written out as a binary stream before reading, with "TFORM" as the name
// the reader gives the source.
void Read(vcl::TComponent& root, const std::string& text) {
    const auto stream = vcl::WriteBinaryForm(vcl::ParseTextForm(text, "properties.dfm"));
    vcl::TFormReader(stream, "TFORM", vcl::StandardClasses()).ReadRoot(root);
}

struct AnchorCase {
    const char* anchors;
    const char* design_size;  // the panel's stored DesignSize, "" for none
    vcl::TRect expected;      // a button at (20, 10) 40 x 20, after the panel grew from 200 x 100 to 300 x 160
};

TEST(ControlProperties, AnchoredEdgesKeepTheirDistanceAsTheParentIsResized) {
    // Worked through: the button's right edge is 60, 140 short of the panel's right, and its
    // bottom is 30, 70 short of the panel's bottom. Growing by 100 x 60, an anchored right keeps
    // 140, giving right 160, and an anchored bottom keeps 70, giving bottom 90. With "[]" both
    // axes keep their share: the vertical centre 20 of 100 becomes 32 of 160, so top 22.
    const AnchorCase cases[] = {
        {"[akLeft, akTop]", "", {20, 10, 60, 30}},
        {"[akTop, akRight]", "", {120, 10, 160, 30}},
        {"[akLeft, akTop, akRight, akBottom]", "", {20, 10, 160, 90}},
        {"[akRight, akBottom]", "", {120, 70, 160, 90}},
        {"[akTop]", "", {40, 10, 80, 30}},  // the centre keeps its share: 40 of 200 is 60 of 300
        {"[]", "", {40, 22, 80, 42}},
        // Measured from the designer's size, not from the size the panel had when read.
        {"[akTop, akRight]", "(\n      150\n      100)", {170, 10, 210, 30}},
    };
    for (const AnchorCase& row : cases) {
        vcl::TForm form(nullptr, 0);
        std::string text = "object F: TForm\n  object P: TPanel\n    BevelOuter = bvNone\n    Width = 200\n    Height = 100\n";
        // Only rows with a DesignSize write the property; an empty string leaves the panel without
        // one.
        if (*row.design_size) text += std::string("    DesignSize = ") + row.design_size + "\n";
        text += std::string("    object B: TButton\n      Left = 20\n      Top = 10\n      Width = 40\n      Height = 20\n") +
                "      Anchors = " + row.anchors + "\n    end\n  end\nend\n";
        Read(form, text);
        auto& panel = *dynamic_cast<vcl::TPanel*>(form.FindComponent("P"));
        auto& button = *dynamic_cast<vcl::TButton*>(form.FindComponent("B"));
        // Resizing the panel is what moves the button. Setting it back to 200 x 100 must return
        // the button to where its anchors put it at that size.
        panel.SetBounds(0, 0, 300, 160);
        EXPECT_EQ(button.BoundsRect(), row.expected) << row.anchors << ' ' << row.design_size;
        panel.SetBounds(0, 0, 200, 100);
        // A stored DesignSize 150 wide puts the right edge 90 short of the right rather than 140.
        // At 300 the right edge is then 210, and at 200 it is 110, so left 70 instead of the
        // stored 20.
        const vcl::TRect back = *row.design_size ? vcl::TRect{70, 10, 110, 30} : vcl::TRect{20, 10, 60, 30};
        EXPECT_EQ(button.BoundsRect(), back) << "back at the stored size: " << row.anchors;
    }
}

TEST(ControlProperties, AnchorsMeasureFromWhereCodeLastPlacedTheControl) {
    vcl::TForm form(nullptr, 0);
    auto* panel = new vcl::TPanel(&form);
    panel->SetParent(&form);
    panel->SetBevelOuter(vcl::TPanelBevel::bvNone);
    panel->SetBounds(0, 0, 200, 100);
    auto* button = new vcl::TButton(&form);
    button->SetParent(panel);
    button->SetAnchors((1u << vcl::akRight) | (1u << vcl::akBottom));
    panel->SetWidth(250);
    // SetLeft in the 250-wide panel resets the distance the right anchor keeps. Shrinking the
    // panel back by 50 then moves the left edge to 5 - 50 = -45.
    button->SetLeft(5);  // placed anew in the wider panel
    panel->SetWidth(200);
    EXPECT_EQ(button->Left(), -45);
}

TEST(ControlProperties, ConstraintsHoldEverySize) {
    vcl::TForm form(nullptr, 0);
    Read(form,
         "object F: TForm\n  object P: TPanel\n    Width = 500\n    Height = 5\n"
         "    Constraints.MinHeight = 30\n    Constraints.MaxWidth = 300\n  end\nend\n");
    auto& panel = *dynamic_cast<vcl::TPanel*>(form.FindComponent("P"));
    // The stored 500 x 5 is clamped while reading, to MaxWidth 300 and MinHeight 30.
    EXPECT_EQ(panel.Width(), 300);
    EXPECT_EQ(panel.Height(), 30);
    panel.SetAlign(vcl::TAlign::alClient);
    // alClient asks for the whole 800 x 10 form, yet the constraints still decide the panel's
    // size.
    form.SetBounds(0, 0, 800, 10);
    EXPECT_EQ(panel.Width(), 300) << "aligned, still held";
    EXPECT_EQ(panel.Height(), 30);
    // A maximum of 0 lets go of the limit, and the aligned panel widens without any further
    // resize.
    panel.Constraints()->SetMaxWidth(0);
    EXPECT_GT(panel.Width(), 300) << "a constraint let go of takes effect at once";
    vcl::TForm refused(nullptr, 0);
    // A negative minimum is refused during the read, as a read error.
    EXPECT_THROW(Read(refused, "object F: TForm\n  Constraints.MinWidth = -1\nend\n"), vcl::EReadError);
}

TEST(ControlProperties, ATooltipShowsWhereShowHintHoldsFollowingTheParent) {
    vcl::TForm form(nullptr, 0);
    Read(form,
         "object F: TForm\n"
         "  object Quiet: TButton\n    Hint = 'Saves|Saves the file under its name'\n  end\n"
         "  object Own: TButton\n    Hint = 'Own'\n    ShowHint = True\n  end\n"
         "  object P: TPanel\n    ShowHint = True\n"
         "    object Inner: TLabel\n      Hint = 'Inner'\n    end\n  end\n"
         "end\n");
    // Quiet's hint has a short and a long part, Own stores ShowHint itself, and Inner stores none
    // and follows its panel.
    auto* quiet = dynamic_cast<vcl::TControl*>(form.FindComponent("Quiet"));
    auto* own = dynamic_cast<vcl::TControl*>(form.FindComponent("Own"));
    auto* inner = dynamic_cast<vcl::TControl*>(form.FindComponent("Inner"));
    EXPECT_EQ(quiet->ShownHint(), "") << "a form shows no hints unless it says so";
    EXPECT_EQ(own->ShownHint(), "Own");
    EXPECT_FALSE(own->ParentShowHint()) << "a stored ShowHint is the control's own";
    EXPECT_EQ(inner->ShownHint(), "Inner") << "from its panel";
    // Turning the form's ShowHint on reaches Quiet, which follows its parent.
    form.SetShowHint(true);
    EXPECT_EQ(quiet->ShownHint(), "Saves") << "the short part, before '|'";
    // Own's ShowHint is its own, so false hides its hint although the form now shows hints.
    own->SetShowHint(false);
    EXPECT_EQ(own->ShownHint(), "");
}

// Properties with no effect here must still be accepted and kept; the charset, colour and cursor
// names come back as the numbers asserted below.
TEST(ControlProperties, WhatChangesNothingHereIsReadAndKept) {
    vcl::TForm form(nullptr, 0);
    Read(form,
         "object F: TForm\n"
         "  BorderStyle = bsDialog\n  BorderIcons = [biSystemMenu]\n  Position = poScreenCenter\n"
         "  FormStyle = fsStayOnTop\n  KeyPreview = True\n  Scaled = False\n  Ctl3D = False\n"
         "  Font.Charset = TURKISH_CHARSET\n  Font.Pitch = fpFixed\n  Color = clMoneyGreen\n"
         "  object B: TButton\n    ModalResult = mrOk\n    Default = True\n    Cancel = True\n"
         "    HelpContext = 7\n    DragMode = dmAutomatic\n    ParentBiDiMode = False\n"
         "    ExplicitWidth = 75\n    Cursor = crHandPoint\n    PopupMenu = Menu1\n"
         "    Font.Color = clMenuHighlight\n  end\n"
         "  object P: TPanel\n    ParentBackground = False\n    ParentCtl3D = False\n  end\n"
         "end\n");
    // WindowStyle holds the form's border style, icons, position and key preview as they were
    // read.
    EXPECT_EQ(form.WindowStyle().BorderStyle, vcl::TFormBorderStyle::bsDialog);
    EXPECT_EQ(form.WindowStyle().BorderIcons, 1u << vcl::biSystemMenu);
    EXPECT_EQ(form.WindowStyle().Position, vcl::TPosition::poScreenCenter);
    EXPECT_TRUE(form.WindowStyle().KeyPreview);
    EXPECT_EQ(form.Font()->Charset(), 162);
    EXPECT_EQ(form.Color(), 0xC0DCC0);
    auto& button = *dynamic_cast<vcl::TButton*>(form.FindComponent("B"));
    EXPECT_EQ(button.ModalResult(), 1);
    EXPECT_TRUE(button.Default() && button.Cancel());
    EXPECT_EQ(button.Kept().HelpContext, 7);
    EXPECT_EQ(button.Cursor(), -21);
    EXPECT_EQ(button.PopupMenu(), nullptr) << "Menu1 names no component of the form";
    EXPECT_EQ(button.Font()->Color(), vcl::clMenuHighlight);
    EXPECT_FALSE(dynamic_cast<vcl::TPanel*>(form.FindComponent("P"))->ParentBackground());
}

}  // namespace
