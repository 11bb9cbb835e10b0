/*
 * Registers the streamed properties of TControl, TSizeConstraints, TMargins, TPadding and
 * TTouchManager as tables of named setters, and implements how a control changes its bounds,
 * visibility, font, color, hints, anchors and events. Most setters compare first, store the value,
 * then report to the peer through PeerChanged and to the parent through RequestAlign, which
 * forwards to the parent's ControlChanged. The size constraints clamp every SetBounds call, and
 * when they change, their OnChange callback runs SetBounds again. The event table, margins, touch
 * manager and kept style values are allocated only on first use. A popup menu read by name is
 * resolved in Loaded, after the owner's other components exist.
 */
#include "vcl/control.h"

#include <climits>
#include <cstdint>
#include <utility>

#include "vcl/class_table_builders.h"
#include "vcl/exception.h"
#include "vcl/fault_hook.h"
#include "vcl/menu.h"
#include "vcl/scoped_value.h"
#include "vcl/win_control.h"

namespace vcl {

namespace {

// Each entry binds a streamed property name to the setter or object accessor that reads it. Ident
// tables let symbolic values such as color or cursor names stand in for numbers, and reference
// entries take a component name rather than an object.
constexpr TPropertyInfo ControlProperties[] = {
    IntegerProperty<&TControl::SetLeft>("Left"),
    IntegerProperty<&TControl::SetTop>("Top"),
    IntegerProperty<&TControl::SetWidth>("Width"),
    IntegerProperty<&TControl::SetHeight>("Height"),
    EnumProperty<&TControl::SetAlign>("Align", AlignIdents),
    StringProperty<&TControl::SetCaption>("Caption"),
    IntegerProperty<&TControl::SetColor>("Color", ColorIdents),
    BooleanProperty<&TControl::SetParentColor>("ParentColor"),
    ObjectProperty<&TControl::Font>("Font"),
    BooleanProperty<&TControl::SetParentFont>("ParentFont"),
    BooleanProperty<&TControl::SetEnabled>("Enabled"),
    BooleanProperty<&TControl::SetVisible>("Visible"),
    StringProperty<&TControl::SetHint>("Hint"),
    BooleanProperty<&TControl::SetShowHint>("ShowHint"),
    BooleanProperty<&TControl::SetParentShowHint>("ParentShowHint"),
    SetProperty<&TControl::SetAnchors>("Anchors", AnchorIdents),
    ObjectProperty<&TControl::Constraints>("Constraints"),
    IntegerProperty<&TControl::SetCursor>("Cursor", CursorIdents),
    ReferenceProperty<&TControl::SetPopupMenuName>("PopupMenu"),
    IntegerProperty<&TControl::SetHelpContext>("HelpContext"),
    StringProperty<&TControl::SetHelpKeyword>("HelpKeyword"),
    EnumProperty<&TControl::SetHelpType>("HelpType", HelpTypeIdents),
    EnumProperty<&TControl::SetDragMode>("DragMode", DragModeIdents),
    EnumProperty<&TControl::SetDragKind>("DragKind", DragKindIdents),
    IntegerProperty<&TControl::SetDragCursor>("DragCursor", CursorIdents),
    EnumProperty<&TControl::SetBiDiMode>("BiDiMode", BiDiModeIdents),
    BooleanProperty<&TControl::SetParentBiDiMode>("ParentBiDiMode"),
    IntegerProperty<&TControl::SetExplicitLeft>("ExplicitLeft"),
    IntegerProperty<&TControl::SetExplicitTop>("ExplicitTop"),
    IntegerProperty<&TControl::SetExplicitWidth>("ExplicitWidth"),
    IntegerProperty<&TControl::SetExplicitHeight>("ExplicitHeight"),
    // The standard events (control_events.h); OnClick is each class's own.
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnDblClick>>("OnDblClick"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnMouseDown>>("OnMouseDown"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnMouseUp>>("OnMouseUp"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnMouseMove>>("OnMouseMove"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnMouseEnter>>("OnMouseEnter"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnMouseLeave>>("OnMouseLeave"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnMouseActivate>>("OnMouseActivate"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnMouseWheel>>("OnMouseWheel"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnMouseWheelDown>>("OnMouseWheelDown"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnMouseWheelUp>>("OnMouseWheelUp"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnContextPopup>>("OnContextPopup"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnDragDrop>>("OnDragDrop"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnDragOver>>("OnDragOver"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnStartDrag>>("OnStartDrag"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnEndDrag>>("OnEndDrag"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnStartDock>>("OnStartDock"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnEndDock>>("OnEndDock"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnResize>>("OnResize"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnCanResize>>("OnCanResize"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnConstrainedResize>>("OnConstrainedResize"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnGesture>>("OnGesture"),
    ObjectProperty<&TControl::Margins>("Margins"),
    BooleanProperty<&TControl::SetAlignWithMargins>("AlignWithMargins"),
    ReferenceProperty<&TControl::SetCustomHintName>("CustomHint"),
    BooleanProperty<&TControl::SetParentCustomHint>("ParentCustomHint"),
    SetProperty<&TControl::SetStyleElements>("StyleElements", StyleElementIdents),
    StringProperty<&TControl::SetStyleName>("StyleName"),
    ObjectProperty<&TControl::Touch>("Touch"),
    ReferenceProperty<&TControl::SetActionName>("Action"),
};

// The range {0, INT_MAX} keeps limits non-negative; 0 is the value ConstrainWidth and
// ConstrainHeight treat as no limit.
constexpr TPropertyInfo SizeConstraintsProperties[] = {
    IntegerProperty<&TSizeConstraints::SetMaxHeight>("MaxHeight", {}, {0, INT_MAX}),
    IntegerProperty<&TSizeConstraints::SetMaxWidth>("MaxWidth", {}, {0, INT_MAX}),
    IntegerProperty<&TSizeConstraints::SetMinHeight>("MinHeight", {}, {0, INT_MAX}),
    IntegerProperty<&TSizeConstraints::SetMinWidth>("MinWidth", {}, {0, INT_MAX}),
};

// Margin sides are limited to non-negative values when read.
constexpr TPropertyInfo MarginsProperties[] = {
    IntegerProperty<&TMargins::SetLeft>("Left", {}, {0, INT_MAX}),
    IntegerProperty<&TMargins::SetTop>("Top", {}, {0, INT_MAX}),
    IntegerProperty<&TMargins::SetRight>("Right", {}, {0, INT_MAX}),
    IntegerProperty<&TMargins::SetBottom>("Bottom", {}, {0, INT_MAX}),
};

// Maps each identifier to the value stored for it in the touch manager's set properties.
constexpr TIdentEntry InteractiveGestureIdents[] = {
    {"igZoom", 0}, {"igPan", 1}, {"igRotate", 2}, {"igTwoFingerTap", 3}, {"igPressAndTap", 4},
};
constexpr TIdentEntry InteractiveGestureOptionIdents[] = {
    {"igoPanSingleFingerHorizontal", 0}, {"igoPanSingleFingerVertical", 1}, {"igoPanInertia", 2},
    {"igoPanGutter", 3},                 {"igoParentPassthrough", 4},
};
constexpr TIdentEntry TabletOptionIdents[] = {
    {"toPressAndHold", 0},    {"toPenTapFeedback", 1}, {"toPenBarrelFeedback", 2},
    {"toTouchUIForceOn", 3},  {"toTouchUIForceOff", 4}, {"toTouchSwitch", 5},
    {"toFlicks", 6},          {"toSmoothScrolling", 7}, {"toFlickFallbackKeys", 8},
};

// GestureManager is read as a name, like the other reference properties.
constexpr TPropertyInfo TouchManagerProperties[] = {
    ReferenceProperty<&TTouchManager::SetGestureManagerName>("GestureManager"),
    SetProperty<&TTouchManager::SetInteractiveGestures>("InteractiveGestures", InteractiveGestureIdents),
    SetProperty<&TTouchManager::SetInteractiveGestureOptions>("InteractiveGestureOptions",
                                                               InteractiveGestureOptionIdents),
    BooleanProperty<&TTouchManager::SetParentTabletOptions>("ParentTabletOptions"),
    SetProperty<&TTouchManager::SetTabletOptions>("TabletOptions", TabletOptionIdents),
};

}  // namespace

constinit const TClassInfo TMargins::ClassInfo{
    .Name = "TMargins", .Parent = &TPersistent::ClassInfo, .Properties = MarginsProperties};
// Lists no properties of its own; its Parent link points to TMargins' class info.
constinit const TClassInfo TPadding::ClassInfo{.Name = "TPadding", .Parent = &TMargins::ClassInfo};
constinit const TClassInfo TTouchManager::ClassInfo{
    .Name = "TTouchManager", .Parent = &TPersistent::ClassInfo, .Properties = TouchManagerProperties};

// An unchanged side returns without calling OnChange, so repeating a value does not trigger a new
// alignment.
void TMargins::Set(int& side, int value) {
    if (side == value) return;
    side = value;
    if (OnChange) OnChange();
}

constinit const TClassInfo TControl::ClassInfo{
    .Name = "TControl", .Parent = &TComponent::ClassInfo, .Properties = ControlProperties};
constinit const TClassInfo TSizeConstraints::ClassInfo{
    .Name = "TSizeConstraints", .Parent = &TPersistent::ClassInfo, .Properties = SizeConstraintsProperties};

// Unlike TMargins::Set, these setters do not compare first, so each call fires Changed, even with
// the same value. A minimum above the maximum is not rejected here.
void TSizeConstraints::SetMinWidth(int value) {
    min_width_ = value;
    Changed();
}

void TSizeConstraints::SetMinHeight(int value) {
    min_height_ = value;
    Changed();
}

void TSizeConstraints::SetMaxWidth(int value) {
    max_width_ = value;
    Changed();
}

void TSizeConstraints::SetMaxHeight(int value) {
    max_height_ = value;
    Changed();
}

// A maximum below the minimum gives way to it, as the platform's own constraints do.
int TSizeConstraints::ConstrainWidth(int width) const noexcept {
    // The maximum is applied first and the minimum second, so the minimum wins. For example, with
    // max 100, min 150 and width 200, the width becomes 100 and then 150. A limit of 0 is skipped.
    if (max_width_ > 0 && width > max_width_) width = max_width_;
    if (min_width_ > 0 && width < min_width_) width = min_width_;
    return width;
}

int TSizeConstraints::ConstrainHeight(int height) const noexcept {
    if (max_height_ > 0 && height > max_height_) height = max_height_;
    if (min_height_ > 0 && height < min_height_) height = min_height_;
    return height;
}

// OnChange is empty for constraints that no control has wired, so changes then only store the
// value.
void TSizeConstraints::Changed() {
    if (OnChange) OnChange();
}

// The font and the constraints exist from construction, and their callbacks capture this. Both
// objects are held by unique_ptr in the control, so they do not outlive it.
TControl::TControl(TComponent* owner)
    : TComponent(owner), font_(std::make_unique<TFont>()), constraints_(std::make_unique<TSizeConstraints>()) {
    font_->OnChange = [this] { FontChanged(); };
    constraints_->OnChange = [this] {
        // Calling SetBounds with the current values re-clamps them. For example, if the width is
        // 300 and MaxWidth becomes 200, the width drops to 200. SetBounds returns early when
        // nothing moves, so the alignment request follows separately.
        SetBounds(left_, top_, width_, height_);
        RequestAlign();  // an aligned control may take more room now
    };
}

// Leaves the parent's list so the parent keeps no pointer to a destroyed control.
TControl::~TControl() {
    if (parent_) parent_->RemoveControl(this);
}

// Width and height are clamped before the equality test, so a request that clamps to the current
// bounds does nothing. Left and top are never constrained. After storing, the steps run in this
// order: anchor origin, the BoundsChanged hook, the peer, then the parent's alignment.
void TControl::SetBounds(int left, int top, int width, int height) {
    width = constraints_->ConstrainWidth(width);
    height = constraints_->ConstrainHeight(height);
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    // The anchor origin is recorded again only when the anchors differ from the default and
    // anchoring_ is clear.
    if (!anchoring_ && anchors_ != DefaultAnchors) UpdateAnchorOrigin();
    BoundsChanged();
    PeerChanged(TPeerChange::Bounds);
    RequestAlign();
}

// This is an empty hook that runs after the new bounds are stored and before the peer is told.
void TControl::BoundsChanged() {}

// A control without a parent has nothing to realign.
void TControl::RequestAlign() {
    if (parent_) parent_->ControlChanged(this);
}

void TControl::SetParent(TWinControl* parent) {
    // The fault hook runs before the equality test, so it also runs when the parent does not
    // change.
    RunFaultHook(TFaultPoint::SetParent, *this);
    if (parent == parent_) return;
    // Walks from the new parent up through its parents. If this control is found, the new parent
    // is inside it, for example a panel's own child, and the move would make a cycle. This method
    // never assigns parent_ itself.
    for (const TControl* container = parent; container; container = container->parent_)
        if (container == this) throw EInvalidOperation(std::string(SControlParentSetToSelf));
    if (parent_) parent_->RemoveControl(this);
    if (parent) parent->InsertControl(this);
}

// Used when a description nests components. A null parent, a component that is not a TWinControl,
// or a container that refuses controls all raise EReadError, which names both classes. A null
// parent is named as "nothing".
void TControl::SetParentComponent(TComponent* parent) {
    auto* container = dynamic_cast<TWinControl*>(parent);
    // A description may nest a control only where it can be shown: in a container.
    if (!container || !container->AcceptsControls())
        throw EReadError(Format("A %s cannot contain a %s", {parent ? parent->ClassName() : "nothing",
                                                             ClassName()}));
    SetParent(container);
}

void TControl::SetVisible(bool visible) {
    // The hook point depends on the requested state, and it runs even when the state does not
    // change.
    RunFaultHook(visible ? TFaultPoint::Show : TFaultPoint::Hide, *this);
    if (visible == visible_) return;
    visible_ = visible;
    // Order: the VisibleChanged hook, the peer, the parent's alignment, then VisibleChangeDone.
    // TCustomForm uses the last step to fire OnShow or OnHide once the change is complete.
    VisibleChanged();
    PeerChanged(TPeerChange::Visible);
    RequestAlign();
    VisibleChangeDone();
}

void TControl::VisibleChanged() {}

// The parent is asked to show this control before the control becomes visible itself.
void TControl::Show() {
    if (parent_) parent_->ShowControl(this);
    SetVisible(true);
}

// A control is showing only if it and every ancestor are visible. The topmost control counts only
// if IsWindow is true for it.
bool TControl::Showing() const noexcept { return visible_ && (parent_ ? parent_->Showing() : IsWindow()); }

void TControl::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    PeerChanged(TPeerChange::Enabled);
}

void TControl::SetAlign(TAlign align) {
    if (align == align_) return;
    align_ = align;
    RequestAlign();
}

void TControl::SetCaption(std::string_view caption) {
    if (caption == caption_) return;
    caption_ = caption;
    PeerChanged(TPeerChange::Text);
}

void TControl::FontChanged() {
    // A font set by the control's own description or code no longer follows the parent's.
    if (!copying_parent_font_) parent_font_ = false;
    // An OnChange from the font may come from TFont::Assign in ParentFontChanged. The copying flag
    // tells those apart from direct changes.
    PeerChanged(TPeerChange::Font);
}

void TControl::ColorChanged() { PeerChanged(TPeerChange::Color); }

// Turning ParentFont on copies the parent's font at once. Turning it off keeps the current font as
// it is.
void TControl::SetParentFont(bool parent_font) {
    parent_font_ = parent_font;
    if (parent_font_) ParentFontChanged();
}

void TControl::ParentFontChanged() {
    if (!parent_font_ || !parent_) return;
    // The flag is set for the duration of the Assign, so the FontChanged it triggers leaves
    // parent_font_ true.
    const TScopedValue copying(copying_parent_font_, true);
    font_->Assign(*parent_->Font());
}

void TControl::SetColor(TColor color) {
    // Any explicit color, even one equal to the current color, stops the control following its
    // parent. clDefault becomes the value last given to SetColorDefault.
    parent_color_ = false;
    if (color == clDefault) color = default_color_;
    if (color == color_) return;
    color_ = color;
    ColorChanged();
}

void TControl::SetParentColor(bool parent_color) {
    parent_color_ = parent_color;
    if (parent_color_) ParentColorChanged();
}

void TControl::ParentColorChanged() {
    // Does nothing when not following, without a parent, or when the colors already match, so
    // ColorChanged fires only on a real change.
    if (!parent_color_ || !parent_ || parent_->Color() == color_) return;
    color_ = parent_->Color();
    ColorChanged();
}

// Sets both colors without calling ColorChanged and without telling the peer.
void TControl::SetColorDefault(TColor color, bool parent_color) noexcept {
    color_ = default_color_ = color;
    parent_color_ = parent_color;
}

void TControl::Click() {
    if (on_click_) on_click_(this);
}

// --- the standard events ---------------------------------------------------------------------

TNotifyEvent TControl::Event(TControlEvent event) const noexcept {
    // With no event table allocated, every event reads as an empty handler.
    return events_ ? (*events_)[static_cast<std::size_t>(event)] : TNotifyEvent{};
}

// The table is created only for a non-empty handler, so clearing an event on a control that never
// had one allocates nothing. Once created, the table stays for the control's lifetime.
void TControl::SetEvent(TControlEvent event, TNotifyEvent handler) {
    if (!events_) {
        if (!handler) return;
        events_ = std::make_unique<TControlEventHandlers>();
    }
    (*events_)[static_cast<std::size_t>(event)] = handler;
}

void TControl::FireEvent(TControlEvent event) {
    // Event returns a copy, so a handler that replaces its own slot while running does not affect
    // the call in progress.
    if (const TNotifyEvent handler = Event(event)) handler(this);
}

void TControl::DblClick() { FireEvent(TControlEvent::OnDblClick); }

void TControl::Resize() { FireEvent(TControlEvent::OnResize); }

// --- margins and what is kept ----------------------------------------------------------------

TMargins* TControl::Margins() const {
    // The margins are created on first access, even through this const method, which is why the
    // member can change here. Until then, the control has no margins object.
    if (!margins_) {
        margins_ = std::make_unique<TMargins>();
        // Only an aligned control that keeps its margins moves when they change.
        margins_->OnChange = [this] {
            if (align_with_margins_) const_cast<TControl*>(this)->RequestAlign();
        };
    }
    return margins_.get();
}

void TControl::SetAlignWithMargins(bool value) {
    if (value == align_with_margins_) return;
    align_with_margins_ = value;
    RequestAlign();
}

// Created on first access, as with Margins.
TTouchManager* TControl::Touch() const {
    if (!touch_) touch_ = std::make_unique<TTouchManager>();
    return touch_.get();
}

const TKeptStyleValues& TControl::KeptStyle() const {
    // Without stored values, readers share one static default object, so reading never allocates.
    // KeptStyleValues allocates the control's own copy for writing.
    static const TKeptStyleValues defaults;
    return kept_style_ ? *kept_style_ : defaults;
}

TKeptStyleValues& TControl::KeptStyleValues() {
    if (!kept_style_) kept_style_ = std::make_unique<TKeptStyleValues>();
    return *kept_style_;
}

void TControl::BringToFront() {
    // The fault hook runs even for a control without a parent, where the call then does nothing.
    RunFaultHook(TFaultPoint::BringToFront, *this);
    if (parent_) parent_->MoveInZOrder(this, true);
}

void TControl::SendToBack() {
    if (parent_) parent_->MoveInZOrder(this, false);
}

// The base control has no peer to update.
void TControl::PeerChanged(TPeerChange) {}

void TControl::SetHint(std::string_view hint) {
    if (hint == hint_) return;
    hint_ = hint;
    PeerChanged(TPeerChange::Hint);
}

// Climbs while each control defers to its parent, and reads ShowHint from the first control that
// does not defer, or from the topmost one. For example, a button and its panel both follow their
// parents up to a form with ShowHint true, so the button shows hints.
bool TControl::ShowHint() const noexcept {
    const TControl* control = this;
    while (control->parent_show_hint_ && control->parent_) control = control->parent_;
    return control->show_hint_;
}

// Setting ShowHint directly stops following the parent, and it always notifies, even if the value
// is unchanged.
void TControl::SetShowHint(bool show_hint) {
    show_hint_ = show_hint;
    parent_show_hint_ = false;
    ShowHintChanged();
}

void TControl::SetParentShowHint(bool parent_show_hint) {
    if (parent_show_hint == parent_show_hint_) return;
    parent_show_hint_ = parent_show_hint;
    ShowHintChanged();
}

void TControl::ShowHintChanged() { PeerChanged(TPeerChange::Hint); }

std::string TControl::ShownHint() const {
    if (hint_.empty() || !ShowHint()) return {};
    // Keeps the text before the first '|'. For example, "Save|Saves the file" gives "Save". With
    // no '|', find returns npos and the whole hint is kept.
    return hint_.substr(0, hint_.find('|'));
}

void TControl::SetAnchors(TAnchors anchors) {
    if (anchors == anchors_) return;
    anchors_ = anchors;
    // The origin is taken from the current bounds right away, so later layouts measure from here.
    UpdateAnchorOrigin();
}

void TControl::UpdateAnchorOrigin() {
    // Without a parent, the previous origin stays in place.
    if (!parent_) return;
    const TTextExtent reference = parent_->AnchorReferenceSize();
    anchor_origin_ = {BoundsRect(), reference.Width, reference.Height};
}

// Computes from the recorded origin, not the current bounds. Width and height are the parent's new
// reference size.
TRect TControl::AnchoredBounds(int width, int height) const {
    // One axis: the edges' distances kept as the anchors say, in 64 bits.
    auto place = [](std::int64_t first, std::int64_t second, bool near, bool far, std::int64_t origin_extent,
                    std::int64_t extent) -> std::pair<int, int> {
        // For example, with edges 10 and 110 and a parent going from 200 to 300, growth is 100.
        // Both anchors give 10 and 210, and only the far anchor gives 110 and 210.
        const std::int64_t growth = extent - origin_extent;
        if (near && far) return {SaturateToInt(first), SaturateToInt(second + growth)};
        if (far) return {SaturateToInt(first + growth), SaturateToInt(second + growth)};
        // A zero or negative recorded extent avoids the division below and leaves the edges in
        // place.
        if (near || origin_extent <= 0) return {SaturateToInt(first), SaturateToInt(second)};
        // Neither: the centre stays at its share of the parent.
        const std::int64_t centre = first + second;  // twice the centre
        // For example, with edges 10 and 110, the doubled centre is 120. Scaling by 300/200 gives
        // 180, so the shift is (180-120)/2 = 30 and the edges become 40 and 140. long double and
        // 64-bit sums keep large coordinates from overflowing before SaturateToInt clamps the
        // result.
        const auto moved = static_cast<long double>(centre) * static_cast<long double>(extent) / origin_extent;
        const std::int64_t shift = (static_cast<std::int64_t>(moved) - centre) / 2;
        return {SaturateToInt(first + shift), SaturateToInt(second + shift)};
    };
    const TRect& origin = anchor_origin_.Bounds;
    const auto [left, right] = place(origin.Left, origin.Right, anchors_ & (1u << akLeft), anchors_ & (1u << akRight),
                                     anchor_origin_.ParentWidth, width);
    const auto [top, bottom] = place(origin.Top, origin.Bottom, anchors_ & (1u << akTop), anchors_ & (1u << akBottom),
                                     anchor_origin_.ParentHeight, height);
    return {left, top, right, bottom};
}

void TControl::SetCursor(TCursor cursor) {
    if (cursor == cursor_) return;
    cursor_ = cursor;
    PeerChanged(TPeerChange::Cursor);
}

// --- the popup menu --------------------------------------------------------------------------

void TControl::SetPopupMenu(TPopupMenu* menu) {
    // The old menu's free notification is removed before the new one is registered, so only the
    // current menu can clear popup_menu_ through Notification.
    if (menu == popup_menu_) return;
    if (popup_menu_) popup_menu_->RemoveFreeNotification(this);
    popup_menu_ = menu;
    if (menu) menu->FreeNotification(this);
}

void TControl::Loaded() {
    // The name is resolved only after the owner has read all its components. It is then cleared,
    // so a second Loaded does not repeat the lookup.
    TComponent::Loaded();
    if (popup_menu_name_.empty()) return;
    // A name of something else, or of nothing, leaves the control without a menu.
    const TComponent* root = Owner();
    // dynamic_cast gives null for a component that is not a TPopupMenu, and a missing name also
    // gives null.
    SetPopupMenu(root ? dynamic_cast<TPopupMenu*>(root->FindComponent(popup_menu_name_)) : nullptr);
    popup_menu_name_.clear();
}

void TControl::Notification(TComponent* component, TOperation operation) {
    // Forgets a menu that is being destroyed before the base class handles the notification.
    if (operation == TOperation::opRemove && component == popup_menu_) popup_menu_ = nullptr;
    TComponent::Notification(component, operation);
}

}  // namespace vcl
