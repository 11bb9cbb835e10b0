/*
 * Publishes the properties of TButton and of its TImageMargins helper, and implements the button's
 * defaults, its dialog-key handling and its peer creation. Each table entry binds a stored
 * property name to a setter, so values read from a description reach the button through those
 * setters. ImageMargins is published as a nested object with its own four integer properties.
 */
#include "vcl/button.h"

#include "vcl/class_table_builders.h"

namespace vcl {

namespace {
// Identifier names for the Style property, mapped to TPushButtonStyle values.
constexpr TIdentEntry ButtonStyles[] = {
    {"bsPushButton", static_cast<int>(TPushButtonStyle::bsPushButton)},
    {"bsCommandLink", static_cast<int>(TPushButtonStyle::bsCommandLink)},
    {"bsSplitButton", static_cast<int>(TPushButtonStyle::bsSplitButton)},
};

constexpr TIdentEntry ImageAlignments[] = {
    {"iaLeft", static_cast<int>(TImageAlignment::iaLeft)},     {"iaRight", static_cast<int>(TImageAlignment::iaRight)},
    {"iaTop", static_cast<int>(TImageAlignment::iaTop)},       {"iaBottom", static_cast<int>(TImageAlignment::iaBottom)},
    {"iaCenter", static_cast<int>(TImageAlignment::iaCenter)},
};

constexpr TPropertyInfo ImageMarginsProperties[] = {
    IntegerProperty<&TImageMargins::SetLeft>("Left"),
    IntegerProperty<&TImageMargins::SetTop>("Top"),
    IntegerProperty<&TImageMargins::SetRight>("Right"),
    IntegerProperty<&TImageMargins::SetBottom>("Bottom"),
};

// Each entry pairs a stored property name with the member the reader calls; ModalResult also
// accepts the identifier names in ModalResultIdents as well as numbers.
constexpr TPropertyInfo ButtonProperties[] = {
    EventProperty<&TButton::SetOnClick>("OnClick"),
    IntegerProperty<&TButton::SetModalResult>("ModalResult", ModalResultIdents),
    BooleanProperty<&TButton::SetDefault>("Default"),
    BooleanProperty<&TButton::SetCancel>("Cancel"),
    ReferenceProperty<&TButton::SetImages>("Images"),
    ReferenceProperty<&TButton::SetDisabledImages>("DisabledImages"),
    IntegerProperty<&TButton::SetImageIndex>("ImageIndex"),
    StringProperty<&TButton::SetImageName>("ImageName"),
    IntegerProperty<&TButton::SetDisabledImageIndex>("DisabledImageIndex"),
    StringProperty<&TButton::SetDisabledImageName>("DisabledImageName"),
    IntegerProperty<&TButton::SetHotImageIndex>("HotImageIndex"),
    StringProperty<&TButton::SetHotImageName>("HotImageName"),
    IntegerProperty<&TButton::SetPressedImageIndex>("PressedImageIndex"),
    StringProperty<&TButton::SetPressedImageName>("PressedImageName"),
    IntegerProperty<&TButton::SetSelectedImageIndex>("SelectedImageIndex"),
    StringProperty<&TButton::SetSelectedImageName>("SelectedImageName"),
    IntegerProperty<&TButton::SetStylusHotImageIndex>("StylusHotImageIndex"),
    StringProperty<&TButton::SetStylusHotImageName>("StylusHotImageName"),
    EnumProperty<&TButton::SetImageAlignment>("ImageAlignment", ImageAlignments),
    ObjectProperty<&TButton::ImageMargins>("ImageMargins"),
    EnumProperty<&TButton::SetStyle>("Style", ButtonStyles),
    StringProperty<&TButton::SetCommandLinkHint>("CommandLinkHint"),
    ReferenceProperty<&TButton::SetDropDownMenuName>("DropDownMenu"),
    BooleanProperty<&TButton::SetElevationRequired>("ElevationRequired"),
    BooleanProperty<&TButton::SetWordWrap>("WordWrap"),
    EventProperty<&TButton::SetOnDropDownClick>("OnDropDownClick"),
};
}  // namespace

// TImageMargins has no Create entry, unlike TButton, so the reader fills in the button's existing
// ImageMargins object instead of creating one.
constinit const TClassInfo TImageMargins::ClassInfo{
    .Name = "TImageMargins", .Parent = &TPersistent::ClassInfo, .Properties = ImageMarginsProperties};

constinit const TClassInfo TButton::ClassInfo{.Name = "TButton",
                                              .Parent = &TWinControl::ClassInfo,
                                              .Create = CreateInstance<TButton>,
                                              .Properties = ButtonProperties};

// Default bounds are 75 by 25, and buttons take part in the tab order.
TButton::TButton(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 75, 25);
    SetTabStop(true);
}

bool TButton::HandleDialogKey(TDialogKey key) {
    // Only Enter is handled; any other dialog key returns false so that it can be handled
    // elsewhere.
    if (key != TDialogKey::Enter) return false;
    // Enter clicks the button and reports the key as consumed.
    Click();
    return true;
}

std::unique_ptr<TControlPeer> TButton::CreatePeer(TPeerFactory& factory) {
    // The factory picks the display widget from the Button kind.
    return factory.CreatePeer(*this, TControlKind::Button);
}

}  // namespace vcl
