/*
 * Registers the group box classes and lays out their contents. A group box's client area is inset
 * by its frame and caption band. A radio group owns its item list and revalidates the selected
 * index whenever that list changes. An ItemIndex read during loading is held aside and applied
 * from Loaded. Buttons are laid out down each column first, then across.
 */
#include "vcl/group_box.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "vcl/class_table_builders.h"

namespace vcl {

namespace {

constexpr TPropertyInfo GroupBoxProperties[] = {
    EventProperty<&TCustomGroupBox::SetOnClick>("OnClick"),
};

// SetColumns clamps to the same 1 to 16 range.
constexpr TPropertyInfo RadioGroupProperties[] = {
    ObjectProperty<&TRadioGroup::Items>("Items"),
    IntegerProperty<&TRadioGroup::SetItemIndex>("ItemIndex"),
    // The platform's own range for it.
    IntegerProperty<&TRadioGroup::SetColumns>("Columns", {}, {1, 16}),
    BooleanProperty<&TRadioGroup::SetWordWrap>("WordWrap"),
};

}  // namespace

constinit const TClassInfo TCustomGroupBox::ClassInfo{
    .Name = "TCustomGroupBox", .Parent = &TWinControl::ClassInfo, .Properties = GroupBoxProperties};
constinit const TClassInfo TGroupBox::ClassInfo{
    .Name = "TGroupBox", .Parent = &TCustomGroupBox::ClassInfo, .Create = CreateInstance<TGroupBox>};
constinit const TClassInfo TRadioGroup::ClassInfo{.Name = "TRadioGroup",
                                                  .Parent = &TCustomGroupBox::ClassInfo,
                                                  .Create = CreateInstance<TRadioGroup>,
                                                  .Properties = RadioGroupProperties};

TCustomGroupBox::TCustomGroupBox(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 185, 105); }

// Insets the sides and bottom by FrameWidth and the top by CaptionBand, with saturating arithmetic
// against overflow; the max calls keep Right at least Left and Bottom at least Top, so a box too
// small for its frame yields an empty rectangle rather than an inverted one.
void TCustomGroupBox::AdjustClientRect(TRect& rect) const {
    rect.Left = SaturatingAdd(rect.Left, FrameWidth);
    rect.Top = SaturatingAdd(rect.Top, CaptionBand);
    rect.Right = std::max(rect.Left, SaturatingSub(rect.Right, FrameWidth));
    rect.Bottom = std::max(rect.Top, SaturatingSub(rect.Bottom, FrameWidth));
}

std::unique_ptr<TControlPeer> TCustomGroupBox::CreatePeer(TPeerFactory& factory) {
    return factory.CreatePeer(*this, TControlKind::GroupBox);
}

// Every change to the owned item list comes back through ItemsChanged, which keeps the selected
// index valid.
TRadioGroup::TRadioGroup(TComponent* owner) : TCustomGroupBox(owner), items_(std::make_unique<TItemStrings>()) {
    items_->OnChange = [this] { ItemsChanged(); };
    SetTabStop(true);
}

TRadioGroup::~TRadioGroup() = default;

// While loading, the index is kept aside unchecked, since the items it points at may not all have
// been read yet. Otherwise an index outside the list becomes -1.
void TRadioGroup::SetItemIndex(int index) {
    if (ComponentState() & csLoading) {
        stored_item_index_ = index;
        return;
    }
    item_index_ = index >= 0 && index < items_->Count() ? index : -1;
    PeerChanged(TPeerChange::Text);
}

// The base class's Loaded runs first; a stored index is then applied once through SetItemIndex and
// reset to -1, and a stored -1 leaves the selection as it is.
void TRadioGroup::Loaded() {
    TCustomGroupBox::Loaded();
    if (stored_item_index_ >= 0) SetItemIndex(std::exchange(stored_item_index_, -1));
}

void TRadioGroup::SetColumns(int columns) {
    columns_ = std::clamp(columns, 1, 16);
    PeerChanged(TPeerChange::Bounds);
}

void TRadioGroup::SetWordWrap(bool word_wrap) {
    word_wrap_ = word_wrap;
    PeerChanged(TPeerChange::WordWrap);
}

// An index past the end of a shrunken list is reset to -1, while an index still in range is kept
// even if the item at it changed.
void TRadioGroup::ItemsChanged() {
    if (item_index_ >= items_->Count()) item_index_ = -1;
    PeerChanged(TPeerChange::Text);
}

// The range check comes before the division, so an empty list (rows would be 0) never divides.
// Rows is the ceiling of count / columns, and an index runs down a column first: with 5 items in 2
// columns, rows is 3 and index 4 lands in column 1, row 1. Each button is indented 8 pixels and
// made 8 narrower than its column, and the 64-bit sums avoid overflow before saturation.
TRect TRadioGroup::ButtonBounds(int index) const {
    const int count = items_->Count();
    const TRect client = ClientRect();
    if (index < 0 || index >= count) return {};
    const int rows = (count + columns_ - 1) / columns_;
    const std::int64_t column_width = std::int64_t{client.Width()} / columns_;
    const std::int64_t row_height = std::int64_t{client.Height()} / rows;
    const int column = index / rows;
    const int row = index % rows;
    const int left = SaturateToInt(client.Left + 8 + column * column_width);
    const int top = SaturateToInt(client.Top + row * row_height);
    const int width = SaturateToInt(std::max<std::int64_t>(column_width - 8, 0));
    return {left, top, SaturatingAdd(left, width), SaturateToInt(top + row_height)};
}

// Out-of-range indexes and the already selected one are ignored, so Click fires only on a real
// change, after the peer has been told.
void TRadioGroup::ItemPicked(int index) {
    if (index < 0 || index >= items_->Count() || index == item_index_) return;
    item_index_ = index;
    PeerChanged(TPeerChange::Text);
    Click();
}

std::unique_ptr<TControlPeer> TRadioGroup::CreatePeer(TPeerFactory& factory) {
    return factory.CreatePeer(*this, TControlKind::RadioGroup);
}

}  // namespace vcl
