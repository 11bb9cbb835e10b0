/*
 * Describes a panel control to the class table and keeps its edges consistent. The bevel and
 * border setters store the value, then go through EdgesChanged, which tells the peer the bounds
 * changed and realigns the children. The alignment and caption setters only report a text change.
 * AdjustClientRect shrinks the child area by the border width plus one bevel width for each bevel
 * that is not bvNone.
 */
#include "vcl/panel.h"

#include <climits>
#include <cstdint>

#include "vcl/class_table_builders.h"

namespace vcl {

namespace {

constexpr TIdentEntry Bevels[] = {
    {"bvNone", static_cast<int>(TPanelBevel::bvNone)},
    {"bvLowered", static_cast<int>(TPanelBevel::bvLowered)},
    {"bvRaised", static_cast<int>(TPanelBevel::bvRaised)},
    {"bvSpace", static_cast<int>(TPanelBevel::bvSpace)},
};

constexpr TIdentEntry VerticalAlignments[] = {
    {"taAlignTop", static_cast<int>(TVerticalAlignment::taAlignTop)},
    {"taAlignBottom", static_cast<int>(TVerticalAlignment::taAlignBottom)},
    {"taVerticalCenter", static_cast<int>(TVerticalAlignment::taVerticalCenter)},
};

constexpr TIdentEntry BorderStyles[] = {
    {"bsNone", static_cast<int>(TPanelBorderStyle::bsNone)},
    {"bsSingle", static_cast<int>(TPanelBorderStyle::bsSingle)},
};

constexpr TPropertyInfo PanelProperties[] = {
    EnumProperty<&TPanel::SetBevelOuter>("BevelOuter", Bevels),
    EnumProperty<&TPanel::SetBevelInner>("BevelInner", Bevels),
    // The platform's own types: a bevel at least one pixel wide, a border of none or more.
    IntegerProperty<&TPanel::SetBevelWidth>("BevelWidth", {}, {1, INT_MAX}),
    IntegerProperty<&TPanel::SetBorderWidth>("BorderWidth", {}, {0, INT_MAX}),
    EventProperty<&TPanel::SetOnClick>("OnClick"),
    BooleanProperty<&TPanel::SetParentBackground>("ParentBackground"),
    EnumProperty<&TPanel::SetAlignment>("Alignment", AlignmentIdents),
    EnumProperty<&TPanel::SetVerticalAlignment>("VerticalAlignment", VerticalAlignments),
    BooleanProperty<&TPanel::SetShowCaption>("ShowCaption"),
    BooleanProperty<&TPanel::SetAutoSize>("AutoSize"),
    EnumProperty<&TPanel::SetBorderStyle>("BorderStyle", BorderStyles),
    BooleanProperty<&TPanel::SetFullRepaint>("FullRepaint"),
    BooleanProperty<&TPanel::SetLocked>("Locked"),
};

}  // namespace

constinit const TClassInfo TPanel::ClassInfo{.Name = "TPanel",
                                             .Parent = &TWinControl::ClassInfo,
                                             .Create = CreateInstance<TPanel>,
                                             .Properties = PanelProperties};

TPanel::TPanel(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 185, 41); }

void TPanel::SetBevelOuter(TPanelBevel bevel) {
    bevel_outer_ = bevel;
    EdgesChanged();
}

void TPanel::SetBevelInner(TPanelBevel bevel) {
    bevel_inner_ = bevel;
    EdgesChanged();
}

void TPanel::SetBevelWidth(int width) {
    // Values below 1 that are set from code are raised to 1, the same floor the description's
    // range enforces.
    bevel_width_ = width < 1 ? 1 : width;
    EdgesChanged();
}

void TPanel::SetBorderWidth(int width) {
    border_width_ = width < 0 ? 0 : width;
    EdgesChanged();
}

// Alignment, vertical alignment and caption visibility report a text change to the peer and do not
// realign the children.
void TPanel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    PeerChanged(TPeerChange::Text);
}

void TPanel::SetVerticalAlignment(TVerticalAlignment alignment) {
    vertical_alignment_ = alignment;
    PeerChanged(TPeerChange::Text);
}

void TPanel::SetShowCaption(bool show) {
    show_caption_ = show;
    PeerChanged(TPeerChange::Text);
}

// Realign runs after the peer update, so aligned children are laid out again in the client area
// that the new edges leave.
void TPanel::EdgesChanged() {
    PeerChanged(TPeerChange::Bounds);
    Realign();
}

void TPanel::AdjustClientRect(TRect& rect) const {
    // The sum is formed in 64 bits because the border and both bevels can each be near INT_MAX.
    // For example, border 2 with both bevels set and bevel width 1 gives an inset of 4, so a 185
    // by 41 rectangle at the origin becomes 4,4 to 181,37.
    std::int64_t wide_inset = border_width_;
    if (bevel_outer_ != TPanelBevel::bvNone) wide_inset += bevel_width_;
    if (bevel_inner_ != TPanelBevel::bvNone) wide_inset += bevel_width_;
    const int inset = SaturateToInt(wide_inset);
    rect.Left = SaturatingAdd(rect.Left, inset);
    rect.Top = SaturatingAdd(rect.Top, inset);
    rect.Right = SaturatingSub(rect.Right, inset);
    rect.Bottom = SaturatingSub(rect.Bottom, inset);
    // When the inset exceeds half the width or height, the edges would cross. They are collapsed
    // to an empty rectangle at the left or top edge instead.
    if (rect.Right < rect.Left) rect.Right = rect.Left;
    if (rect.Bottom < rect.Top) rect.Bottom = rect.Top;
}

std::unique_ptr<TControlPeer> TPanel::CreatePeer(TPeerFactory& factory) {
    return factory.CreatePeer(*this, TControlKind::Panel);
}

}  // namespace vcl
