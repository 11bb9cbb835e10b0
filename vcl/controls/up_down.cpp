/*
 * Exposes an up-down control to the form reader and keeps its position inside the range set by Min
 * and Max. While the form is loading, Position is stored as read. Loaded then clamps it, finds the
 * associate by its stored name and writes the position into it. After loading, each setter that
 * changes what the associate shows rewrites its text. Step moves the position by one increment for
 * an arrow press, wrapping or stopping at the ends.
 */
#include "vcl/up_down.h"

#include <algorithm>
#include <cstdint>

#include "vcl/class_table_builders.h"
#include "vcl/combo_box.h"
#include "vcl/edit.h"

namespace vcl {

namespace {

constexpr TIdentEntry Orientations[] = {
    {"udHorizontal", static_cast<int>(TUDOrientation::udHorizontal)},
    {"udVertical", static_cast<int>(TUDOrientation::udVertical)},
};

constexpr TIdentEntry AlignButtons[] = {
    {"udLeft", static_cast<int>(TUDAlignButton::udLeft)},
    {"udRight", static_cast<int>(TUDAlignButton::udRight)},
};

constexpr TPropertyInfo UpDownProperties[] = {
    IntegerProperty<&TUpDown::SetMin>("Min"),
    IntegerProperty<&TUpDown::SetMax>("Max"),
    IntegerProperty<&TUpDown::SetPosition>("Position"),
    IntegerProperty<&TUpDown::SetIncrement>("Increment"),
    BooleanProperty<&TUpDown::SetWrap>("Wrap"),
    BooleanProperty<&TUpDown::SetThousands>("Thousands"),
    BooleanProperty<&TUpDown::SetArrowKeys>("ArrowKeys"),
    EnumProperty<&TUpDown::SetOrientation>("Orientation", Orientations),
    EnumProperty<&TUpDown::SetAlignButton>("AlignButton", AlignButtons),
    ReferenceProperty<&TUpDown::SetAssociateName>("Associate"),
    EventProperty<&TUpDown::SetOnClick>("OnClick"),
    EventProperty<&TUpDown::SetOnChanging>("OnChanging"),
    EventProperty<&TUpDown::SetOnChangingEx>("OnChangingEx"),
};

}  // namespace

constinit const TClassInfo TUpDown::ClassInfo{.Name = "TUpDown",
                                              .Parent = &TWinControl::ClassInfo,
                                              .Create = CreateInstance<TUpDown>,
                                              .Properties = UpDownProperties};

TUpDown::TUpDown(TComponent* owner) : TWinControl(owner) {
    // The default size is 17 pixels wide and 25 high, and the control stays out of the Tab cycle
    // unless TabStop is set again.
    SetBounds(0, 0, 17, 25);
    SetTabStop(false);
}

void TUpDown::SetPosition(int position) {
    // While the description is read, Position may come before the range it lies in.
    position_ = (ComponentState() & csLoading) ? position : std::clamp(position, std::min(min_, max_), std::max(min_, max_));
    // The associate's text changes before the peer hears of the new value, and ShowInAssociate
    // does nothing while loading.
    ShowInAssociate();
    PeerChanged(TPeerChange::Value);
}

void TUpDown::SetThousands(bool thousands) {
    thousands_ = thousands;
    // The position is unchanged, so only the associate's text is rewritten with or without
    // separators.
    ShowInAssociate();
}

void TUpDown::SetOrientation(TUDOrientation orientation) {
    orientation_ = orientation;
    PeerChanged(TPeerChange::Value);
}

void TUpDown::SetAssociate(TWinControl* control) {
    // Setting the same control again, or the up-down itself, changes nothing and leaves the free
    // notification as it was.
    if (control == associate_ || control == this) return;
    // The old associate stops notifying this control before the new one starts, so only the
    // current associate can clear the field in Notification.
    if (associate_) associate_->RemoveFreeNotification(this);
    associate_ = control;
    if (associate_) associate_->FreeNotification(this);
    ShowInAssociate();
}

std::string TUpDown::PositionText() const {
    const bool negative = position_ < 0;
    // The magnitude is taken in 64 bits, so negating the smallest int cannot overflow.
    const std::string digits = std::to_string(negative ? -std::int64_t{position_} : std::int64_t{position_});
    std::string text = negative ? "-" : "";
    for (std::size_t at = 0; at < digits.size(); ++at) {
        // A separator before each group of three digits counted from the right, but the first.
        if (thousands_ && at > 0 && (digits.size() - at) % 3 == 0) text += ',';
        text += digits[at];
    }
    return text;
}

void TUpDown::Step(TUDBtnType button) {
    const int low = std::min(min_, max_);
    const int high = std::max(min_, max_);
    // Min above Max turns the arrows round, as on the platform.
    const bool up = (button == TUDBtnType::btNext) == (min_ <= max_);
    // The sum is taken in 64 bits, so a position near the int limits plus the increment cannot
    // overflow before the range checks.
    std::int64_t next = std::int64_t{position_} + (up ? increment_ : -std::int64_t{increment_});
    // Wrapping jumps to the opposite end and is not modular. With range 0 to 10, position 9 and
    // increment 5, next is 14, which becomes 0 with Wrap and 10 without it.
    if (next > high) next = wrap_ ? low : high;
    if (next < low) next = wrap_ ? high : low;
    // SetPosition clamps again and updates the associate and peer. Click fires even when the
    // position was already at an end and did not move.
    SetPosition(static_cast<int>(next));
    Click();
}

void TUpDown::ShowInAssociate() {
    // With no associate, or while loading, nothing is written; Loaded calls this again once the
    // associate is resolved.
    if (!associate_ || (ComponentState() & csLoading)) return;
    // The platform keeps one window text, which an edit calls Text and a panel Caption; here
    // the text controls keep theirs apart, so the position goes where the associate shows it.
    const std::string text = PositionText();
    if (auto* edit = dynamic_cast<TCustomEdit*>(associate_))
        edit->SetText(text);
    else if (auto* combo_box = dynamic_cast<TCustomComboBox*>(associate_))
        combo_box->SetText(text);
    else
        associate_->SetCaption(text);
}

void TUpDown::Loaded() {
    TWinControl::Loaded();
    // Position may have been read before Min and Max, so it is clamped only here, after every
    // property is in.
    position_ = std::clamp(position_, std::min(min_, max_), std::max(min_, max_));
    // The associate is looked up by name among the owner's components. A name that is not found,
    // or a component that is not windowed, gives null, and SetAssociate then leaves the up-down
    // without an associate.
    if (!associate_name_.empty() && Owner())
        SetAssociate(dynamic_cast<TWinControl*>(Owner()->FindComponent(associate_name_)));
    // The name is used only once, during loading; later associates are set directly through
    // SetAssociate.
    associate_name_.clear();
    ShowInAssociate();
}

void TUpDown::Notification(TComponent* component, TOperation operation) {
    // The associate is being destroyed, so only the pointer is dropped, and no
    // RemoveFreeNotification is sent to it.
    if (operation == TOperation::opRemove && component == associate_) associate_ = nullptr;
    TWinControl::Notification(component, operation);
}

std::unique_ptr<TControlPeer> TUpDown::CreatePeer(TPeerFactory& factory) {
    return factory.CreatePeer(*this, TControlKind::UpDown);
}

}  // namespace vcl
