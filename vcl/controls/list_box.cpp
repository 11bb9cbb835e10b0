/*
 * List boxes keep their lines in an owned TItemStrings whose OnChange runs ItemsChanged, which
 * re-sorts when Sorted, drops a selection past the end and asks the peer to redraw. The selection
 * is one index, -1 for none; a pick from the peer changes it and clicks only when it differs. The
 * check list box adds a check state per position, held in a vector that may be shorter than the
 * list, with missing entries read as unchecked.
 */
#include "vcl/list_box.h"

#include <algorithm>

#include "vcl/class_table_builders.h"
#include "vcl/name_rules.h"
#include "vcl/scoped_value.h"

namespace vcl {

namespace {

constexpr TIdentEntry ListBoxStyles[] = {
    {"lbStandard", static_cast<int>(TListBoxStyle::lbStandard)},
    {"lbOwnerDrawFixed", static_cast<int>(TListBoxStyle::lbOwnerDrawFixed)},
    {"lbOwnerDrawVariable", static_cast<int>(TListBoxStyle::lbOwnerDrawVariable)},
    {"lbVirtual", static_cast<int>(TListBoxStyle::lbVirtual)},
    {"lbVirtualOwnerDraw", static_cast<int>(TListBoxStyle::lbVirtualOwnerDraw)},
};

constexpr TIdentEntry BorderStyles[] = {{"bsNone", 0}, {"bsSingle", 1}};

// Columns is read only within 0 to 32767; OnData, OnDataFind and OnDataObject have no setter and
// are kept through KeptEvents.
constexpr TPropertyInfo CustomListBoxProperties[] = {
    ObjectProperty<&TCustomListBox::Items>("Items"),
    BooleanProperty<&TCustomListBox::SetMultiSelect>("MultiSelect"),
    BooleanProperty<&TCustomListBox::SetExtendedSelect>("ExtendedSelect"),
    BooleanProperty<&TCustomListBox::SetSorted>("Sorted"),
    IntegerProperty<&TCustomListBox::SetColumns>("Columns", {}, {0, 32767}),
    IntegerProperty<&TCustomListBox::SetItemHeight>("ItemHeight"),
    BooleanProperty<&TCustomListBox::SetIntegralHeight>("IntegralHeight"),
    EnumProperty<&TCustomListBox::SetStyle>("Style", ListBoxStyles),
    EnumProperty<&TCustomListBox::SetBorderStyleSingle>("BorderStyle", BorderStyles),
    StringProperty<&TCustomListBox::SetImeName>("ImeName"),
    EventProperty<&TCustomListBox::SetOnClick>("OnClick"),
    EventProperty<&TCustomListBox::SetOnDrawItem>("OnDrawItem"),
    EventProperty<&TCustomListBox::SetOnMeasureItem>("OnMeasureItem"),
    BooleanProperty<&TCustomListBox::SetAutoComplete>("AutoComplete"),
    IntegerProperty<&TCustomListBox::SetAutoCompleteDelay>("AutoCompleteDelay"),
    IntegerProperty<&TCustomListBox::SetScrollWidth>("ScrollWidth"),
    IntegerProperty<&TCustomListBox::SetTabWidth>("TabWidth"),
    KeptEventProperty<&TCustomListBox::KeptEvents>("OnData"),
    KeptEventProperty<&TCustomListBox::KeptEvents>("OnDataFind"),
    KeptEventProperty<&TCustomListBox::KeptEvents>("OnDataObject"),
};

constexpr TPropertyInfo CheckListBoxProperties[] = {
    BooleanProperty<&TCheckListBox::SetAllowGrayed>("AllowGrayed"),
    BooleanProperty<&TCheckListBox::SetFlat>("Flat"),
    EventProperty<&TCheckListBox::SetOnClickCheck>("OnClickCheck"),
};

}  // namespace

constinit const TClassInfo TCustomListBox::ClassInfo{
    .Name = "TCustomListBox", .Parent = &TWinControl::ClassInfo, .Properties = CustomListBoxProperties};
constinit const TClassInfo TListBox::ClassInfo{
    .Name = "TListBox", .Parent = &TCustomListBox::ClassInfo, .Create = CreateInstance<TListBox>};
constinit const TClassInfo TCheckListBox::ClassInfo{.Name = "TCheckListBox",
                                                    .Parent = &TCustomListBox::ClassInfo,
                                                    .Create = CreateInstance<TCheckListBox>,
                                                    .Properties = CheckListBoxProperties};

TCustomListBox::TCustomListBox(TComponent* owner) : TWinControl(owner), items_(std::make_unique<TItemStrings>()) {
    // The handler captures this; items_ is a member, so it cannot outlive the list box it calls
    // into.
    items_->OnChange = [this] { ItemsChanged(); };
    SetBounds(0, 0, 121, 97);
    SetColorDefault(clWindow, false);
    SetTabStop(true);
}

TCustomListBox::~TCustomListBox() = default;

void TCustomListBox::SetItemIndex(int index) {
    // Example: with 3 items, 5 or -2 becomes -1, while 2 stays 2.
    item_index_ = index >= 0 && index < items_->Count() ? index : -1;
    PeerChanged(TPeerChange::Text);
}

void TCustomListBox::SetMultiSelect(bool multi_select) {
    multi_select_ = multi_select;
    PeerChanged(TPeerChange::ReadOnly);
}

void TCustomListBox::SetColumns(int columns) {
    columns_ = columns < 0 ? 0 : columns;
    PeerChanged(TPeerChange::ReadOnly);
}

void TCustomListBox::SetSorted(bool sorted) {
    sorted_ = sorted;
    // Turning Sorted off keeps the current order.
    if (sorted_) SortItems();
}

void TCustomListBox::SortItems() {
    // SetStrings below raises OnChange, which runs ItemsChanged and calls back here; the flag ends
    // that inner call at once.
    if (sorting_) return;
    const TScopedValue sorting(sorting_, true);
    std::vector<std::string> items = items_->Strings();
    // Stable, so lines equal under LessTextAscii keep their relative order.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return LessTextAscii(a, b); });
    items_->SetStrings(items);
}

void TCustomListBox::ItemsChanged() {
    if (sorted_) SortItems();
    // item_index_ stays a position: after a re-sort it points at whichever line now sits there.
    if (item_index_ >= items_->Count()) item_index_ = -1;
    PeerChanged(TPeerChange::Text);
}

void TCustomListBox::ItemPicked(int index) {
    // Repeating the current index, or one outside the list, clicks nothing.
    if (index < 0 || index >= items_->Count() || index == item_index_) return;
    item_index_ = index;
    Click();
}

std::unique_ptr<TControlPeer> TCustomListBox::CreatePeer(TPeerFactory& factory) {
    return factory.CreatePeer(*this, TControlKind::ListBox);
}

TCheckBoxState TCheckListBox::State(int index) const {
    // The items' own range check and message.
    (void)Items()->Get(index);
    // A position never given a state reads as unchecked.
    return static_cast<std::size_t>(index) < states_.size() ? states_[static_cast<std::size_t>(index)]
                                                             : TCheckBoxState::cbUnchecked;
}

void TCheckListBox::SetState(int index, TCheckBoxState state) {
    (void)Items()->Get(index);
    // Example: with states_ empty, SetState(3, ...) grows it to 4 entries before storing at index
    // 3.
    if (states_.size() <= static_cast<std::size_t>(index)) states_.resize(static_cast<std::size_t>(index) + 1);
    states_[static_cast<std::size_t>(index)] = state;
    PeerChanged(TPeerChange::Text);
}

void TCheckListBox::SetChecked(int index, bool checked) {
    SetState(index, checked ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked);
}

void TCheckListBox::ToggleItem(int index) {
    // Cycle: unchecked goes to grayed when AllowGrayed is set, else to checked; grayed goes to
    // checked; checked goes to unchecked.
    switch (State(index)) {
    case TCheckBoxState::cbUnchecked:
        SetState(index, allow_grayed_ ? TCheckBoxState::cbGrayed : TCheckBoxState::cbChecked);
        break;
    case TCheckBoxState::cbGrayed: SetState(index, TCheckBoxState::cbChecked); break;
    case TCheckBoxState::cbChecked: SetState(index, TCheckBoxState::cbUnchecked); break;
    }
    // OnClickCheck follows each toggle, once the new state is stored.
    if (on_click_check_) on_click_check_(this);
}

void TCheckListBox::ItemsChanged() {
    // The states belong to positions; a shorter list drops those past its end.
    if (states_.size() > static_cast<std::size_t>(Items()->Count())) states_.resize(static_cast<std::size_t>(Items()->Count()));
    // Trimmed before the base runs, so the redraw it asks for sees states that match the list: 5
    // states and 3 items leave 3.
    TCustomListBox::ItemsChanged();
}

}  // namespace vcl
