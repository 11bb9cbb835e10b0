/*
 * Describes TToolButton and TToolBar for loading and lays a tool bar's buttons out in rows.
 * Setters that change geometry end in ButtonsChanged or the parent's Realign, which reaches
 * AlignControls. That method orders the visible buttons by their current top and left and places
 * them from the indent at the fixed button size. It starts a new row on a Wrap flag or, when
 * Wrapable, on overflow. Check buttons marked Grouped share one down state within their parent,
 * and clicking toggles Down through SetDown.
 */
#include "vcl/tool_bar.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "vcl/class_table_builders.h"

namespace vcl {

namespace {

constexpr TIdentEntry ButtonStyles[] = {
    {"tbsButton", static_cast<int>(TToolButtonStyle::tbsButton)},
    {"tbsCheck", static_cast<int>(TToolButtonStyle::tbsCheck)},
    {"tbsDropDown", static_cast<int>(TToolButtonStyle::tbsDropDown)},
    {"tbsSeparator", static_cast<int>(TToolButtonStyle::tbsSeparator)},
    {"tbsDivider", static_cast<int>(TToolButtonStyle::tbsDivider)},
    {"tbsTextButton", static_cast<int>(TToolButtonStyle::tbsTextButton)},
};

constexpr TIdentEntry EdgeBorders[] = {{"ebLeft", 0}, {"ebTop", 1}, {"ebRight", 2}, {"ebBottom", 3}};
constexpr TIdentEntry EdgeStyles[] = {{"esNone", 0}, {"esRaised", 1}, {"esLowered", 2}};

constexpr TIdentEntry DrawingStyles[] = {{"dsNormal", 0}, {"dsGradient", 1}};
constexpr TIdentEntry GradientDirections[] = {{"gdHorizontal", 0}, {"gdVertical", 1}};
constexpr TIdentEntry GradientDrawingOptions[] = {{"gdoHotTrack", 0}, {"gdoGradient", 1}};

constexpr TPropertyInfo ToolButtonProperties[] = {
    EnumProperty<&TToolButton::SetStyle>("Style", ButtonStyles),
    IntegerProperty<&TToolButton::SetImageIndex>("ImageIndex"),
    BooleanProperty<&TToolButton::SetDown>("Down"),
    BooleanProperty<&TToolButton::SetGrouped>("Grouped"),
    BooleanProperty<&TToolButton::SetAllowAllUp>("AllowAllUp"),
    BooleanProperty<&TToolButton::SetWrap>("Wrap"),
    BooleanProperty<&TToolButton::SetAutoSize>("AutoSize"),
    BooleanProperty<&TToolButton::SetEnableDropdown>("EnableDropdown"),
    ReferenceProperty<&TToolButton::SetActionName>("Action"),
    ReferenceProperty<&TToolButton::SetDropdownMenuName>("DropdownMenu"),
    StringProperty<&TToolButton::SetImageName>("ImageName"),
    EventProperty<&TToolButton::SetOnClick>("OnClick"),
};

// The last twelve entries have no setter of their own, and all of them name the single KeptEvents
// store.
constexpr TPropertyInfo ToolBarProperties[] = {
    IntegerProperty<&TToolBar::SetButtonWidth>("ButtonWidth"),
    IntegerProperty<&TToolBar::SetButtonHeight>("ButtonHeight"),
    BooleanProperty<&TToolBar::SetShowCaptions>("ShowCaptions"),
    BooleanProperty<&TToolBar::SetWrapable>("Wrapable"),
    IntegerProperty<&TToolBar::SetIndent>("Indent"),
    BooleanProperty<&TToolBar::SetFlat>("Flat"),
    BooleanProperty<&TToolBar::SetList>("List"),
    BooleanProperty<&TToolBar::SetAutoSize>("AutoSize"),
    BooleanProperty<&TToolBar::SetTransparent>("Transparent"),
    BooleanProperty<&TToolBar::SetAllowTextButtons>("AllowTextButtons"),
    ReferenceProperty<&TToolBar::SetImagesName>("Images"),
    SetProperty<&TToolBar::SetEdgeBorders>("EdgeBorders", EdgeBorders),
    EnumProperty<&TToolBar::SetEdgeInner>("EdgeInner", EdgeStyles),
    EnumProperty<&TToolBar::SetEdgeOuter>("EdgeOuter", EdgeStyles),
    EnumProperty<&TToolBar::SetDrawingStyle>("DrawingStyle", DrawingStyles),
    IntegerProperty<&TToolBar::SetGradientStartColor>("GradientStartColor", ColorIdents),
    IntegerProperty<&TToolBar::SetGradientEndColor>("GradientEndColor", ColorIdents),
    EnumProperty<&TToolBar::SetGradientDirection>("GradientDirection", GradientDirections),
    SetProperty<&TToolBar::SetGradientDrawingOptions>("GradientDrawingOptions", GradientDrawingOptions),
    IntegerProperty<&TToolBar::SetHotTrackColor>("HotTrackColor", ColorIdents),
    BooleanProperty<&TToolBar::SetHideClippedButtons>("HideClippedButtons"),
    BooleanProperty<&TToolBar::SetCustomizable>("Customizable"),
    ReferenceProperty<&TToolBar::SetDisabledImagesName>("DisabledImages"),
    ReferenceProperty<&TToolBar::SetHotImagesName>("HotImages"),
    ReferenceProperty<&TToolBar::SetMenuName>("Menu"),
    KeptEventProperty<&TToolBar::KeptEvents>("OnAdvancedCustomDraw"),
    KeptEventProperty<&TToolBar::KeptEvents>("OnAdvancedCustomDrawButton"),
    KeptEventProperty<&TToolBar::KeptEvents>("OnCustomDraw"),
    KeptEventProperty<&TToolBar::KeptEvents>("OnCustomDrawButton"),
    KeptEventProperty<&TToolBar::KeptEvents>("OnCustomizeAdded"),
    KeptEventProperty<&TToolBar::KeptEvents>("OnCustomizeCanDelete"),
    KeptEventProperty<&TToolBar::KeptEvents>("OnCustomizeCanInsert"),
    KeptEventProperty<&TToolBar::KeptEvents>("OnCustomized"),
    KeptEventProperty<&TToolBar::KeptEvents>("OnCustomizeDelete"),
    KeptEventProperty<&TToolBar::KeptEvents>("OnCustomizing"),
    KeptEventProperty<&TToolBar::KeptEvents>("OnCustomizeNewButton"),
    KeptEventProperty<&TToolBar::KeptEvents>("OnCustomizeReset"),
};

// A separator's own width when it stores none.
constexpr int SeparatorWidth = 8;

}  // namespace

constinit const TClassInfo TToolButton::ClassInfo{.Name = "TToolButton",
                                                  .Parent = &TWinControl::ClassInfo,
                                                  .Create = CreateInstance<TToolButton>,
                                                  .Properties = ToolButtonProperties};

constinit const TClassInfo TToolBar::ClassInfo{.Name = "TToolBar",
                                               .Parent = &TWinControl::ClassInfo,
                                               .Create = CreateInstance<TToolBar>,
                                               .Properties = ToolBarProperties};

// --- TToolButton -----------------------------------------------------------------------------

TToolButton::TToolButton(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 23, 22); }

void TToolButton::SetStyle(TToolButtonStyle style) {
    if (style == style_) return;
    // was_separator is read before the style changes, so only a switch into separator style
    // narrows the button. A button still at the 23-pixel default becomes 8 wide, any other width
    // is kept, and switching back never restores 23.
    const bool was_separator = IsSeparator();
    style_ = style;
    // A separator that stores no width of its own is a narrow one.
    if (IsSeparator() && !was_separator && Width() == 23) SetWidth(SeparatorWidth);
    PeerChanged(TPeerChange::Value);
    // The parent realigns because a style change can alter this button's width and so the place of
    // every later button.
    if (Parent()) Parent()->Realign();
}

void TToolButton::SetDown(bool down) {
    if (down == down_) return;
    down_ = down;
    // Going down releases every other grouped check button in the same parent, not only adjacent
    // ones, and notifies each. Going up touches no sibling.
    if (down && grouped_ && Parent())
        for (int i = 0; i < Parent()->ControlCount(); ++i)
            if (auto* other = dynamic_cast<TToolButton*>(Parent()->Controls(i));
                other && other != this && other->grouped_ && other->style_ == TToolButtonStyle::tbsCheck) {
                other->down_ = false;
                other->PeerChanged(TPeerChange::Value);
            }
    PeerChanged(TPeerChange::Value);
}

void TToolButton::SetWrap(bool wrap) {
    // Wrap takes effect only through the parent's layout, where it forces a new row after this
    // button.
    wrap_ = wrap;
    if (Parent()) Parent()->Realign();
}

void TToolButton::Click() {
    // Only check buttons toggle. An up one goes down, and a down one comes up unless it is grouped
    // without AllowAllUp, in which case it stays down. The base Click runs in every case.
    if (style_ == TToolButtonStyle::tbsCheck && (!down_ || !grouped_ || allow_all_up_)) SetDown(!down_);
    TWinControl::Click();
}

std::unique_ptr<TControlPeer> TToolButton::CreatePeer(TPeerFactory& factory) {
    return factory.CreatePeer(*this, TControlKind::ToolButton);
}

// --- TToolBar --------------------------------------------------------------------------------

// A tool bar docks at the top of its parent unless its description says otherwise.
TToolBar::TToolBar(TComponent* owner) : TWinControl(owner) {
    // A new bar is 150 by 29 pixels and docked to the top edge.
    SetBounds(0, 0, 150, 29);
    SetAlign(TAlign::alTop);
}

void TToolBar::SetButtonWidth(int width) {
    // Negative sizes become 0, so the layout never gives a button a negative extent.
    button_width_ = std::max(width, 0);
    ButtonsChanged();
}

void TToolBar::SetButtonHeight(int height) {
    button_height_ = std::max(height, 0);
    ButtonsChanged();
}

void TToolBar::SetShowCaptions(bool show_captions) {
    show_captions_ = show_captions;
    // Each TToolButton child gets a Value notice; the layout is not redone.
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* button = dynamic_cast<TToolButton*>(Controls(i))) button->PeerChanged(TPeerChange::Value);
}

void TToolBar::SetWrapable(bool wrapable) {
    wrapable_ = wrapable;
    ButtonsChanged();
}

void TToolBar::SetIndent(int indent) {
    // Indent is not clamped, and AlignControls adds it to the rectangle's left edge as it stands.
    indent_ = indent;
    ButtonsChanged();
}

void TToolBar::SetFlat(bool flat) {
    flat_ = flat;
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* button = dynamic_cast<TToolButton*>(Controls(i))) button->PeerChanged(TPeerChange::Value);
}

void TToolBar::SetAutoSize(bool auto_size) {
    auto_size_ = auto_size;
    ButtonsChanged();
}

void TToolBar::ButtonsChanged() {
    // While alignment is disabled the value is only stored, and a later layout uses it.
    if (!AlignDisabled()) Realign();
}

void TToolBar::AlignControls(TRect rect) {
    // The base alignment runs first, so other aligned children are placed before the buttons are
    // positioned in the same rectangle.
    TWinControl::AlignControls(rect);
    if (AlignDisabled()) return;
    // Hidden buttons and children of other classes are not moved here and take no room in the
    // rows.
    std::vector<TToolButton*> buttons;
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* button = dynamic_cast<TToolButton*>(Controls(i)); button && button->Visible()) buttons.push_back(button);
    // The stored places give the order, as the designer laid the buttons out.
    std::stable_sort(buttons.begin(), buttons.end(), [](const TToolButton* a, const TToolButton* b) {
        // Rows come first, then left to right. The stable sort keeps child order for buttons at
        // the same place, such as several still at 0,0.
        return a->Top() != b->Top() ? a->Top() < b->Top() : a->Left() < b->Left();
    });
    // Positions are 64-bit so a large indent or many buttons cannot overflow before SaturateToInt
    // narrows them.
    std::int64_t x = std::int64_t{rect.Left} + indent_;
    std::int64_t y = rect.Top;
    for (TToolButton* button : buttons) {
        // Separators keep their own width, while every other button takes ButtonWidth whatever its
        // stored width.
        const int width = button->IsSeparator() ? button->Width() : button_width_;
        // A button that begins a row never wraps, so one wider than the bar sits alone on its row.
        // Example: in a 0..150 rectangle with no indent and a width of 23, six buttons fill 0 to
        // 138. The seventh would end at 161, so it moves to the next row at y equal to
        // ButtonHeight.
        if (wrapable_ && x > rect.Left + indent_ && x + width > rect.Right) {
            x = std::int64_t{rect.Left} + indent_;
            y += button_height_;
        }
        // Every button, separators included, gets ButtonHeight as its height.
        button->SetBounds(SaturateToInt(x), SaturateToInt(y), width, button_height_);
        x += width;
        // Wrap breaks the row after this button even when Wrapable is off.
        if (button->Wrap()) {
            x = std::int64_t{rect.Left} + indent_;
            y += button_height_;
        }
    }
}

std::unique_ptr<TControlPeer> TToolBar::CreatePeer(TPeerFactory& factory) {
    return factory.CreatePeer(*this, TControlKind::Container);
}

}  // namespace vcl
