/*
 * Registers a scroll box, a scrolling control whose description adds a border style and OnClick.
 * New instances are 185 by 41 at the origin, scroll automatically and sit in the tab order.
 */
#include "vcl/scroll_box.h"

#include "vcl/class_table_builders.h"

namespace vcl {

namespace {

constexpr TIdentEntry BorderStyles[] = {
    {"bsNone", static_cast<int>(TScrollBoxBorderStyle::bsNone)},
    {"bsSingle", static_cast<int>(TScrollBoxBorderStyle::bsSingle)},
};

constexpr TPropertyInfo ScrollBoxProperties[] = {
    EnumProperty<&TScrollBox::SetBorderStyle>("BorderStyle", BorderStyles),
    EventProperty<&TScrollBox::SetOnClick>("OnClick"),
};

}  // namespace

constinit const TClassInfo TScrollBox::ClassInfo{.Name = "TScrollBox",
                                                 .Parent = &TScrollingWinControl::ClassInfo,
                                                 .Create = CreateInstance<TScrollBox>,
                                                 .Properties = ScrollBoxProperties};

TScrollBox::TScrollBox(TComponent* owner) : TScrollingWinControl(owner) {
    SetBounds(0, 0, 185, 41);
    // With AutoScroll on, the range follows the visible children instead of the stored
    // HorzScrollBar and VertScrollBar ranges.
    SetAutoScroll(true);
    SetTabStop(true);
}

}  // namespace vcl
