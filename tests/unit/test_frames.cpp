#include <gtest/gtest.h>

#include <memory>

#include "uFrame1.h"
#include "uFrame2.h"
#include "uFrame3.h"
#include "vcl/extctrls.h"

using vcl::TComponent;

namespace {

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

struct FrameCase {
    const char* memo_line;
    vcl::TRect frame;
    vcl::TRect button;
    vcl::TRect memo;
    int range_width;
    int range_height;
};

template <typename Frame>
void CheckFrame(const FrameCase& c) {
    Frame* frame = nullptr;
    auto owner = OwnerWith(frame);
    SCOPED_TRACE(frame->Name());
    EXPECT_EQ(frame->BoundsRect(), c.frame);
    EXPECT_EQ(frame->Button1->BoundsRect(), c.button);
    EXPECT_EQ(frame->Button1->Caption(), "Button1");
    EXPECT_EQ(frame->Memo1->BoundsRect(), c.memo);
    EXPECT_EQ(frame->Memo1->Lines()->Strings(), std::vector<std::string>{c.memo_line});
    EXPECT_EQ(frame->Memo1->ImeName(), "Microsoft Office IME 2007");
    EXPECT_EQ(frame->HorzScrollBar().Range, c.range_width);
    EXPECT_EQ(frame->VertScrollBar().Range, c.range_height);
}

TEST(Frames, EachDescriptionGivesItsOwnGeometryAndText) {
    CheckFrame<TFrame1>({"Frame1", {0, 0, 320, 240}, {263, 231, 338, 256}, {24, 207, 241, 400}, 338, 400});
    CheckFrame<TFrame2>({"Frame2", {0, 0, 320, 240}, {285, 72, 360, 97}, {159, 143, 376, 336}, 376, 336});
    CheckFrame<TFrame3>({"Frame3", {0, 0, 331, 272}, {280, 189, 355, 214}, {-46, 191, 171, 384}, 355, 384});
}

TEST(Frames, UnstoredPropertiesKeepTheirDefaults) {
    TFrame1* frame = nullptr;
    auto owner = OwnerWith(frame);
    vcl::TMemo* memo = frame->Memo1;
    EXPECT_TRUE(memo->Visible());
    EXPECT_TRUE(memo->Enabled());
    EXPECT_TRUE(memo->WordWrap());
    EXPECT_EQ(memo->ScrollBars(), vcl::TScrollStyle::ssNone);
    EXPECT_FALSE(memo->ReadOnly());
    EXPECT_TRUE(memo->WantReturns());
    EXPECT_FALSE(memo->WantTabs());
    EXPECT_TRUE(memo->TabStop());
    EXPECT_TRUE(frame->Button1->TabStop());
    EXPECT_TRUE(frame->Button1->Enabled());
    EXPECT_TRUE(frame->ParentFont());
    EXPECT_TRUE(frame->ParentColor());
    EXPECT_TRUE(memo->ParentFont());
}

TEST(Frames, AHostedFrameShowsTheFontAndColourOfItsParent) {
    TComponent owner(nullptr);
    auto* host = new vcl::TPanel(&owner);
    host->Font()->SetName("Courier");
    host->SetColor(vcl::clWhite);
    auto* frame = new TFrame1(&owner);
    frame->SetParent(host);
    EXPECT_EQ(frame->Font()->Name(), "Courier");
    EXPECT_EQ(frame->Memo1->Font()->Name(), "Courier");
    EXPECT_EQ(frame->Color(), vcl::clWhite);
    host->Font()->SetHeight(-20);
    EXPECT_EQ(frame->Button1->Font()->Height(), -20) << "changes pass down the chain";
}

TEST(Frames, ClickingAFramesButtonChangesNothing) {
    TFrame1* frame = nullptr;
    auto owner = OwnerWith(frame);
    EXPECT_FALSE(frame->Button1->OnClick());
    frame->Button1->Click();
    EXPECT_EQ(frame->Memo1->Lines()->Text(), "Frame1\n");
    EXPECT_TRUE(frame->Visible());
}

}  // namespace
