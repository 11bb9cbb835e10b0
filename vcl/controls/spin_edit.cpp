/*
 * Describes TSpinEdit's range, value, step and editor flag for loading. After each change it keeps
 * the shown text equal to the decimal form of Value. Setting either limit sends the current value
 * back through SetValue, which clamps it with Checked.
 */
#include "vcl/spin_edit.h"

#include <algorithm>
#include <string>

#include "vcl/class_table_builders.h"

namespace vcl {

namespace {
constexpr TPropertyInfo SpinEditProperties[] = {
    IntegerProperty<&TSpinEdit::SetMinValue>("MinValue"),
    IntegerProperty<&TSpinEdit::SetMaxValue>("MaxValue"),
    IntegerProperty<&TSpinEdit::SetValue>("Value"),
    IntegerProperty<&TSpinEdit::SetIncrement>("Increment"),
    BooleanProperty<&TSpinEdit::SetEditorEnabled>("EditorEnabled"),
};
}  // namespace

constinit const TClassInfo TSpinEdit::ClassInfo{.Name = "TSpinEdit",
                                                .Parent = &TCustomEdit::ClassInfo,
                                                .Create = CreateInstance<TSpinEdit>,
                                                .Properties = SpinEditProperties};

TSpinEdit::TSpinEdit(TComponent* owner) : TCustomEdit(owner) {
    SetBounds(0, 0, 121, 22);
    SetText("0");
}

// When Limited() is false the value passes unchanged. Otherwise the two limits are ordered first,
// so with min 10 and max 5, 12 clamps to 10 and 3 clamps to 5.
int TSpinEdit::Checked(int value) const noexcept {
    if (!Limited()) return value;
    return std::clamp(value, std::min(min_value_, max_value_), std::max(min_value_, max_value_));
}

// The limits come before Value in a description, and each one holds Value to it at once.
void TSpinEdit::SetMinValue(int value) {
    min_value_ = value;
    SetValue(value_);
    PeerChanged(TPeerChange::ReadOnly);
}

void TSpinEdit::SetMaxValue(int value) {
    max_value_ = value;
    SetValue(value_);
    PeerChanged(TPeerChange::ReadOnly);
}

void TSpinEdit::SetValue(int value) {
    value_ = Checked(value);
    // The text is rewritten even when the clamped value equals the old one, so text and Value
    // never drift apart.
    SetText(std::to_string(value_));
}

std::unique_ptr<TControlPeer> TSpinEdit::CreatePeer(TPeerFactory& factory) {
    return factory.CreatePeer(*this, TControlKind::SpinEdit);
}

}  // namespace vcl
