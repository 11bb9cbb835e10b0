/*
 * Publishes the combo box classes and implements their selection model, which keeps item_index_
 * and text_ in step. An index read from a description is held until Loaded, and a sorted box
 * re-sorts its list whenever the list changes. TColorBox builds its items from the colour
 * identifiers according to its style bits and keeps a parallel colors_ vector, so an item index
 * maps to a colour and selection works by colour. Picks and typing arrive through ItemPicked and
 * TextEdited, which raise the click, select and change events.
 */
#include "vcl/combo_box.h"

#include <algorithm>
#include <climits>

#include "vcl/class_table_builders.h"
#include "vcl/name_rules.h"
#include "vcl/scoped_value.h"

namespace vcl {

namespace {

constexpr TIdentEntry ComboBoxStyles[] = {
    {"csDropDown", static_cast<int>(TComboBoxStyle::csDropDown)},
    {"csSimple", static_cast<int>(TComboBoxStyle::csSimple)},
    {"csDropDownList", static_cast<int>(TComboBoxStyle::csDropDownList)},
    {"csOwnerDrawFixed", static_cast<int>(TComboBoxStyle::csOwnerDrawFixed)},
    {"csOwnerDrawVariable", static_cast<int>(TComboBoxStyle::csOwnerDrawVariable)},
};

constexpr TIdentEntry CharCases[] = {
    {"ecNormal", static_cast<int>(TEditCharCase::ecNormal)},
    {"ecUpperCase", static_cast<int>(TEditCharCase::ecUpperCase)},
    {"ecLowerCase", static_cast<int>(TEditCharCase::ecLowerCase)},
};

// These values are bit numbers, not masks: Populate tests each one with 1u << part.
constexpr TIdentEntry ColorBoxStyles[] = {
    {"cbStandardColors", cbStandardColors}, {"cbExtendedColors", cbExtendedColors},
    {"cbSystemColors", cbSystemColors},     {"cbIncludeNone", cbIncludeNone},
    {"cbIncludeDefault", cbIncludeDefault}, {"cbCustomColor", cbCustomColor},
    {"cbPrettyNames", cbPrettyNames},       {"cbCustomColors", cbCustomColors},
};

// What every combo box class publishes; each class adds its own.
constexpr TPropertyInfo CustomComboBoxProperties[] = {
    IntegerProperty<&TCustomComboBox::SetDropDownCount>("DropDownCount"),
    IntegerProperty<&TCustomComboBox::SetItemHeight>("ItemHeight"),
    BooleanProperty<&TCustomComboBox::SetAutoComplete>("AutoComplete"),
    BooleanProperty<&TCustomComboBox::SetAutoDropDown>("AutoDropDown"),
    BooleanProperty<&TCustomComboBox::SetAutoCloseUp>("AutoCloseUp"),
    IntegerProperty<&TCustomComboBox::SetDropDownWidth>("DropDownWidth"),
    StringProperty<&TCustomComboBox::SetImeName>("ImeName"),
    EventProperty<&TCustomComboBox::SetOnChange>("OnChange"),
    EventProperty<&TCustomComboBox::SetOnClick>("OnClick"),
    EventProperty<&TCustomComboBox::SetOnSelect>("OnSelect"),
    EventProperty<&TCustomComboBox::SetOnDropDown>("OnDropDown"),
    EventProperty<&TCustomComboBox::SetOnCloseUp>("OnCloseUp"),
    KeptEventProperty<&TCustomComboBox::KeptEvents>("OnDrawItem"),
    KeptEventProperty<&TCustomComboBox::KeptEvents>("OnMeasureItem"),
};

// Published only by TComboBox. MaxLength accepts 0 to INT_MAX in a description, and the setter
// also turns a negative value into 0.
constexpr TPropertyInfo ComboBoxProperties[] = {
    ObjectProperty<&TCustomComboBox::Items>("Items"),
    IntegerProperty<&TCustomComboBox::SetItemIndex>("ItemIndex"),
    StringProperty<&TCustomComboBox::SetText>("Text"),
    EnumProperty<&TCustomComboBox::SetStyle>("Style", ComboBoxStyles),
    BooleanProperty<&TCustomComboBox::SetSorted>("Sorted"),
    IntegerProperty<&TCustomComboBox::SetMaxLength>("MaxLength", {}, {0, INT_MAX}),
    EnumProperty<&TCustomComboBox::SetCharCase>("CharCase", CharCases),
    StringProperty<&TCustomComboBox::SetTextHint>("TextHint"),
    IntegerProperty<&TCustomComboBox::SetAutoCompleteDelay>("AutoCompleteDelay"),
};

// Style is a set property whose identifiers name bits; Selected and the two colour properties also
// accept the names in ColorIdents.
constexpr TPropertyInfo ColorBoxProperties[] = {
    SetProperty<&TColorBox::SetStyle>("Style", ColorBoxStyles),
    IntegerProperty<&TColorBox::SetSelected>("Selected", ColorIdents),
    IntegerProperty<&TColorBox::SetDefaultColorColor>("DefaultColorColor", ColorIdents),
    IntegerProperty<&TColorBox::SetNoneColorColor>("NoneColorColor", ColorIdents),
};

// The colours beyond the sixteen that the platform names, and the names it gives them.
struct TNamedColor {
    // The identifier listed when cbPrettyNames is off.
    std::string_view Name;
    // The item text used when cbPrettyNames is on.
    std::string_view PrettyName;
    TColor Color;
};
// Populate adds these right after clWhite when cbExtendedColors is set.
constexpr TNamedColor ExtendedColors[] = {
    {"clMoneyGreen", "Money Green", 0xC0DCC0},
    {"clSkyBlue", "Sky Blue", 0xF0CAA6},
    {"clCream", "Cream", 0xF0FBFF},
    {"clMedGray", "Medium Gray", 0xA4A0A0},
};

}  // namespace

constinit const TClassInfo TCustomComboBox::ClassInfo{
    .Name = "TCustomComboBox", .Parent = &TWinControl::ClassInfo, .Properties = CustomComboBoxProperties};
constinit const TClassInfo TComboBox::ClassInfo{.Name = "TComboBox",
                                                .Parent = &TCustomComboBox::ClassInfo,
                                                .Create = CreateInstance<TComboBox>,
                                                .Properties = ComboBoxProperties};
constinit const TClassInfo TColorBox::ClassInfo{.Name = "TColorBox",
                                                .Parent = &TCustomComboBox::ClassInfo,
                                                .Create = CreateInstance<TColorBox>,
                                                .Properties = ColorBoxProperties};

TCustomComboBox::TCustomComboBox(TComponent* owner)
    : TWinControl(owner), items_(std::make_unique<TItemStrings>()) {
    // Any change to the item list goes through ItemsChanged, which re-sorts and checks the index.
    items_->OnChange = [this] { ItemsChanged(); };
    SetBounds(0, 0, 145, 21);
    SetColorDefault(clWindow, false);
    SetTabStop(true);
}

TCustomComboBox::~TCustomComboBox() = default;

void TCustomComboBox::SetItemIndex(int index) {
    // While the description is read the items may not be there yet.
    if (ComponentState() & csLoading) {
        stored_item_index_ = index;
        return;
    }
    SelectIndex(index);
}

void TCustomComboBox::SelectIndex(int index) {
    // An index out of range, including -1 or one past the end, selects nothing and leaves text_ as
    // it was; for example, index 5 with 3 items gives -1.
    item_index_ = index >= 0 && index < items_->Count() ? index : -1;
    if (item_index_ >= 0) text_ = items_->Get(item_index_);
    PeerChanged(TPeerChange::Text);
}

void TCustomComboBox::Loaded() {
    TWinControl::Loaded();
    // std::exchange resets the held value to -1 as it passes it to SetItemIndex; a negative held
    // index is never applied.
    if (stored_item_index_ >= 0) SetItemIndex(std::exchange(stored_item_index_, -1));
}

void TCustomComboBox::SetText(std::string_view text) {
    text_ = text;
    // A text that is an item selects it; any other selects none.
    item_index_ = items_->IndexOf(text);
    // The match IndexOf returns is confirmed by exact comparison; if that item's text differs,
    // nothing is selected.
    if (item_index_ >= 0 && items_->Get(item_index_) != text) item_index_ = -1;
    PeerChanged(TPeerChange::Text);
}

void TCustomComboBox::SetStyle(TComboBoxStyle style) {
    style_ = style;
    // Style, drop-down count, hint and max length all reach the peer as a ReadOnly change.
    PeerChanged(TPeerChange::ReadOnly);
}

void TCustomComboBox::SetDropDownCount(int count) {
    drop_down_count_ = count;
    PeerChanged(TPeerChange::ReadOnly);
}

void TCustomComboBox::SetTextHint(std::string hint) {
    text_hint_ = std::move(hint);
    PeerChanged(TPeerChange::ReadOnly);
}

void TCustomComboBox::SetMaxLength(int max_length) {
    max_length_ = max_length < 0 ? 0 : max_length;
    PeerChanged(TPeerChange::ReadOnly);
}

void TCustomComboBox::SetSorted(bool sorted) {
    sorted_ = sorted;
    // Turning sorting off leaves the current order in place.
    if (sorted_) SortItems();
}

void TCustomComboBox::SortItems() {
    // SetStrings below triggers OnChange, which leads back here through ItemsChanged; the sorting_
    // flag, reset when the scoped value goes out of scope, stops that second pass.
    if (sorting_) return;
    const TScopedValue sorting(sorting_, true);
    std::vector<std::string> items = items_->Strings();
    // stable_sort keeps items that compare equal in their previous relative order.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return LessTextAscii(a, b); });
    items_->SetStrings(items);
}

void TCustomComboBox::ItemsChanged() {
    if (sorted_) SortItems();
    // An index past the new end is dropped; an index still in range is kept as it is.
    if (item_index_ >= items_->Count()) item_index_ = -1;
    PeerChanged(TPeerChange::Text);
}

void TCustomComboBox::ItemPicked(int index) {
    // An invalid index, or picking the current item again, raises no events.
    if (index < 0 || index >= items_->Count() || index == item_index_) return;
    item_index_ = index;
    text_ = items_->Get(index);
    // Event order: OnClick through Click, then OnSelect, then OnChange.
    Click();
    if (on_select_) on_select_(this);
    Change();
}

void TCustomComboBox::TextEdited(std::string_view text) {
    // Identical text raises no change, and any edit clears the selection even when the text
    // matches an item.
    if (text == text_) return;
    text_ = text;
    item_index_ = -1;
    Change();
}

void TCustomComboBox::Change() {
    if (on_change_) on_change_(this);
}

std::unique_ptr<TControlPeer> TCustomComboBox::CreatePeer(TPeerFactory& factory) {
    return factory.CreatePeer(*this, TControlKind::ComboBox);
}

TColorBox::TColorBox(TComponent* owner) : TCustomComboBox(owner) {
    // The qualified call sets the combo style, because TColorBox::SetStyle takes the colour-box
    // style set instead.
    TCustomComboBox::SetStyle(TComboBoxStyle::csDropDownList);
    Populate();
    // Starts with black; if black is not among the items, no item is selected and Selected() still
    // returns clBlack.
    SetSelected(clBlack);
}

void TColorBox::SetStyle(TColorBoxStyles style) {
    // The colour is read before the rebuild so that the same colour is selected again in the new
    // list if it is still there.
    const TColor selected = Selected();
    style_ = style;
    Populate();
    SetSelected(selected);
}

void TColorBox::Populate() {
    // A style value is a bit number: cbSystemColors is set when bit 1u << cbSystemColors of style_
    // is.
    auto has = [this](TColorBoxStyle part) { return (style_ & (1u << part)) != 0; };
    const bool pretty = has(cbPrettyNames);
    std::vector<std::string> names;
    colors_.clear();
    // The colour table also holds other names of the same colours (clLtGray, cl3DFace) and the
    // extended ones among the rest: each colour is listed once, under its first name.
    auto add = [&](std::string_view name, std::string_view pretty_name, TColor color) {
        // Duplicate colours are skipped, so each colour is listed under the first name seen for
        // it.
        if (std::find(colors_.begin(), colors_.end(), color) != colors_.end()) return;
        names.emplace_back(pretty ? pretty_name : name);
        colors_.push_back(color);
    };
    // With cbCustomColor the first item is a Custom entry holding black, so black among the
    // standard colours is later skipped as a duplicate.
    if (has(cbCustomColor)) add("Custom...", "Custom...", clBlack);
    for (const TIdentEntry& entry : ColorIdents) {
        // clNone and clDefault are left out here; only their own style bits add them, at the end.
        if (entry.Value == clNone || entry.Value == clDefault) continue;
        const bool system = IsSystemColor(entry.Value);
        // substr(2) drops the two-letter prefix, so an identifier such as clRed shows as Red with
        // pretty names.
        if (system ? has(cbSystemColors) : has(cbStandardColors)) add(entry.Name, entry.Name.substr(2), entry.Value);
        // The extended colours follow clWhite even when cbStandardColors is off and white itself
        // is not listed.
        if (!system && entry.Value == clWhite && has(cbExtendedColors))
            for (const TNamedColor& extended : ExtendedColors) add(extended.Name, extended.PrettyName, extended.Color);
    }
    if (has(cbIncludeNone)) add("clNone", "None", clNone);
    if (has(cbIncludeDefault)) add("clDefault", "Default", clDefault);
    Items()->SetStrings(names);
}

TColor TColorBox::ItemColor(int index) const noexcept {
    // Any index outside colors_, including -1, gives clNone.
    return index >= 0 && static_cast<std::size_t>(index) < colors_.size() ? colors_[static_cast<std::size_t>(index)]
                                                                           : clNone;
}

// With no item selected, the last colour passed to SetSelected is returned, even one the list
// lacks.
TColor TColorBox::Selected() const noexcept { return ItemIndex() >= 0 ? ItemColor(ItemIndex()) : selected_; }

void TColorBox::SetSelected(TColor color) {
    selected_ = color;
    const auto found = std::find(colors_.begin(), colors_.end(), color);
    // A colour not in colors_ gives index -1 and clears the selection.
    const int index = found == colors_.end() ? -1 : static_cast<int>(found - colors_.begin());
    // Loading or not, the items are the box's own: the choice applies at once.
    SelectIndex(index);
}

}  // namespace vcl
