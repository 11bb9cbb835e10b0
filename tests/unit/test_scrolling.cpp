#include <gtest/gtest.h>

#include <memory>

#include "vcl/forms.h"
#include "vcl/stdctrls.h"

using vcl::TComponent;
using vcl::TRect;
using vcl::TScrollBarNeed;

namespace {

struct NeedCase {
    int width, height, range_width, range_height, extent;
    TScrollBarNeed need;
};

TEST(ScrollBars, EachBarTakesItsExtentFromTheOtherDirection) {
    const NeedCase cases[] = {
        {100, 100, 100, 100, 17, {false, false}},  // exactly fits
        {100, 100, 101, 50, 17, {true, false}},
        {100, 100, 50, 101, 17, {false, true}},
        {100, 100, 90, 101, 17, {true, true}},    // the vertical bar leaves 83 for 90
        {100, 100, 83, 101, 17, {false, true}},   // ... and 83 still fits
        {100, 100, 101, 90, 17, {true, true}},    // the other way round
        {100, 100, 101, 83, 17, {true, false}},
        {100, 100, 101, 101, 17, {true, true}},
        {488, 295, 376, 336, 14, {false, true}},
        {488, 295, 472, 336, 17, {true, true}},
        {0, 0, 0, 0, 17, {false, false}},
    };
    for (const NeedCase& c : cases)
        EXPECT_EQ(vcl::NeededScrollBars(c.width, c.height, c.range_width, c.range_height, c.extent), c.need)
            << c.width << "x" << c.height << " for " << c.range_width << "x" << c.range_height;
}

struct ScrollTest : ::testing::Test {
    std::unique_ptr<TComponent> owner = std::make_unique<TComponent>(nullptr);
    vcl::TFrame* box = new vcl::TFrame(owner.get());
    vcl::TButton* near = Child({10, 10, 60, 40});
    vcl::TButton* far = Child({150, 300, 200, 330});

    void SetUp() override {
        box->SetAutoScroll(true);
        box->SetBounds(0, 0, 200, 200);
    }
    vcl::TButton* Child(TRect bounds) {
        auto* button = new vcl::TButton(owner.get());
        button->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        button->SetParent(box);
        return button;
    }
};

TEST_F(ScrollTest, RangeRunsToTheFarthestEdgesOfTheVisibleControls) {
    EXPECT_EQ(box->HorzScrollBar().Range, 200);
    EXPECT_EQ(box->VertScrollBar().Range, 330);
    EXPECT_TRUE(box->VertScrollBar().Visible);
    EXPECT_TRUE(box->HorzScrollBar().Visible) << "the vertical bar leaves 183 for 200";
    EXPECT_EQ(box->ClientRect(), (TRect{0, 0, 183, 183}));
    far->Hide();
    EXPECT_EQ(box->VertScrollBar().Range, 40);
    EXPECT_FALSE(box->VertScrollBar().Visible);
    EXPECT_FALSE(box->HorzScrollBar().Visible);
}

TEST_F(ScrollTest, ScrollingMovesTheControlsTogetherWithinTheRange) {
    box->ScrollTo(5, 100);
    EXPECT_EQ(near->BoundsRect(), (TRect{5, -90, 55, -60}));
    EXPECT_EQ(far->BoundsRect(), (TRect{145, 200, 195, 230}));
    EXPECT_EQ(box->VertScrollBar().Range, 330) << "the range does not move with the content";
    box->ScrollTo(1000, 1000);
    EXPECT_EQ(box->HorzScrollBar().Position, 200 - 183);
    EXPECT_EQ(box->VertScrollBar().Position, 330 - 183);
    EXPECT_EQ(far->Top() + far->Height(), 183) << "the lowest edge meets the client area's";
    box->ScrollTo(-5, -5);
    EXPECT_EQ(near->BoundsRect(), (TRect{10, 10, 60, 40}));
}

TEST_F(ScrollTest, GrowingPastTheContentScrollsBackToTheOrigin) {
    box->ScrollTo(0, 147);
    box->SetBounds(0, 0, 400, 400);
    EXPECT_FALSE(box->VertScrollBar().Visible);
    EXPECT_EQ(box->VertScrollBar().Position, 0);
    EXPECT_EQ(near->Top(), 10);
}

TEST_F(ScrollTest, AControlAboveOrLeftOfTheOriginIsOutOfReach) {
    auto* stray = Child({-46, -20, 100, 10});
    box->ScrollTo(-100, -100);
    EXPECT_EQ(stray->Left(), -46);
    EXPECT_EQ(stray->Top(), -20);
    EXPECT_EQ(box->HorzScrollBar().Range, 200);
}

TEST_F(ScrollTest, WithoutAutoScrollThereAreNoBars) {
    box->SetAutoScroll(false);
    EXPECT_FALSE(box->VertScrollBar().Visible);
    EXPECT_FALSE(box->HorzScrollBar().Visible);
    EXPECT_EQ(box->ClientRect(), (TRect{0, 0, 200, 200}));
}

TEST_F(ScrollTest, FocusingAControlScrollsItIntoView) {
    auto* form = new vcl::TForm(owner.get(), 0);
    form->SetBounds(0, 0, 300, 300);
    box->SetParent(form);
    box->SetBounds(0, 0, 200, 200);
    form->SetActiveControl(far);
    EXPECT_GE(far->Top(), 0);
    EXPECT_LE(far->Top() + far->Height(), box->ClientHeight());
}

}  // namespace
