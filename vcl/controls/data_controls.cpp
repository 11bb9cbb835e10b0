/*
 * Builds the class tables that let descriptions create the data-aware edit, check box, memo, combo
 * box and lookup combo box, and set their published properties by name. Each table is a constexpr
 * array of entries that bind a property name to a setter or member of the control. Each ClassInfo
 * record pairs a table with a factory and a parent record, and the parent's table supplies the
 * inherited entries. The memo and lookup combo box take TWinControl as parent rather than their
 * visual ancestors, so their tables restate by hand the ancestor properties they keep. The lookup
 * combo box's constructor fixes its drop-down-list style.
 */
#include "vcl/data_controls.h"

#include <climits>

#include "vcl/class_table_builders.h"
#include "vcl/component_reference.h"

namespace vcl {

namespace {

// Gives a control its DataSource entry, read as a component name and passed to that control's own
// SetDataSource, so one template serves every table below.
template <typename Control>
constexpr TPropertyInfo DataSourceOf() {
    return ComponentNameProperty<&Control::SetDataSource>("DataSource");
}
// The DataField entry, a plain string handed to the control's SetDataField.
template <typename Control>
constexpr TPropertyInfo DataFieldOf() {
    return StringProperty<&Control::SetDataField>("DataField");
}

// The memo's scroll bars, as TMemo stores them.
constexpr TIdentEntry ScrollStyleIdents[] = {
    {"ssNone", static_cast<int>(TScrollStyle::ssNone)},
    {"ssHorizontal", static_cast<int>(TScrollStyle::ssHorizontal)},
    {"ssVertical", static_cast<int>(TScrollStyle::ssVertical)},
    {"ssBoth", static_cast<int>(TScrollStyle::ssBoth)},
};

// Each identifier's value is the matching TComboBoxStyle value, so a Style name in a description
// maps straight onto the enum.
constexpr TIdentEntry ComboBoxStyles[] = {
    {"csDropDown", static_cast<int>(TComboBoxStyle::csDropDown)},
    {"csSimple", static_cast<int>(TComboBoxStyle::csSimple)},
    {"csDropDownList", static_cast<int>(TComboBoxStyle::csDropDownList)},
    {"csOwnerDrawFixed", static_cast<int>(TComboBoxStyle::csOwnerDrawFixed)},
    {"csOwnerDrawVariable", static_cast<int>(TComboBoxStyle::csOwnerDrawVariable)},
};

// Only the two data bindings: every other edit property comes through the parent TCustomEdit
// table.
constexpr TPropertyInfo DBEditProperties[] = {
    DataSourceOf<TDBEdit>(),
    DataFieldOf<TDBEdit>(),
};

// Adds the read-only flag and the ValueChecked and ValueUnchecked strings to the entries that
// TCustomCheckBox's table supplies.
constexpr TPropertyInfo DBCheckBoxProperties[] = {
    DataSourceOf<TDBCheckBox>(),
    DataFieldOf<TDBCheckBox>(),
    BooleanProperty<&TDBCheckBox::SetReadOnly>("ReadOnly"),
    StringProperty<&TDBCheckBox::SetValueChecked>("ValueChecked"),
    StringProperty<&TDBCheckBox::SetValueUnchecked>("ValueUnchecked"),
};

// The memo's own published properties but its Lines, which are the field's.
constexpr TPropertyInfo DBMemoProperties[] = {
    DataSourceOf<TDBMemo>(),
    DataFieldOf<TDBMemo>(),
    BooleanProperty<&TDBMemo::SetAutoDisplay>("AutoDisplay"),
    IntegerProperty<&TDBMemo::SetMaxLength>("MaxLength", {}, {0, INT_MAX}),
    StringProperty<&TMemo::SetImeName>("ImeName"),
    BooleanProperty<&TMemo::SetWordWrap>("WordWrap"),
    EnumProperty<&TMemo::SetScrollBars>("ScrollBars", ScrollStyleIdents),
    BooleanProperty<&TMemo::SetReadOnly>("ReadOnly"),
    BooleanProperty<&TMemo::SetWantReturns>("WantReturns"),
    BooleanProperty<&TMemo::SetWantTabs>("WantTabs"),
};

// Unlike the memo, this combo box keeps TCustomComboBox as parent, and its entries name
// TCustomComboBox members directly. Items is read as an object property rather than through a
// setter.
constexpr TPropertyInfo DBComboBoxProperties[] = {
    DataSourceOf<TDBComboBox>(),
    DataFieldOf<TDBComboBox>(),
    ObjectProperty<&TCustomComboBox::Items>("Items"),
    EnumProperty<&TCustomComboBox::SetStyle>("Style", ComboBoxStyles),
    BooleanProperty<&TCustomComboBox::SetSorted>("Sorted"),
    BooleanProperty<&TDBComboBox::SetReadOnly>("ReadOnly"),
};

// Lists by hand the combo box settings a lookup list keeps, since its parent is TWinControl. With
// no Items or Style entry here, neither can be set from a description.
constexpr TPropertyInfo DBLookupComboBoxProperties[] = {
    DataSourceOf<TDBLookupComboBox>(),
    DataFieldOf<TDBLookupComboBox>(),
    StringProperty<&TDBLookupComboBox::SetKeyField>("KeyField"),
    StringProperty<&TDBLookupComboBox::SetListField>("ListField"),
    ComponentNameProperty<&TDBLookupComboBox::SetListSource>("ListSource"),
    IntegerProperty<&TDBLookupComboBox::SetListFieldIndex>("ListFieldIndex"),
    // A shortcut: a key and its modifiers, as the platform stores them.
    IntegerProperty<&TDBLookupComboBox::SetNullValueKey>("NullValueKey"),
    IntegerProperty<&TDBLookupComboBox::SetDropDownRows>("DropDownRows"),
    IntegerProperty<&TCustomComboBox::SetDropDownWidth>("DropDownWidth"),
    BooleanProperty<&TDBLookupComboBox::SetReadOnly>("ReadOnly"),
    StringProperty<&TCustomComboBox::SetImeName>("ImeName"),
    EventProperty<&TCustomComboBox::SetOnClick>("OnClick"),
    EventProperty<&TCustomComboBox::SetOnCloseUp>("OnCloseUp"),
    EventProperty<&TCustomComboBox::SetOnDropDown>("OnDropDown"),
};

}  // namespace

// Each record joins a class name, its parent record for inherited entries, a factory and the table
// above.
constinit const TClassInfo TDBEdit::ClassInfo{.Name = "TDBEdit",
                                              .Parent = &TCustomEdit::ClassInfo,
                                              .Create = CreateInstance<TDBEdit>,
                                              .Properties = DBEditProperties};
constinit const TClassInfo TDBCheckBox::ClassInfo{.Name = "TDBCheckBox",
                                                  .Parent = &TCustomCheckBox::ClassInfo,
                                                  .Create = CreateInstance<TDBCheckBox>,
                                                  .Properties = DBCheckBoxProperties};
// Not TMemo's table: that one publishes the Lines.
constinit const TClassInfo TDBMemo::ClassInfo{.Name = "TDBMemo",
                                              .Parent = &TWinControl::ClassInfo,
                                              .Create = CreateInstance<TDBMemo>,
                                              .Properties = DBMemoProperties};
constinit const TClassInfo TDBComboBox::ClassInfo{.Name = "TDBComboBox",
                                                  .Parent = &TCustomComboBox::ClassInfo,
                                                  .Create = CreateInstance<TDBComboBox>,
                                                  .Properties = DBComboBoxProperties};
// Not a combo box's table: a lookup list has neither items nor a style of its own.
constinit const TClassInfo TDBLookupComboBox::ClassInfo{.Name = "TDBLookupComboBox",
                                                        .Parent = &TWinControl::ClassInfo,
                                                        .Create = CreateInstance<TDBLookupComboBox>,
                                                        .Properties = DBLookupComboBoxProperties};

// The style is set here because DBLookupComboBoxProperties has no Style entry through which a
// description could set it.
TDBLookupComboBox::TDBLookupComboBox(TComponent* owner) : TDataControl(owner) {
    SetStyle(TComboBoxStyle::csDropDownList);
}

}  // namespace vcl
