/*
 * Describes a scroll bar to the class table and, after every change, keeps Min <= Max and Min <=
 * Position <= MaxPosition. Setting Min or Max drags the other end along, and every range, page or
 * position change goes through the same clamp. SetPosition always updates the peer but fires
 * OnChange only outside loading. Scrolled stores a position without notifying the peer and fires
 * OnScroll, then OnChange.
 */
#include "vcl/scroll_bar.h"

#include <algorithm>
#include <cstdint>

#include "vcl/class_table_builders.h"

namespace vcl {

namespace {

constexpr TIdentEntry Kinds[] = {
    {"sbHorizontal", static_cast<int>(TScrollBarKind::sbHorizontal)},
    {"sbVertical", static_cast<int>(TScrollBarKind::sbVertical)},
};

constexpr TPropertyInfo ScrollBarProperties[] = {
    EnumProperty<&TScrollBar::SetKind>("Kind", Kinds),
    IntegerProperty<&TScrollBar::SetMin>("Min"),
    IntegerProperty<&TScrollBar::SetMax>("Max"),
    IntegerProperty<&TScrollBar::SetPosition>("Position"),
    IntegerProperty<&TScrollBar::SetPageSize>("PageSize", {}, {0, INT32_MAX}),
    // The platform's own type for the steps: 1 to 32767.
    IntegerProperty<&TScrollBar::SetSmallChange>("SmallChange", {}, {1, 32767}),
    IntegerProperty<&TScrollBar::SetLargeChange>("LargeChange", {}, {1, 32767}),
    EventProperty<&TScrollBar::SetOnChange>("OnChange"),
    EventProperty<&TScrollBar::SetOnScroll>("OnScroll"),
};

}  // namespace

constinit const TClassInfo TScrollBar::ClassInfo{.Name = "TScrollBar",
                                                 .Parent = &TWinControl::ClassInfo,
                                                 .Create = CreateInstance<TScrollBar>,
                                                 .Properties = ScrollBarProperties};

TScrollBar::TScrollBar(TComponent* owner) : TWinControl(owner) {
    // The height is ScrollBarExtent, which matches the horizontal kind the bar starts with.
    SetBounds(0, 0, 121, ScrollBarExtent());
    SetTabStop(true);
}

void TScrollBar::SetKind(TScrollBarKind kind) {
    // The early return matters, because swapping the width and height for an unchanged kind would
    // turn the bar sideways.
    if (kind == kind_) return;
    kind_ = kind;
    // A description stores the bounds of the bar as it is turned already.
    if (!(ComponentState() & csLoading)) SetBounds(Left(), Top(), Height(), Width());
    PeerChanged(TPeerChange::ScrollBars);
}

int TScrollBar::MaxPosition() const noexcept {
    // The largest position leaves room for a full page before Max. For example, Max 100 with page
    // 10 gives 91, and page 0 gives 100. The value is computed in 64 bits and never falls below
    // Min, so a page wider than the range gives Min.
    const std::int64_t largest = std::int64_t{max_} - (page_size_ > 0 ? page_size_ - 1 : 0);
    return SaturateToInt(std::max<std::int64_t>(largest, min_));
}

void TScrollBar::RangeChanged() {
    // Page size changes land here as well, so a larger page can pull the position back.
    position_ = std::clamp(position_, min_, MaxPosition());
    PeerChanged(TPeerChange::ScrollBars);
}

// While a description is read, Min and Max may come in either order; each one alone holds the
// other no further than itself.
void TScrollBar::SetMin(int min) {
    min_ = min;
    if (max_ < min_) max_ = min_;
    RangeChanged();
}

void TScrollBar::SetMax(int max) {
    max_ = max;
    if (min_ > max_) min_ = max_;
    RangeChanged();
}

void TScrollBar::SetPageSize(int page_size) {
    page_size_ = std::max(page_size, 0);
    RangeChanged();
}

void TScrollBar::SetSmallChange(int change) {
    small_change_ = std::max(change, 1);
    PeerChanged(TPeerChange::ScrollBars);
}

void TScrollBar::SetLargeChange(int change) {
    large_change_ = std::max(change, 1);
    PeerChanged(TPeerChange::ScrollBars);
}

void TScrollBar::SetPosition(int position) {
    position = std::clamp(position, min_, MaxPosition());
    if (position == position_) return;
    position_ = position;
    PeerChanged(TPeerChange::ScrollBars);
    // During loading the peer is told, but OnChange is not fired.
    if (!(ComponentState() & csLoading) && on_change_) on_change_(this);
}

void TScrollBar::Scrolled(int position) {
    position = std::clamp(position, min_, MaxPosition());
    if (position == position_) return;
    position_ = position;
    if (on_scroll_) on_scroll_(this);
    // OnScroll fires before OnChange, and neither fires when the clamped position is unchanged.
    if (on_change_) on_change_(this);
}

std::unique_ptr<TControlPeer> TScrollBar::CreatePeer(TPeerFactory& factory) {
    return factory.CreatePeer(*this, TControlKind::ScrollBar);
}

}  // namespace vcl
