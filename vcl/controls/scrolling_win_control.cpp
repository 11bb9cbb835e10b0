/*
 * Gives a windowed control scroll bars over its children. Two TControlScrollBar objects hold the
 * stored settings and call UpdateScrollBars on any change. UpdateScrollBars derives the live
 * horizontal_ and vertical_ states, from the visible children's extents when AutoScroll is on and
 * from the stored ranges otherwise. It then decides which bars are needed, clamps the positions
 * and moves the children by any shift. ScrollTo and ScrollInView change positions directly and
 * move the children by the difference, so a child's Left and Top stay relative to the visible
 * area.
 */
#include "vcl/scrolling_win_control.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "vcl/class_table_builders.h"
#include "vcl/scoped_value.h"

namespace vcl {

namespace {
constexpr TIdentEntry ScrollBarStyles[] = {
    {"ssRegular", static_cast<int>(TScrollBarStyle::ssRegular)},
    {"ssFlat", static_cast<int>(TScrollBarStyle::ssFlat)},
    {"ssHotTrack", static_cast<int>(TScrollBarStyle::ssHotTrack)},
};

constexpr TPropertyInfo ControlScrollBarProperties[] = {
    BooleanProperty<&TControlScrollBar::SetVisible>("Visible"),
    IntegerProperty<&TControlScrollBar::SetRange>("Range", {}, {0, INT_MAX}),
    IntegerProperty<&TControlScrollBar::SetPosition>("Position"),
    // The platform's own range of a step.
    IntegerProperty<&TControlScrollBar::SetIncrement>("Increment", {}, {1, 32767}),
    IntegerProperty<&TControlScrollBar::SetButtonSize>("ButtonSize"),
    IntegerProperty<&TControlScrollBar::SetColor>("Color", ColorIdents),
    IntegerProperty<&TControlScrollBar::SetMargin>("Margin"),
    BooleanProperty<&TControlScrollBar::SetParentColor>("ParentColor"),
    IntegerProperty<&TControlScrollBar::SetSize>("Size"),
    BooleanProperty<&TControlScrollBar::SetSmooth>("Smooth"),
    EnumProperty<&TControlScrollBar::SetStyle>("Style", ScrollBarStyles),
    IntegerProperty<&TControlScrollBar::SetThumbSize>("ThumbSize"),
    BooleanProperty<&TControlScrollBar::SetTracking>("Tracking"),
};

constexpr TPropertyInfo ScrollingProperties[] = {
    BooleanProperty<&TScrollingWinControl::SetAutoScroll>("AutoScroll"),
    ObjectProperty<&TScrollingWinControl::HorzScrollBarSettings>("HorzScrollBar"),
    ObjectProperty<&TScrollingWinControl::VertScrollBarSettings>("VertScrollBar"),
};
}  // namespace

constinit const TClassInfo TControlScrollBar::ClassInfo{
    .Name = "TControlScrollBar", .Parent = &TPersistent::ClassInfo, .Properties = ControlScrollBarProperties};
constinit const TClassInfo TScrollingWinControl::ClassInfo{
    .Name = "TScrollingWinControl", .Parent = &TWinControl::ClassInfo, .Properties = ScrollingProperties};

// An unchanged value returns without OnChange, so setting the same visibility does not recompute
// the bars.
void TControlScrollBar::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    if (OnChange) OnChange();
}

void TControlScrollBar::SetRange(int range) {
    if (range == range_) return;
    range_ = range;
    if (OnChange) OnChange();
}

// A bar is needed when its range exceeds the space. Once one bar shows, it takes extent from the
// other direction, so the other direction is checked again against the smaller space, in 64 bits.
// For example, in 100 by 100 with extent 16, ranges of 90 by 150 need a vertical bar, which leaves
// 84 wide, so the horizontal bar is needed too.
TScrollBarNeed NeededScrollBars(int width, int height, int range_width, int range_height, int extent) noexcept {
    TScrollBarNeed need{range_width > width, range_height > height};
    if (need.Vertical && !need.Horizontal) need.Horizontal = range_width > std::int64_t{width} - extent;
    if (need.Horizontal && !need.Vertical) need.Vertical = range_height > std::int64_t{height} - extent;
    return need;
}

TScrollingWinControl::TScrollingWinControl(TComponent* owner)
    : TWinControl(owner),
      horizontal_settings_(std::make_unique<TControlScrollBar>()),
      vertical_settings_(std::make_unique<TControlScrollBar>()) {
    // The lambdas capture this; the settings objects are owned through unique_ptr, so they do not
    // outlive the control.
    horizontal_settings_->OnChange = [this] { UpdateScrollBars(); };
    vertical_settings_->OnChange = [this] { UpdateScrollBars(); };
}

void TScrollingWinControl::SetAutoScroll(bool auto_scroll) {
    if (auto_scroll == auto_scroll_) return;
    auto_scroll_ = auto_scroll;
    UpdateScrollBars();
}

TRect TScrollingWinControl::ClientRect() const {
    TRect rect = TWinControl::ClientRect();
    // The extent of each visible bar is taken from the right or bottom edge, and the rectangle is
    // then kept from inverting when the control is smaller than a bar.
    if (vertical_.Visible) rect.Right = SaturatingSub(rect.Right, ScrollBarExtent());
    if (horizontal_.Visible) rect.Bottom = SaturatingSub(rect.Bottom, ScrollBarExtent());
    rect.Right = std::max(rect.Right, rect.Left);
    rect.Bottom = std::max(rect.Bottom, rect.Top);
    return rect;
}

void TScrollingWinControl::Loaded() {
    TWinControl::Loaded();
    UpdateScrollBars();
}

// The bars are updated before the base class handles the new bounds, so it runs with bar states
// fitted to the new size.
void TScrollingWinControl::BoundsChanged() {
    UpdateScrollBars();
    TWinControl::BoundsChanged();
}

void TScrollingWinControl::ControlChanged(TControl* child) {
    TWinControl::ControlChanged(child);
    UpdateScrollBars();
}

void TScrollingWinControl::UpdateScrollBars() {
    // The updating_ flag stops re-entry from the child moves made below. Loading and destruction
    // skip the work, and Loaded runs it once at the end.
    if (updating_ || (ComponentState() & (csLoading | csDestroying))) return;
    bool changed = false;
    bool client_changed = false;
    {
        // The scoped value restores updating_ when the block ends, before the peer and client-area
        // notifications, so those may start a fresh update.
        const TScopedValue updating(updating_, true);
        TScrollBarState horizontal = horizontal_;
        TScrollBarState vertical = vertical_;
        horizontal.Range = vertical.Range = 0;
        if (auto_scroll_) {
            // Measured in content coordinates, so the range does not move when the content does.
            for (int i = 0; i < ControlCount(); ++i) {
                const TControl* control = Controls(i);
                if (!control->Visible()) continue;
                // Adding the current position turns a child's visible Left into a content
                // coordinate. For example, a child at Left 10 that is 50 wide, scrolled by 30,
                // reaches 90.
                const std::int64_t right = std::int64_t{control->Left()} + control->Width() + horizontal_.Position;
                const std::int64_t bottom = std::int64_t{control->Top()} + control->Height() + vertical_.Position;
                horizontal.Range = std::max(horizontal.Range, SaturateToInt(right));
                vertical.Range = std::max(vertical.Range, SaturateToInt(bottom));
            }
        } else {
            horizontal.Range = horizontal_settings_->Range();
            vertical.Range = vertical_settings_->Range();
        }
        // A bar stored as hidden never shows, and its direction does not scroll.
        if (!horizontal_settings_->Visible()) horizontal.Range = 0;
        if (!vertical_settings_->Visible()) vertical.Range = 0;
        // The area is the whole control less what AdjustClientRect takes, before any bar is
        // subtracted, because NeededScrollBars accounts for the bars itself.
        TRect area{0, 0, Width(), Height()};
        AdjustClientRect(area);
        const TScrollBarNeed need =
            NeededScrollBars(area.Width(), area.Height(), horizontal.Range, vertical.Range, ScrollBarExtent());
        horizontal.Visible = need.Horizontal;
        vertical.Visible = need.Vertical;
        // Page is the visible length in that direction, less the other bar's extent when that bar
        // shows. For example, width 200 with a vertical bar of extent 16 gives 184.
        horizontal.Page = std::max(0, SaturatingSub(area.Width(), vertical.Visible ? ScrollBarExtent() : 0));
        vertical.Page = std::max(0, SaturatingSub(area.Height(), horizontal.Visible ? ScrollBarExtent() : 0));
        const int old_horizontal = horizontal_.Position;
        const int old_vertical = vertical_.Position;
        // The old positions are clamped to the new limits, which pulls the content back when the
        // range has shrunk.
        horizontal.Position = std::clamp(old_horizontal, 0, horizontal.MaxPosition());
        vertical.Position = std::clamp(old_vertical, 0, vertical.MaxPosition());
        changed = !(horizontal == horizontal_ && vertical == vertical_);
        // Only a bar appearing or disappearing changes the client area; a change of range or
        // position alone does not.
        client_changed = horizontal.Visible != horizontal_.Visible || vertical.Visible != vertical_.Visible;
        horizontal_ = horizontal;
        vertical_ = vertical;
        // The controls move by what the clamp took away from the position.
        MoveControls(old_horizontal - horizontal.Position, old_vertical - vertical.Position);
    }
    if (changed) PeerChanged(TPeerChange::ScrollBars);
    // A bar that came or went changed the client area, which aligned controls follow.
    if (client_changed) ClientAreaChanged();
}

void TScrollingWinControl::ScrollTo(int horizontal, int vertical) {
    // Targets are clamped first, so requests past either end stop at that end, and the call
    // returns early only when neither clamped position differs.
    horizontal = std::clamp(horizontal, 0, horizontal_.MaxPosition());
    vertical = std::clamp(vertical, 0, vertical_.MaxPosition());
    // Both positions lie in 0..Range, so their differences fit.
    const int dx = horizontal_.Position - horizontal;
    const int dy = vertical_.Position - vertical;
    if (dx == 0 && dy == 0) return;
    {
        // The flag keeps the child moves below from starting UpdateScrollBars while the positions
        // are being applied.
        const TScopedValue updating(updating_, true);
        horizontal_.Position = horizontal;
        vertical_.Position = vertical;
        MoveControls(dx, dy);
    }
    PeerChanged(TPeerChange::ScrollBars);
}

void TScrollingWinControl::MoveControls(int dx, int dy) {
    if (dx == 0 && dy == 0) return;
    {
        // Alignment is off while each child moves, so aligned children are not laid out one move
        // at a time; Realign runs once after the guard ends.
        const TAlignDisabled disabled(*this);
        for (int i = 0; i < ControlCount(); ++i) {
            TControl* control = Controls(i);
            // Each child shifts by dx and dy, where positive values move it right or down.
            // Scrolling from 30 to 50 gives dx of -20 and moves every child 20 pixels left.
            control->SetBounds(SaturatingAdd(control->Left(), dx), SaturatingAdd(control->Top(), dy),
                               control->Width(), control->Height());
        }
    }
    Realign();
}

void TScrollingWinControl::ScrollInView(const TControl* control) {
    // Only direct children are handled; a null control or a control with another parent does
    // nothing.
    if (!control || control->Parent() != this) return;
    const TRect client = ClientRect();
    std::int64_t horizontal = horizontal_.Position;
    std::int64_t vertical = vertical_.Position;
    const std::int64_t left = control->Left();
    const std::int64_t top = control->Top();
    const std::int64_t right = left + control->Width();
    const std::int64_t bottom = top + control->Height();
    // Left and Top are relative to the visible area, and a negative one scrolls back by that much.
    // A child past the right edge scrolls forward by its overflow, but never further than its
    // Left, so its left edge stays visible when it is wider than the client. For example, with a
    // client 100 wide, a child at 80 with width 50 overflows by 30, so the position grows by 30.
    if (left < 0) horizontal += left;
    else if (right > client.Width()) horizontal += std::min(left, right - client.Width());
    if (top < 0) vertical += top;
    else if (bottom > client.Height()) vertical += std::min(top, bottom - client.Height());
    // ScrollTo clamps the result into range and does nothing when the child is already fully in
    // view.
    ScrollTo(SaturateToInt(horizontal), SaturateToInt(vertical));
}

std::unique_ptr<TControlPeer> TScrollingWinControl::CreatePeer(TPeerFactory& factory) {
    return factory.CreatePeer(*this, TControlKind::Scrolling);
}

}  // namespace vcl
