/*
 * Registers the single-line editors for descriptions and implements the text and option handling
 * that TCustomEdit shares with them. TCustomEdit's table holds the entries every editor shares;
 * each subclass's table adds only its own and reaches the rest through its parent record. Text
 * changes arrive two ways: SetText, from code or a description, updates the peer, while TextEdited
 * records what the peer already shows. Both skip unchanged text and end in Change, which fires
 * OnChange, except that SetText stays silent while loading. TLabeledEdit owns a TBoundLabel, which
 * forwards its display changes to the editor, and the editor places the label beside itself.
 */
#include "vcl/edit.h"

#include <climits>

#include "vcl/class_table_builders.h"
#include "vcl/component_reference.h"

namespace vcl {

namespace {

constexpr TIdentEntry CharCases[] = {
    {"ecNormal", static_cast<int>(TEditCharCase::ecNormal)},
    {"ecUpperCase", static_cast<int>(TEditCharCase::ecUpperCase)},
    {"ecLowerCase", static_cast<int>(TEditCharCase::ecLowerCase)},
};

constexpr TIdentEntry BorderStyles[] = {
    {"bsNone", static_cast<int>(TEditBorderStyle::bsNone)},
    {"bsSingle", static_cast<int>(TEditBorderStyle::bsSingle)},
};

constexpr TIdentEntry Alignments[] = {
    {"taLeftJustify", static_cast<int>(TTextAlignment::taLeftJustify)},
    {"taRightJustify", static_cast<int>(TTextAlignment::taRightJustify)},
    {"taCenter", static_cast<int>(TTextAlignment::taCenter)},
};

constexpr TIdentEntry LabelPositions[] = {
    {"lpAbove", static_cast<int>(TLabelPosition::lpAbove)},
    {"lpBelow", static_cast<int>(TLabelPosition::lpBelow)},
    {"lpLeft", static_cast<int>(TLabelPosition::lpLeft)},
    {"lpRight", static_cast<int>(TLabelPosition::lpRight)},
};

// What every editor class publishes; each class adds its own.
constexpr TPropertyInfo CustomEditProperties[] = {
    IntegerProperty<&TCustomEdit::SetMaxLength>("MaxLength", {}, {0, INT_MAX}),
    BooleanProperty<&TCustomEdit::SetReadOnly>("ReadOnly"),
    StringProperty<&TCustomEdit::SetPasswordChar>("PasswordChar"),
    EnumProperty<&TCustomEdit::SetCharCase>("CharCase", CharCases),
    BooleanProperty<&TCustomEdit::SetNumbersOnly>("NumbersOnly"),
    StringProperty<&TCustomEdit::SetTextHint>("TextHint"),
    EnumProperty<&TCustomEdit::SetAlignment>("Alignment", Alignments),
    EnumProperty<&TCustomEdit::SetBorderStyle>("BorderStyle", BorderStyles),
    BooleanProperty<&TCustomEdit::SetAutoSelect>("AutoSelect"),
    BooleanProperty<&TCustomEdit::SetAutoSize>("AutoSize"),
    BooleanProperty<&TCustomEdit::SetHideSelection>("HideSelection"),
    BooleanProperty<&TCustomEdit::SetOEMConvert>("OEMConvert"),
    StringProperty<&TCustomEdit::SetImeName>("ImeName"),
    EventProperty<&TCustomEdit::SetOnChange>("OnChange"),
    EventProperty<&TCustomEdit::SetOnClick>("OnClick"),
};

// Text lives in each concrete class's table rather than in TCustomEdit's, and TEdit adds nothing
// else.
constexpr TPropertyInfo TextProperties[] = {
    StringProperty<&TCustomEdit::SetText>("Text"),
};

// Repeats the Text entry, since TCustomEdit's table does not publish it.
constexpr TPropertyInfo MaskEditProperties[] = {
    StringProperty<&TCustomEdit::SetText>("Text"),
    StringProperty<&TMaskEdit::SetEditMask>("EditMask"),
};

constexpr TPropertyInfo BoundLabelProperties[] = {
    BooleanProperty<&TBoundLabel::SetTransparent>("Transparent"),
};

// EditLabel is read as a nested object into the TBoundLabel that the editor creates in its
// constructor.
constexpr TPropertyInfo LabeledEditProperties[] = {
    StringProperty<&TCustomEdit::SetText>("Text"),
    ObjectProperty<&TLabeledEdit::EditLabel>("EditLabel"),
    EnumProperty<&TLabeledEdit::SetLabelPosition>("LabelPosition", LabelPositions),
    IntegerProperty<&TLabeledEdit::SetLabelSpacing>("LabelSpacing"),
};

constexpr TPropertyInfo EditButtonProperties[] = {
    IntegerProperty<&TEditButton::SetImageIndex>("ImageIndex"),
    IntegerProperty<&TEditButton::SetDisabledImageIndex>("DisabledImageIndex"),
    IntegerProperty<&TEditButton::SetHotImageIndex>("HotImageIndex"),
    IntegerProperty<&TEditButton::SetPressedImageIndex>("PressedImageIndex"),
    BooleanProperty<&TEditButton::SetVisible>("Visible"),
    BooleanProperty<&TEditButton::SetEnabled>("Enabled"),
    StringProperty<&TEditButton::SetHint>("Hint"),
    ComponentNameProperty<&TEditButton::SetDropDownMenu>("DropDownMenu"),
};

constexpr TPropertyInfo ButtonedEditProperties[] = {
    StringProperty<&TCustomEdit::SetText>("Text"),
    ComponentNameProperty<&TButtonedEdit::SetImages>("Images"),
    ObjectProperty<&TButtonedEdit::LeftButton>("LeftButton"),
    ObjectProperty<&TButtonedEdit::RightButton>("RightButton"),
    EventProperty<&TButtonedEdit::SetOnLeftButtonClick>("OnLeftButtonClick"),
    EventProperty<&TButtonedEdit::SetOnRightButtonClick>("OnRightButtonClick"),
};

}  // namespace

// There is no Create here: only the subclasses below give a factory, and they use this table as
// their parent.
constinit const TClassInfo TCustomEdit::ClassInfo{
    .Name = "TCustomEdit", .Parent = &TWinControl::ClassInfo, .Properties = CustomEditProperties};
constinit const TClassInfo TEdit::ClassInfo{.Name = "TEdit",
                                            .Parent = &TCustomEdit::ClassInfo,
                                            .Create = CreateInstance<TEdit>,
                                            .Properties = TextProperties};
constinit const TClassInfo TMaskEdit::ClassInfo{.Name = "TMaskEdit",
                                                .Parent = &TCustomEdit::ClassInfo,
                                                .Create = CreateInstance<TMaskEdit>,
                                                .Properties = MaskEditProperties};
// The bound label has no factory; it exists only inside a TLabeledEdit, which builds it.
constinit const TClassInfo TBoundLabel::ClassInfo{
    .Name = "TBoundLabel", .Parent = &TControl::ClassInfo, .Properties = BoundLabelProperties};
constinit const TClassInfo TLabeledEdit::ClassInfo{.Name = "TLabeledEdit",
                                                   .Parent = &TCustomEdit::ClassInfo,
                                                   .Create = CreateInstance<TLabeledEdit>,
                                                   .Properties = LabeledEditProperties};
constinit const TClassInfo TEditButton::ClassInfo{
    .Name = "TEditButton", .Parent = &TPersistent::ClassInfo, .Properties = EditButtonProperties};
constinit const TClassInfo TButtonedEdit::ClassInfo{.Name = "TButtonedEdit",
                                                    .Parent = &TCustomEdit::ClassInfo,
                                                    .Create = CreateInstance<TButtonedEdit>,
                                                    .Properties = ButtonedEditProperties};

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 121, 21);
    SetColorDefault(clWindow, false);
    SetTabStop(true);
}

void TCustomEdit::SetText(std::string_view text) {
    // Unchanged text returns before anything else, so neither the peer nor OnChange hears of it.
    if (text == text_) return;
    text_ = text;
    PeerChanged(TPeerChange::Text);
    // While csLoading is set, a description's Text reaches the peer but does not fire OnChange.
    if (!(ComponentState() & csLoading)) Change();
}

// Handles text the user typed. The peer already shows it, so only the stored text and OnChange are
// updated, and this happens even while loading.
void TCustomEdit::TextEdited(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    Change();
}

void TCustomEdit::Change() {
    if (on_change_) on_change_(this);
}

void TCustomEdit::SetMaxLength(int max_length) {
    // Negative lengths become 0, which covers direct calls that bypass the table's 0 to INT_MAX
    // range. Like most option setters here, it reports a ReadOnly change to the peer.
    max_length_ = max_length < 0 ? 0 : max_length;
    PeerChanged(TPeerChange::ReadOnly);
}

void TCustomEdit::SetReadOnly(bool read_only) {
    read_only_ = read_only;
    PeerChanged(TPeerChange::ReadOnly);
}

void TCustomEdit::SetPasswordChar(std::string_view password_char) {
    // A character property: one byte, or none for the text itself.
    if (password_char.size() > 1) InvalidPropertyValue();
    password_char_ = password_char.empty() ? '\0' : password_char.front();
    PeerChanged(TPeerChange::ReadOnly);
}

void TCustomEdit::SetCharCase(TEditCharCase char_case) {
    char_case_ = char_case;
    PeerChanged(TPeerChange::ReadOnly);
}

void TCustomEdit::SetNumbersOnly(bool numbers_only) {
    numbers_only_ = numbers_only;
    PeerChanged(TPeerChange::ReadOnly);
}

// The hint is displayed text, so it reports a Text change rather than a ReadOnly change.
void TCustomEdit::SetTextHint(std::string_view text_hint) {
    text_hint_ = text_hint;
    PeerChanged(TPeerChange::Text);
}

void TCustomEdit::SetAlignment(TTextAlignment alignment) {
    alignment_ = alignment;
    PeerChanged(TPeerChange::ReadOnly);
}

void TCustomEdit::SetBorderStyle(TEditBorderStyle border_style) {
    border_style_ = border_style;
    PeerChanged(TPeerChange::ReadOnly);
}

std::unique_ptr<TControlPeer> TCustomEdit::CreatePeer(TPeerFactory& factory) {
    return factory.CreatePeer(*this, TControlKind::Edit);
}

// The label has no owner component and a fixed name. It keeps a reference to its editor, which
// holds it in label_ and so lives at least as long as it.
TBoundLabel::TBoundLabel(TLabeledEdit& edit) : TControl(nullptr), edit_(edit) {
    SetName("SubLabel");
    SetBounds(0, 0, 46, 13);
}

// Sends every change to the editor's LabelChanged instead of to a peer of the label's own.
void TBoundLabel::PeerChanged(TPeerChange change) { edit_.LabelChanged(change); }

// The label is created with the editor and is handed a reference to it.
TLabeledEdit::TLabeledEdit(TComponent* owner) : TCustomEdit(owner), label_(std::make_unique<TBoundLabel>(*this)) {}

TLabeledEdit::~TLabeledEdit() = default;

// Position and spacing move the label, so both setters report a Bounds change.
void TLabeledEdit::SetLabelPosition(TLabelPosition position) {
    label_position_ = position;
    PeerChanged(TPeerChange::Bounds);
}

void TLabeledEdit::SetLabelSpacing(int spacing) {
    label_spacing_ = spacing;
    PeerChanged(TPeerChange::Bounds);
}

// Computes the label's rectangle, in the same coordinates as the editor's bounds, from the label's
// size, position and spacing. Saturating arithmetic makes extreme bounds clamp instead of
// overflowing. For an editor at 10,50 sized 121 by 21, a 46 by 13 label and spacing 3, lpAbove
// gives top 50 - 16 = 34. lpLeft gives left 10 - 49 = -39 and top 50 + (21 - 13) / 2 = 54.
TRect TLabeledEdit::LabelBounds() const noexcept {
    const TBoundLabel& label = *label_;
    const int width = label.Width();
    const int height = label.Height();
    // Beside the editor, centred on its other axis for the left and right.
    const int middle = SaturatingAdd(Top(), SaturatingSub(Height(), height) / 2);
    int left = Left();
    int top = Top();
    switch (label_position_) {
    case TLabelPosition::lpAbove: top = SaturatingSub(Top(), SaturatingAdd(height, label_spacing_)); break;
    // lpBelow and lpRight measure the spacing from the editor's bottom and right edges.
    case TLabelPosition::lpBelow: top = SaturatingAdd(BoundsRect().Bottom, label_spacing_); break;
    case TLabelPosition::lpLeft:
        left = SaturatingSub(Left(), SaturatingAdd(width, label_spacing_));
        top = middle;
        break;
    case TLabelPosition::lpRight:
        left = SaturatingAdd(BoundsRect().Right, label_spacing_);
        top = middle;
        break;
    }
    // A position outside the four cases leaves the label at the editor's own top-left corner.
    return {left, top, SaturatingAdd(left, width), SaturatingAdd(top, height)};
}

// Font, colour and visibility changes reach the editor's peer as Text changes; others, such as
// Bounds, pass through unchanged.
void TLabeledEdit::LabelChanged(TPeerChange change) {
    // The label has no display of its own: the editor's shows it.
    if (change == TPeerChange::Font || change == TPeerChange::Color || change == TPeerChange::Visible)
        PeerChanged(TPeerChange::Text);
    else
        PeerChanged(change);
}

TButtonedEdit::TButtonedEdit(TComponent* owner) : TCustomEdit(owner) {}

}  // namespace vcl
