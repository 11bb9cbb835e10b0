/*
 * Labels show a text in their font and, while AutoSize is set, size themselves to it by measuring
 * through the peer factory. Each setter returns early on an unchanged value, then redraws through
 * Changed, re-measures through AdjustBounds, or both. A FocusControl read from a description waits
 * as a name until Loaded resolves it among the owner's components, and a free notification clears
 * it if that control goes. Pressing the label's accelerator moves the focus to that control.
 */
#include "vcl/label.h"

#include "vcl/class_table_builders.h"
#include "vcl/scoped_value.h"
#include "vcl/win_control.h"

namespace vcl {

namespace {

constexpr TIdentEntry TextLayouts[] = {
    {"tlTop", static_cast<int>(TTextLayout::tlTop)},
    {"tlCenter", static_cast<int>(TTextLayout::tlCenter)},
    {"tlBottom", static_cast<int>(TTextLayout::tlBottom)},
};

constexpr TIdentEntry EllipsisPositions[] = {
    {"epNone", static_cast<int>(TEllipsisPosition::epNone)},
    {"epPathEllipsis", static_cast<int>(TEllipsisPosition::epPathEllipsis)},
    {"epEndEllipsis", static_cast<int>(TEllipsisPosition::epEndEllipsis)},
    {"epWordEllipsis", static_cast<int>(TEllipsisPosition::epWordEllipsis)},
};

constexpr TPropertyInfo CustomLabelProperties[] = {
    EnumProperty<&TCustomLabel::SetAlignment>("Alignment", AlignmentIdents),
    BooleanProperty<&TCustomLabel::SetAutoSize>("AutoSize"),
    EnumProperty<&TCustomLabel::SetLayout>("Layout", TextLayouts),
    BooleanProperty<&TCustomLabel::SetTransparent>("Transparent"),
    BooleanProperty<&TCustomLabel::SetWordWrap>("WordWrap"),
    EventProperty<&TCustomLabel::SetOnClick>("OnClick"),
};

constexpr TPropertyInfo LabelProperties[] = {
    ReferenceProperty<&TCustomLabel::SetFocusControlName>("FocusControl"),
    BooleanProperty<&TCustomLabel::SetShowAccelChar>("ShowAccelChar"),
    EnumProperty<&TCustomLabel::SetEllipsisPosition>("EllipsisPosition", EllipsisPositions),
    IntegerProperty<&TCustomLabel::SetGlowSize>("GlowSize"),
};

constexpr TPropertyInfo DBTextProperties[] = {
    StringProperty<&TDBText::SetDataField>("DataField"),
    // Names a component the layer leaves out: kept as the name it is.
    ReferenceProperty<&TDBText::SetDataSource>("DataSource"),
};

}  // namespace

constinit const TClassInfo TCustomLabel::ClassInfo{
    .Name = "TCustomLabel", .Parent = &TGraphicControl::ClassInfo, .Properties = CustomLabelProperties};
constinit const TClassInfo TLabel::ClassInfo{.Name = "TLabel",
                                             .Parent = &TCustomLabel::ClassInfo,
                                             .Create = CreateInstance<TLabel>,
                                             .Properties = LabelProperties};
constinit const TClassInfo TDBText::ClassInfo{.Name = "TDBText",
                                              .Parent = &TCustomLabel::ClassInfo,
                                              .Create = CreateInstance<TDBText>,
                                              .Properties = DBTextProperties};

TCustomLabel::TCustomLabel(TComponent* owner) : TGraphicControl(owner) {
    SetBounds(0, 0, 65, 17);
    SetColorDefault(clBtnFace, true);
}

TLabel::TLabel(TComponent* owner) : TCustomLabel(owner) {}

// A data-bound text keeps the size it is given unless AutoSize is read as true.
TDBText::TDBText(TComponent* owner) : TCustomLabel(owner) { SetAutoSize(false); }

void TCustomLabel::SetAlignment(TAlignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    Changed();
}

void TCustomLabel::SetAutoSize(bool auto_size) {
    if (auto_size == auto_size_) return;
    auto_size_ = auto_size;
    // Only re-measures: turning AutoSize off leaves the bounds as they are, because AdjustBounds
    // then returns at once.
    AdjustBounds();
}

void TCustomLabel::SetLayout(TTextLayout layout) {
    if (layout == layout_) return;
    layout_ = layout;
    Changed();
}

void TCustomLabel::SetTransparent(bool transparent) {
    if (transparent == transparent_) return;
    transparent_ = transparent;
    Changed();
}

void TCustomLabel::SetEllipsisPosition(TEllipsisPosition position) {
    if (position == ellipsis_position_) return;
    ellipsis_position_ = position;
    Changed();
}

void TCustomLabel::SetWordWrap(bool word_wrap) {
    if (word_wrap == word_wrap_) return;
    word_wrap_ = word_wrap;
    AdjustBounds();
    Changed();
}

void TCustomLabel::SetShowAccelChar(bool show_accel_char) {
    if (show_accel_char == show_accel_char_) return;
    show_accel_char_ = show_accel_char;
    AdjustBounds();
    Changed();
}

void TCustomLabel::SetFocusControl(TWinControl* control) {
    if (control == focus_control_) return;
    if (focus_control_) focus_control_->RemoveFreeNotification(this);
    focus_control_ = control;
    // Setting a control directly drops any name still waiting from loading, so Loaded will not
    // replace it.
    focus_control_name_.clear();
    if (focus_control_) focus_control_->FreeNotification(this);
    Changed();
}

void TCustomLabel::SetFocusControlName(std::string_view name) {
    // The target may not exist yet while loading; the name waits for Loaded.
    if (ComponentState() & csLoading) {
        focus_control_name_ = name;
        return;
    }
    // With no owner, no component of that name, or one that is no windowed control, the reference
    // becomes nullptr.
    SetFocusControl(Owner() ? dynamic_cast<TWinControl*>(Owner()->FindComponent(name)) : nullptr);
}

void TCustomLabel::AcceleratorPressed() {
    // Does nothing when no target is set or it cannot take the focus (it, or a control that
    // contains it, is hidden or disabled).
    if (focus_control_ && focus_control_->CanFocus()) focus_control_->SetFocus();
}

void TCustomLabel::Loaded() {
    // After the base, a waiting name is resolved from a copy, because SetFocusControl clears
    // focus_control_name_, which a view into it would still read; the size is measured last.
    TGraphicControl::Loaded();
    // A reference to what is not there, or is no windowed control, stays nil, as a designer
    // that lost the control would leave it.
    if (!focus_control_name_.empty()) SetFocusControlName(std::string(focus_control_name_));
    AdjustBounds();
}

void TCustomLabel::Notification(TComponent* component, TOperation operation) {
    TGraphicControl::Notification(component, operation);
    // Only the removal of the current target matters; clearing the pointer keeps the label from
    // holding a freed control.
    if (operation == TOperation::opRemove && component == focus_control_) {
        focus_control_ = nullptr;
        Changed();
    }
}

void TCustomLabel::PeerChanged(TPeerChange change) {
    TGraphicControl::PeerChanged(change);
    // Text and font change the measured size; a bounds change matters only when wrapping, since
    // the width then decides where lines break.
    if (change == TPeerChange::Text || change == TPeerChange::Font || (change == TPeerChange::Bounds && word_wrap_))
        AdjustBounds();
}

void TCustomLabel::AdjustBounds() {
    // adjusting_ stops the re-entry that the SetBounds below would start through a Bounds change
    // when wrapping; nothing is measured while loading or destroying.
    if (!auto_size_ || adjusting_ || (ComponentState() & (csLoading | csDestroying))) return;
    const TPeerFactory* display = PeerFactory();
    if (!display) return;
    const TScopedValue adjusting(adjusting_, true);
    // An empty text still takes a line, so that the label does not vanish from its parent.
    std::string text = DisplayText().empty() ? std::string(" ") : DisplayText();
    const auto extent = display->MeasureText(*Font(), text, {word_wrap_, Width(), show_accel_char_});
    if (!extent) return;
    // Wrapping keeps the width and takes only the measured height; otherwise the text's own width
    // is used.
    const int width = word_wrap_ ? Width() : extent->Width;
    int left = Left();
    // A right-justified label keeps its right edge where it was.
    if (!word_wrap_ && alignment_ == TAlignment::taRightJustify) left = SaturatingSub(SaturatingAdd(left, Width()), width);
    // Example: a right-justified label at Left 10, Width 65 that measures 40 wide moves to Left
    // 35, keeping its right edge at 75; the saturating sums keep extreme coordinates from
    // overflowing.
    SetBounds(left, Top(), width, extent->Height);
}

// Calls the base PeerChanged, not this class's override, so a redraw request never starts a
// re-measure.
void TCustomLabel::Changed() { TGraphicControl::PeerChanged(TPeerChange::Text); }

}  // namespace vcl
