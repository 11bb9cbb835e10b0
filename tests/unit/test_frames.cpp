/*
 * Checks that each TFrame class builds itself from its stored description. The tests look at the
 * names, ownership, parenting and tab order of the frame's button and memo, and at its alignment
 * and scrolling. They also check that properties the description leaves out keep a new control's
 * values, that font and colour come from a host panel, and that the button has no click handler.
 * OwnerWith gives each test a frame together with the owner it was built with, and the tests read
 * properties straight after construction.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "uFrame1.h"
#include "uFrame2.h"
#include "uFrame3.h"
#include "vcl/extctrls.h"

using vcl::TComponent;

namespace {

// Builds the frame with a new owner and returns both: the frame through the reference, the owner
// as the result. The caller must keep the result in scope, because the test code never deletes
// frame itself.
template <typename Frame>
std::unique_ptr<TComponent> OwnerWith(Frame*& frame) {
    auto owner = std::make_unique<TComponent>(nullptr);
    frame = new Frame(owner.get());
    return owner;
}

TEST(Frames, ANewFrameIsNamedByItsDescriptionOwnsItsTwoControlsAndHasNoParent) {
    TFrame2* frame = nullptr;
    auto owner = OwnerWith(frame);
    EXPECT_EQ(frame->Name(), "Frame2");
    EXPECT_EQ(frame->ClassName(), "TFrame2");
    EXPECT_EQ(frame->Parent(), nullptr);
    EXPECT_TRUE(frame->Visible());
    // ASSERT rather than EXPECT, so Components(0) and Components(1) below are not reached when the
    // count is wrong.
    ASSERT_EQ(frame->ComponentCount(), 2);
    EXPECT_EQ(frame->Components(0), frame->Button1);
    EXPECT_EQ(frame->Components(1), frame->Memo1);
    EXPECT_EQ(frame->Button1->Name(), "Button1");
    EXPECT_EQ(frame->Memo1->Name(), "Memo1");
    EXPECT_EQ(frame->Button1->Parent(), frame);
    EXPECT_EQ(frame->Memo1->Parent(), frame);
    EXPECT_EQ(frame->Button1->TabOrder(), 0);
    EXPECT_EQ(frame->Memo1->TabOrder(), 1);
    EXPECT_EQ(frame->Align(), vcl::TAlign::alClient);
    EXPECT_TRUE(frame->AutoScroll());
    EXPECT_TRUE(frame->TabStop());
}

// Each frame class reads its own description (its memo says the frame's name) and, alone,
// scrolls over exactly the extent of its controls.
template <typename Frame>
void CheckFrame() {
    Frame* frame = nullptr;
    auto owner = OwnerWith(frame);
    SCOPED_TRACE(frame->Name());
    // The memo's only line is the frame's own name, so each class is shown to read its own
    // description and not another class's.
    EXPECT_EQ(frame->Memo1->Lines()->Strings(), std::vector<std::string>{frame->Name()});
    int right = 0, bottom = 0;
    // The scroll range is the farthest right and bottom edge over both controls: a control at Left
    // 10 with Width 75 reaches 85.
    const vcl::TControl* controls[] = {frame->Button1, frame->Memo1};
    for (const vcl::TControl* control : controls) {
        right = std::max(right, control->Left() + control->Width());
        bottom = std::max(bottom, control->Top() + control->Height());
    }
    EXPECT_EQ(frame->HorzScrollBar().Range, right);
    EXPECT_EQ(frame->VertScrollBar().Range, bottom);
    // The vertical bar is shown only when that extent is taller than the frame.
    EXPECT_EQ(frame->VertScrollBar().Visible, bottom > frame->Height());
}

TEST(Frames, EachReadsItsOwnDescriptionAndScrollsOverItsControls) {
    CheckFrame<TFrame1>();
    CheckFrame<TFrame2>();
    CheckFrame<TFrame3>();
}

// What the descriptions do not store is left as a new control has it: reading the stored
// properties must not change any other (a setter that resets its neighbours, a value applied
// to the wrong component).
TEST(Frames, UnstoredPropertiesKeepTheirDefaults) {
    TFrame1* frame = nullptr;
    auto owner = OwnerWith(frame);
    // fresh_owner holds a memo, button and frame with nothing read into them, and their values are
    // the defaults the stored controls are compared with.
    TComponent fresh_owner(nullptr);
    const auto* memo = frame->Memo1;
    const auto* fresh_memo = new vcl::TMemo(&fresh_owner);
    const auto* button = frame->Button1;
    const auto* fresh_button = new vcl::TButton(&fresh_owner);
    const auto* fresh_frame = new vcl::TFrame(&fresh_owner);
    EXPECT_EQ(memo->Visible(), fresh_memo->Visible());
    EXPECT_EQ(memo->Enabled(), fresh_memo->Enabled());
    EXPECT_EQ(memo->WordWrap(), fresh_memo->WordWrap());
    EXPECT_EQ(memo->ScrollBars(), fresh_memo->ScrollBars());
    EXPECT_EQ(memo->ReadOnly(), fresh_memo->ReadOnly());
    EXPECT_EQ(memo->WantReturns(), fresh_memo->WantReturns());
    EXPECT_EQ(memo->WantTabs(), fresh_memo->WantTabs());
    EXPECT_EQ(memo->TabStop(), fresh_memo->TabStop());
    EXPECT_EQ(memo->ParentFont(), fresh_memo->ParentFont());
    EXPECT_EQ(button->TabStop(), fresh_button->TabStop());
    EXPECT_EQ(button->Enabled(), fresh_button->Enabled());
    EXPECT_EQ(frame->ParentFont(), fresh_frame->ParentFont());
    EXPECT_EQ(frame->ParentColor(), fresh_frame->ParentColor());
}

TEST(Frames, AHostedFrameShowsTheFontAndColourOfItsParent) {
    TComponent owner(nullptr);
    auto* host = new vcl::TPanel(&owner);
    host->Font()->SetName("Courier");
    host->SetColor(vcl::clWhite);
    // The frame is owned by owner but parented to host, so ownership and parent are set
    // separately.
    auto* frame = new TFrame1(&owner);
    frame->SetParent(host);
    EXPECT_EQ(frame->Font()->Name(), "Courier");
    EXPECT_EQ(frame->Memo1->Font()->Name(), "Courier");
    EXPECT_EQ(frame->Color(), vcl::clWhite);
    // Set after parenting: the button gets the new height through host and frame, with no parent
    // being reassigned.
    host->Font()->SetHeight(-20);
    EXPECT_EQ(frame->Button1->Font()->Height(), -20) << "changes pass down the chain";
}

TEST(Frames, ClickingAFramesButtonChangesNothing) {
    TFrame1* frame = nullptr;
    auto owner = OwnerWith(frame);
    // OnClick tests false when no handler is assigned, so Click below can only run the button's
    // own behaviour.
    EXPECT_FALSE(frame->Button1->OnClick());
    frame->Button1->Click();
    // Text ends each line with a newline, so an unchanged one-line memo reads as the name plus
    // "\n".
    EXPECT_EQ(frame->Memo1->Lines()->Text(), "Frame1\n");
    EXPECT_TRUE(frame->Visible());
}

}  // namespace
