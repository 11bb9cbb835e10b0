/*
 * Publishes and implements the button-style controls: TButtonControl's alignment, word wrap and
 * click, the check box's three-state value and the radio button's checked flag. Values read from a
 * description are stored without click events. Outside loading, a state change clicks, and a radio
 * button that becomes checked unchecks the other radio buttons under the same parent. Loaded does
 * the same for a radio button read as checked once reading is done.
 */
#include "vcl/check_box.h"

#include "vcl/class_table_builders.h"

namespace vcl {

namespace {

constexpr TIdentEntry LeftRights[] = {
    {"taLeftJustify", static_cast<int>(TLeftRight::taLeftJustify)},
    {"taRightJustify", static_cast<int>(TLeftRight::taRightJustify)},
};

constexpr TIdentEntry CheckBoxStates[] = {
    {"cbUnchecked", static_cast<int>(TCheckBoxState::cbUnchecked)},
    {"cbChecked", static_cast<int>(TCheckBoxState::cbChecked)},
    {"cbGrayed", static_cast<int>(TCheckBoxState::cbGrayed)},
};

constexpr TPropertyInfo ButtonControlProperties[] = {
    EnumProperty<&TButtonControl::SetAlignment>("Alignment", LeftRights),
    BooleanProperty<&TButtonControl::SetWordWrap>("WordWrap"),
    EventProperty<&TButtonControl::SetOnClick>("OnClick"),
};

// AllowGrayed is published on the custom class, so TCheckBox inherits it.
constexpr TPropertyInfo CustomCheckBoxProperties[] = {
    BooleanProperty<&TCustomCheckBox::SetAllowGrayed>("AllowGrayed"),
};

// Checked and State both set state_, so in a description the later of the two wins.
constexpr TPropertyInfo CheckBoxProperties[] = {
    BooleanProperty<&TCustomCheckBox::SetChecked>("Checked"),
    EnumProperty<&TCustomCheckBox::SetState>("State", CheckBoxStates),
};

constexpr TPropertyInfo RadioButtonProperties[] = {
    BooleanProperty<&TRadioButton::SetChecked>("Checked"),
};

}  // namespace

constinit const TClassInfo TButtonControl::ClassInfo{
    .Name = "TButtonControl", .Parent = &TWinControl::ClassInfo, .Properties = ButtonControlProperties};
constinit const TClassInfo TCustomCheckBox::ClassInfo{
    .Name = "TCustomCheckBox", .Parent = &TButtonControl::ClassInfo, .Properties = CustomCheckBoxProperties};
constinit const TClassInfo TCheckBox::ClassInfo{.Name = "TCheckBox",
                                                .Parent = &TCustomCheckBox::ClassInfo,
                                                .Create = CreateInstance<TCheckBox>,
                                                .Properties = CheckBoxProperties};
constinit const TClassInfo TRadioButton::ClassInfo{.Name = "TRadioButton",
                                                   .Parent = &TButtonControl::ClassInfo,
                                                   .Create = CreateInstance<TRadioButton>,
                                                   .Properties = RadioButtonProperties};

TButtonControl::TButtonControl(TComponent* owner) : TWinControl(owner) { SetTabStop(true); }

void TButtonControl::SetAlignment(TLeftRight alignment) {
    alignment_ = alignment;
    // Alignment reaches the peer as a Text change, word wrap as its own WordWrap change.
    PeerChanged(TPeerChange::Text);
}

void TButtonControl::SetWordWrap(bool word_wrap) {
    word_wrap_ = word_wrap;
    PeerChanged(TPeerChange::WordWrap);
}

// Default bounds: 97 by 17.
TCustomCheckBox::TCustomCheckBox(TComponent* owner) : TButtonControl(owner) { SetBounds(0, 0, 97, 17); }

void TCustomCheckBox::SetState(TCheckBoxState state) {
    // An unchanged state does nothing, so no Click fires.
    if (state == state_) return;
    state_ = state;
    PeerChanged(TPeerChange::Text);
    // Click fires only outside loading, so reading a stored state raises no event.
    if (!(ComponentState() & csLoading)) Click();
}

void TCustomCheckBox::SetChecked(bool checked) {
    // Checked maps only to cbChecked or cbUnchecked and never yields cbGrayed.
    SetState(checked ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked);
}

void TCustomCheckBox::Toggle() {
    switch (state_) {
    case TCheckBoxState::cbUnchecked:
        // With AllowGrayed the cycle is unchecked, grayed, checked, unchecked; without it,
        // unchecked and checked alternate.
        SetState(allow_grayed_ ? TCheckBoxState::cbGrayed : TCheckBoxState::cbChecked);
        break;
    case TCheckBoxState::cbGrayed: SetState(TCheckBoxState::cbChecked); break;
    case TCheckBoxState::cbChecked: SetState(TCheckBoxState::cbUnchecked); break;
    }
}

std::unique_ptr<TControlPeer> TCustomCheckBox::CreatePeer(TPeerFactory& factory) {
    return factory.CreatePeer(*this, TControlKind::CheckBox);
}

TRadioButton::TRadioButton(TComponent* owner) : TButtonControl(owner) {
    SetBounds(0, 0, 113, 17);
    // Only the checked one of a group is a tab stop; the arrow keys reach the others.
    SetTabStop(false);
}

void TRadioButton::SetChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    PeerChanged(TPeerChange::Text);
    // Unchecking never touches siblings and never clicks.
    if (!checked_) return;
    // While a description is read, the siblings may not all be there yet: Loaded settles it.
    if (!(ComponentState() & csLoading)) {
        // Each sibling's SetChecked(false) returns before this point, so unchecking does not
        // recurse back here.
        UncheckSiblings();
        Click();
    }
}

void TRadioButton::Loaded() {
    TButtonControl::Loaded();
    // The first checked button whose Loaded runs keeps its check, since it unchecks the others
    // before their own Loaded runs.
    if (checked_) UncheckSiblings();
}

void TRadioButton::UncheckSiblings() {
    const TWinControl* parent = Parent();
    // Without a parent there are no siblings to uncheck.
    if (!parent) return;
    // Every control of the parent is scanned, and controls that are not radio buttons are skipped.
    for (int i = 0; i < parent->ControlCount(); ++i)
        if (auto* sibling = dynamic_cast<TRadioButton*>(parent->Controls(i)); sibling && sibling != this)
            sibling->SetChecked(false);
}

std::unique_ptr<TControlPeer> TRadioButton::CreatePeer(TPeerFactory& factory) {
    return factory.CreatePeer(*this, TControlKind::RadioButton);
}

}  // namespace vcl
