// Stored values through the real reader and the real control classes: each property takes
// exactly what its own type can hold, and no 32-bit coordinate or font height, however
// extreme, makes the model misbehave (the asan preset aborts on any signed overflow).
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "vcl/exception.h"
#include "vcl/form_reader.h"
#include "vcl/form_stream.h"
#include "vcl/forms.h"
#include "vcl/standard_classes.h"
#include "vcl/extctrls.h"
#include "vcl/stdctrls.h"

namespace {

void Read(vcl::TComponent& root, const std::string& text) {
    const auto stream = vcl::WriteBinaryForm(vcl::ParseTextForm(text, "values.dfm"));
    vcl::TFormReader(stream, "TFORM", vcl::StandardClasses()).ReadRoot(root);
}

struct StoredValue {
    const char* property;  // of a TMemo named M inside the form
    const char* value;
    bool fits;
};

// One row per boundary: the extremes each type holds, and the first values past them.
TEST(StoredValues, EachPropertyTakesWhatItsOwnTypeHolds) {
    const StoredValue cases[] = {
        // coordinates and sizes: any 32-bit value
        {"Left", "2147483647", true},
        {"Left", "-2147483648", true},
        {"Left", "2147483648", false},
        {"Width", "-2147483648", true},
        {"Height", "-2147483649", false},
        // a byte-sized charset
        {"Font.Charset", "0", true},
        {"Font.Charset", "255", true},
        {"Font.Charset", "256", false},
        {"Font.Charset", "300", false},
        {"Font.Charset", "-1", false},
        {"Font.Charset", "OEM_CHARSET", true},
        // font heights and sizes: any 32-bit value
        {"Font.Height", "-2147483648", true},
        {"Font.Height", "2147483647", true},
        {"Font.Size", "2147483647", true},
        {"Font.Size", "-2147483648", true},
        // a colour is a 32-bit value whose top bit marks the system colours
        {"Color", "-2147483648", true},
        {"Color", "4294967295", false},
        {"Color", "clWindow", true},
        // Tab order: -1 (none) to 32767
        {"TabOrder", "-1", true},
        {"TabOrder", "32767", true},
        {"TabOrder", "32768", false},
        {"TabOrder", "-2", false},
        // enumerations and sets: their identifiers only
        {"Align", "alClient", true},
        {"Align", "5", false},
        {"ScrollBars", "ssDiagonal", false},
        {"Font.Style", "[fsBold, fsStrikeOut]", true},
        {"Font.Style", "[fsShadow]", false},
        {"Font.Style", "3", false},
    };
    for (const StoredValue& c : cases) {
        vcl::TForm form(nullptr, 0);
        const std::string text = std::string("object F: TForm\n  object M: TMemo\n    ") + c.property + " = " +
                                 c.value + "\n  end\nend\n";
        if (c.fits) {
            EXPECT_NO_THROW(Read(form, text)) << c.property << " = " << c.value;
            continue;
        }
        try {
            Read(form, text);
            ADD_FAILURE() << c.property << " = " << c.value << " was accepted";
        } catch (const vcl::EReadError& error) {
            EXPECT_NE(error.Message().find("Invalid property value"), std::string::npos) << error.Message();
        }
    }
}

TEST(StoredValues, TheValueArrivesExactly) {
    vcl::TForm form(nullptr, 0);
    Read(form, "object F: TForm\n  Font.Charset = 255\n  Font.Height = -2147483648\n  Left = -2147483648\nend\n");
    EXPECT_EQ(form.Font()->Charset(), 255);
    EXPECT_EQ(form.Font()->Height(), INT_MIN);
    EXPECT_EQ(form.Left(), INT_MIN);
    EXPECT_EQ(form.Font()->Size(), 1610612736) << "2147483648 pixels at 96 dots per inch";
}

// Extreme bounds in every arrangement the model computes with: alignment, scroll ranges,
// scrolling into view, panel borders.
TEST(StoredValues, ExtremeBoundsKeepTheModelDefined) {
    const char* const extremes[] = {
        "Left = 2147483647\n    Width = 10",
        "Left = -2147483648\n    Width = -2147483648",
        "Top = 2147483647\n    Height = 2147483647",
        "Top = -2147483648\n    Height = 2147483647",
        "Width = 2147483647\n    Height = 2147483647\n    Align = alTop",
        "Width = 2147483647\n    Height = 2147483647\n    Align = alBottom",
        "Width = 2147483647\n    Height = 2147483647\n    Align = alLeft",
        "Width = 2147483647\n    Height = 2147483647\n    Align = alRight",
        "Width = -2147483648\n    Height = -2147483648\n    Align = alRight",
        "Width = -2147483648\n    Height = -2147483648\n    Align = alBottom",
        "BorderWidth = 2147483647\n    BevelWidth = 2147483647\n    BevelInner = bvRaised",
    };
    for (const char* bounds : extremes) {
        vcl::TFrame frame(nullptr);
        const std::string text = std::string(
                                     "object Frame: TFrame\n  Width = 2147483647\n  Height = -2147483648\n"
                                     "  AutoScroll = True\n  object P: TPanel\n    ") +
                                 bounds +
                                 "\n    object B: TButton\n      Left = 2147483647\n      Align = alRight\n"
                                 "    end\n  end\n  object B2: TButton\n    Top = 2147483647\n"
                                 "    Height = 2147483647\n    Align = alBottom\n  end\nend\n";
        ASSERT_NO_THROW(Read(frame, text)) << bounds;
        auto* panel = static_cast<vcl::TPanel*>(frame.FindComponent("P"));
        ASSERT_TRUE(panel);
        frame.ScrollTo(INT_MAX, INT_MAX);
        frame.ScrollInView(panel);
        frame.ScrollTo(INT_MIN, INT_MIN);
        frame.SetBounds(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
        frame.SetBounds(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
        panel->SetAlign(vcl::TAlign::alClient);
        EXPECT_GE(frame.HorzScrollBar().Position, 0) << bounds;
        EXPECT_GE(frame.VertScrollBar().Range, 0) << bounds;
        EXPECT_GE(panel->ClientRect().Width(), 0) << bounds;
    }
}

// clDefault is each class's own colour, for a control and for its font alike.
TEST(StoredValues, ClDefaultIsTheClassesOwnColour) {
    vcl::TForm form(nullptr, 0);
    form.SetColor(0x0000FF);  // red: what none of them defaults to
    Read(form, "object F: TForm\n  object M: TMemo\n    Color = clDefault\n    Font.Color = clDefault\n  end\n"
               "  object P: TPanel\n    Color = clDefault\n  end\nend\n");
    auto* frame = new vcl::TFrame(&form);  // placed by code, as the program's frames are
    frame->SetName("Frame");
    frame->SetParent(&form);
    frame->SetColor(vcl::clDefault);
    const struct {
        const char* name;
        vcl::TColor color;
    } cases[] = {{"M", vcl::clWindow}, {"P", vcl::clBtnFace}, {"Frame", vcl::clBtnFace}};
    for (const auto& c : cases) {
        const auto* control = static_cast<const vcl::TControl*>(form.FindComponent(c.name));
        ASSERT_TRUE(control) << c.name;
        EXPECT_EQ(control->Color(), c.color) << c.name;
        EXPECT_FALSE(control->ParentColor()) << c.name << ": a colour of its own, as any stored one";
    }
    EXPECT_EQ(static_cast<const vcl::TControl*>(form.FindComponent("M"))->Font()->Color(), vcl::clWindowText);
}

}  // namespace
