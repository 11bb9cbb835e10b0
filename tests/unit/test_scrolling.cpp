/*
 * These tests cover the automatic scroll bars of a container. NeededScrollBars decides which bars
 * a client area needs from the content's size and the bar thickness. Each bar's thickness takes
 * space from the other direction. A TFrame with AutoScroll on sets each bar's Range to the
 * farthest right or bottom edge of its visible children. It shows the bars that are needed,
 * shrinks its client rectangle by them and moves every child together on ScrollTo, keeping the
 * position between 0 and Range minus the client size. The last test checks that a child throwing
 * from BoundsChanged leaves alignment and scrolling working afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "vcl/exception.h"
#include "vcl/extctrls.h"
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

// Take 100x100 holding 90x101 with bars 17 thick. The height 101 exceeds 100, so a vertical bar is
// needed. That leaves 100-17 = 83 across, and 90 > 83, so a horizontal bar is needed too. In the
// same way, 488 wide with a 17-thick bar leaves 471, which is less than 472.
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

// Members are initialized in declaration order, so owner exists before box, and box exists before
// Child parents the buttons to it. SetUp runs after all of them, so switching AutoScroll on and
// sizing the frame already sees both buttons.
struct ScrollTest : ::testing::Test {
    std::unique_ptr<TComponent> owner = std::make_unique<TComponent>(nullptr);
    vcl::TFrame* box = new vcl::TFrame(owner.get());
    // Child takes a rectangle given as Left, Top, Right, Bottom, so near spans 10..60 by 10..40
    // and far spans 150..200 by 300..330.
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

// far's bottom at 330 exceeds 200, which calls for the vertical bar. The bar takes 17, leaving 183
// across, which is less than the horizontal range of 200, so both bars show and the client area
// becomes 183x183. Once far is hidden the vertical range falls to near's bottom at 40.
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

// ScrollTo(5, 100) shifts every child by (-5, -100), so near moves from (10, 10) to (5, -90). The
// request (1000, 1000) is clamped to the largest positions 200-183 = 17 and 330-183 = 147. A
// negative request is clamped to 0, which puts near back at its first place.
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

// At 400x400 the content fits, so the bar goes and its position returns to 0, taking near back to
// its original top of 10.
TEST_F(ScrollTest, GrowingPastTheContentScrollsBackToTheOrigin) {
    box->ScrollTo(0, 147);
    box->SetBounds(0, 0, 400, 400);
    EXPECT_FALSE(box->VertScrollBar().Visible);
    EXPECT_EQ(box->VertScrollBar().Position, 0);
    EXPECT_EQ(near->Top(), 10);
}

// The range is measured from the origin, so a child reaching left of or above it neither widens
// the range nor can be scrolled to. The stray's right edge at 100 leaves the range at 200, and the
// negative scroll is clamped to 0, so the stray does not move.
TEST_F(ScrollTest, AControlAboveOrLeftOfTheOriginIsOutOfReach) {
    auto* stray = Child({-46, -20, 100, 10});
    box->ScrollTo(-100, -100);
    EXPECT_EQ(stray->Left(), -46);
    EXPECT_EQ(stray->Top(), -20);
    EXPECT_EQ(box->HorzScrollBar().Range, 200);
}

// With AutoScroll off, the full 200x200 becomes client area again.
TEST_F(ScrollTest, WithoutAutoScrollThereAreNoBars) {
    box->SetAutoScroll(false);
    EXPECT_FALSE(box->VertScrollBar().Visible);
    EXPECT_FALSE(box->HorzScrollBar().Visible);
    EXPECT_EQ(box->ClientRect(), (TRect{0, 0, 200, 200}));
}

// far lies below the 200-high frame, so making it the active control must scroll the frame until
// far's whole height lies inside the client area.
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

namespace {

// A control whose bounds, once, are refused after they were set: an override that raises.
class TBalkingPanel : public vcl::TPanel {
public:
    using TPanel::TPanel;
    // This is a one-shot switch. std::exchange clears it before the throw, so every later bounds
    // change of the panel goes through.
    bool balk = false;

protected:
    // The base class runs first, so the new bounds are already in place when the exception leaves.
    void BoundsChanged() override {
        TPanel::BoundsChanged();
        if (std::exchange(balk, false)) throw vcl::EInvalidOperation("balked");
    }
};

struct BalkCase {
    const char* operation;  // what makes the container move the child
    vcl::TAlign align;      // the child's
    // "before" is optional setup that must not throw, and "raising" is the action expected to
    // throw through the panel.
    std::function<void(vcl::TFrame&, vcl::TControl& far)> before, raising;
};

// Whatever the container was doing when the child raised (aligning, scrolling, clamping the
// position to a shrunken range), it aligns and scrolls as before afterwards.
TEST(ScrollBars, AChildThatRaisesOnceLeavesAlignmentAndScrollBarsWorking) {
    // In the third case, scrolling to 100 first and then hiding far (bottom 425) shrinks the
    // range, so the position must drop. That drop moves the balking panel, and the panel throws.
    const BalkCase cases[] = {
        {"aligning on a resize", vcl::TAlign::alTop, {}, [](vcl::TFrame& box, vcl::TControl&) { box.SetBounds(0, 0, 260, 260); }},
        {"scrolling", vcl::TAlign::alNone, {}, [](vcl::TFrame& box, vcl::TControl&) { box.ScrollTo(0, 40); }},
        {"clamping the position", vcl::TAlign::alNone, [](vcl::TFrame& box, vcl::TControl&) { box.ScrollTo(0, 100); },
         [](vcl::TFrame&, vcl::TControl& far) { far.Hide(); }},
    };
    for (const BalkCase& c : cases) {
        // Each case gets its own owner on the stack, which frees that case's controls when the
        // iteration ends, so nothing carries over between cases.
        TComponent owner(nullptr);
        auto* box = new vcl::TFrame(&owner);
        box->SetAutoScroll(true);
        box->SetBounds(0, 0, 200, 200);
        auto* balking = new TBalkingPanel(&owner);
        balking->SetBounds(10, 10, 50, 50);
        balking->SetParent(box);
        balking->SetAlign(c.align);
        auto* far = new vcl::TButton(&owner);
        far->SetBounds(0, 400, 75, 25);
        far->SetParent(box);
        if (c.before) c.before(*box, *far);
        // The panel is armed only after setup, so the throw comes from the action under test and
        // not from the preparation.
        balking->balk = true;
        EXPECT_THROW(c.raising(*box, *far), vcl::EInvalidOperation) << c.operation;

        // A new bottom-aligned panel must land on the client area's bottom edge and span its
        // width, which shows that alignment runs normally after the throw.
        auto* bottom = new vcl::TPanel(&owner);
        bottom->SetParent(box);
        bottom->SetAlign(vcl::TAlign::alBottom);
        EXPECT_EQ(bottom->Top() + bottom->Height(), box->ClientHeight()) << c.operation << ": alignment";
        EXPECT_EQ(bottom->Width(), box->ClientWidth()) << c.operation << ": alignment";
        auto* farther = new vcl::TButton(&owner);
        farther->SetBounds(0, 900, 75, 25);
        farther->SetParent(box);
        EXPECT_TRUE(box->VertScrollBar().Visible) << c.operation << ": scroll bars";
        // SetBounds places farther in the current, scrolled coordinates, so its bottom is 925 plus
        // the scroll position from the origin. After the scrolling case, at position 40, the
        // expected range is 965.
        EXPECT_EQ(box->VertScrollBar().Range, 925 + box->VertScrollBar().Position) << c.operation << ": scroll bars";
        box->ScrollTo(0, 10);
        // Position 10 lies inside the new range, so it must be taken exactly, not clamped.
        EXPECT_EQ(box->VertScrollBar().Position, 10) << c.operation << ": scrolling";
    }
}

}  // namespace
