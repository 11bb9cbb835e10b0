/*
 * Describes TStaticText's alignment, border, accelerator, sizing, transparency, focus target and
 * click handler for loading, and forwards each visual change to its peer. The focus target is kept
 * as a component name and looked up on the owner each time it is needed. Accelerate therefore
 * follows whichever component holds that name at that moment.
 */
#include "vcl/static_text.h"

#include "vcl/class_table_builders.h"
#include "vcl/component_reference.h"

namespace vcl {

namespace {

constexpr TIdentEntry Alignments[] = {
    {"taLeftJustify", static_cast<int>(TTextAlignment::taLeftJustify)},
    {"taRightJustify", static_cast<int>(TTextAlignment::taRightJustify)},
    {"taCenter", static_cast<int>(TTextAlignment::taCenter)},
};

constexpr TIdentEntry BorderStyles[] = {
    {"sbsNone", static_cast<int>(TStaticBorderStyle::sbsNone)},
    {"sbsSingle", static_cast<int>(TStaticBorderStyle::sbsSingle)},
    {"sbsSunken", static_cast<int>(TStaticBorderStyle::sbsSunken)},
};

constexpr TPropertyInfo StaticTextProperties[] = {
    EnumProperty<&TStaticText::SetAlignment>("Alignment", Alignments),
    EnumProperty<&TStaticText::SetBorderStyle>("BorderStyle", BorderStyles),
    BooleanProperty<&TStaticText::SetShowAccelChar>("ShowAccelChar"),
    BooleanProperty<&TStaticText::SetAutoSize>("AutoSize"),
    BooleanProperty<&TStaticText::SetTransparent>("Transparent"),
    ComponentNameProperty<&TStaticText::SetFocusControlName>("FocusControl"),
    EventProperty<&TStaticText::SetOnClick>("OnClick"),
};

}  // namespace

constinit const TClassInfo TStaticText::ClassInfo{.Name = "TStaticText",
                                                  .Parent = &TWinControl::ClassInfo,
                                                  .Create = CreateInstance<TStaticText>,
                                                  .Properties = StaticTextProperties};

// A new static text starts 65 by 17 pixels.
TStaticText::TStaticText(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 65, 17); }

void TStaticText::SetAlignment(TTextAlignment alignment) {
    // Alignment and ShowAccelChar reach the peer as Text notices, Transparent as a Color notice,
    // and BorderStyle as a Bounds notice. None of them checks for an unchanged value first.
    alignment_ = alignment;
    PeerChanged(TPeerChange::Text);
}

void TStaticText::SetBorderStyle(TStaticBorderStyle border_style) {
    border_style_ = border_style;
    PeerChanged(TPeerChange::Bounds);
}

void TStaticText::SetShowAccelChar(bool show) {
    show_accel_char_ = show;
    PeerChanged(TPeerChange::Text);
}

void TStaticText::SetTransparent(bool transparent) {
    transparent_ = transparent;
    PeerChanged(TPeerChange::Color);
}

// Returns null when no name is stored, the control has no owner, the owner finds no such
// component, or the component found is not a TWinControl.
TWinControl* TStaticText::FocusControl() const {
    if (focus_control_.empty() || !Owner()) return nullptr;
    return dynamic_cast<TWinControl*>(Owner()->FindComponent(focus_control_));
}

void TStaticText::Accelerate() {
    // Does nothing when there is no target or the target cannot take focus at the moment.
    if (TWinControl* target = FocusControl(); target && target->CanFocus()) target->SetFocus();
}

std::unique_ptr<TControlPeer> TStaticText::CreatePeer(TPeerFactory& factory) {
    return factory.CreatePeer(*this, TControlKind::StaticText);
}

}  // namespace vcl
