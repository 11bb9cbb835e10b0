// A description that fails part-way through, read into real controls: the root stays usable,
// and the reader says where the fault lies.
#include <gtest/gtest.h>

#include <string>

#include "vcl/exception.h"
#include "vcl/form_reader.h"
#include "vcl/form_stream.h"
#include "vcl/forms.h"
#include "vcl/standard_classes.h"
#include "vcl/extctrls.h"
#include "vcl/stdctrls.h"

namespace {

// Parses the text into a form tree, writes it as a binary stream and reads that into root under
// the name TFRAME; that name opens every error message, as the path test below shows.
void Read(vcl::TComponent& root, const std::string& text) {
    const auto stream = vcl::WriteBinaryForm(vcl::ParseTextForm(text, "frame.dfm"));
    vcl::TFormReader(stream, "TFRAME", vcl::StandardClasses()).ReadRoot(root);
}

// Panel1 is read before Panel2's BevelWidth = 0 fails. Afterwards the frame holds only its own
// memo and button, with no component state left, and alignment and scrolling still answer to new
// bounds.
TEST(ReadFailures, AlignAndScrollBarsStillWorkOnTheRootAfterAFailedRead) {
    vcl::TFrame frame(nullptr);
    frame.SetAutoScroll(true);
    auto* memo = new vcl::TMemo(&frame);
    memo->SetParent(&frame);
    memo->SetAlign(vcl::TAlign::alClient);
    auto* far = new vcl::TButton(&frame);
    far->SetParent(&frame);
    far->SetBounds(0, 600, 75, 25);
    // The second child holds a bad value, after the first was created and filled.
    EXPECT_THROW(Read(frame, "object Frame: TFrame\n  object Panel1: TPanel\n    Align = alTop\n  end\n"
                             "  object Panel2: TPanel\n    BevelWidth = 0\n  end\nend\n"),
                 vcl::EReadError);
    EXPECT_EQ(frame.ComponentCount(), 2);
    EXPECT_EQ(frame.ComponentState(), 0);
    frame.SetBounds(0, 0, 500, 400);
    EXPECT_EQ(memo->BoundsRect(), frame.ClientRect()) << "alClient follows the root";
    EXPECT_TRUE(frame.VertScrollBar().Visible) << "the button at 600 is out of sight";
    // The range is the button's bottom edge: top 600 plus height 25 gives 625.
    EXPECT_EQ(frame.VertScrollBar().Range, 625);
}

TEST(ReadFailures, ErrorsNameTheObjectPathFromTheRoot) {
    vcl::TForm form(nullptr, 0);
    try {
        // Caption = 7 gives an integer where Button1's text is wanted. The message names the full
        // path from the root and the class being read.
        Read(form, "object MainForm: TForm\n  object Panel1: TPanel\n    object Button1: TButton\n"
                   "      Caption = 7\n    end\n  end\nend\n");
        FAIL();
    } catch (const vcl::EReadError& error) {
        EXPECT_EQ(error.Message(),
                  "TFRAME: offset 51: Error reading MainForm.Panel1.Button1.Caption of class TButton: "
                  "Invalid property value");
    }
}

// When a control refuses a child, the read throws and the form keeps no component, so Outer is not
// left behind either.
TEST(ReadFailures, OnlyContainersHoldControls) {
    const struct {
        const char* outer;
        const char* inner;
        bool accepted;
    } cases[] = {
        {"TPanel", "TButton", true},
        {"TPanel", "TPanel", true},
        {"TButton", "TPanel", false},
        {"TMemo", "TButton", false},
    };
    for (const auto& c : cases) {
        vcl::TForm form(nullptr, 0);
        const std::string text = std::string("object F: TForm\n  object Outer: ") + c.outer +
                                 "\n    object Inner: " + c.inner + "\n    end\n  end\nend\n";
        if (c.accepted) {
            EXPECT_NO_THROW(Read(form, text)) << c.outer << " holding " << c.inner;
        } else {
            EXPECT_THROW(Read(form, text), vcl::EReadError) << c.outer << " holding " << c.inner;
            EXPECT_EQ(form.ComponentCount(), 0);
        }
    }
}

// Making outer a child of its own child, or of itself, throws and leaves it with no parent.
TEST(ReadFailures, AControlIsNeverPlacedInsideItself) {
    vcl::TPanel outer(nullptr);
    auto* inner = new vcl::TPanel(&outer);
    inner->SetParent(&outer);
    EXPECT_THROW(outer.SetParent(inner), vcl::EInvalidOperation);
    EXPECT_THROW(outer.SetParent(&outer), vcl::EInvalidOperation);
    EXPECT_EQ(outer.Parent(), nullptr);
}

}  // namespace
