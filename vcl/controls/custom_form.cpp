/*
 * Registers the streamed properties of forms, glass frames and title bars, and implements a form's
 * lifetime, focus, visibility events and main menu bar. OnCreate fires from AfterConstruction
 * unless OldCreateOrder is set, and OnDestroy fires from BeforeDestruction; handler exceptions go
 * to the application hooks when there are any. Focus is held in active_control_ under a free
 * notification, so a destroyed control clears it, and SetActiveControl checks it again after each
 * focus handler. SetMenu keeps the client height by growing or shrinking the window by
 * MenuBarHeight, which AdjustClientRect then subtracts. Names of the menu and active control read
 * from a description are stored for later lookup, and Loaded resolves the menu name.
 */
#include "vcl/custom_form.h"

#include <algorithm>
#include <climits>

#include "vcl/application_hooks.h"
#include "vcl/class_table_builders.h"
#include "vcl/menu.h"

namespace vcl {

namespace {

// Each identifier maps to its enum value stored as an int.
constexpr TIdentEntry WindowStateIdents[] = {
    {"wsNormal", static_cast<int>(TWindowState::wsNormal)},
    {"wsMinimized", static_cast<int>(TWindowState::wsMinimized)},
    {"wsMaximized", static_cast<int>(TWindowState::wsMaximized)},
};
constexpr TIdentEntry PopupModeIdents[] = {
    {"pmNone", static_cast<int>(TPopupMode::pmNone)},
    {"pmAuto", static_cast<int>(TPopupMode::pmAuto)},
    {"pmExplicit", static_cast<int>(TPopupMode::pmExplicit)},
};
constexpr TIdentEntry PrintScaleIdents[] = {
    {"poNone", static_cast<int>(TPrintScale::poNone)},
    {"poProportional", static_cast<int>(TPrintScale::poProportional)},
    {"poPrintToFit", static_cast<int>(TPrintScale::poPrintToFit)},
};

// Besides the form's own setters, the table binds the shared control event setters under the names
// a form description uses.
constexpr TPropertyInfo FormProperties[] = {
    IntegerProperty<&TCustomForm::SetClientWidth>("ClientWidth"),
    IntegerProperty<&TCustomForm::SetClientHeight>("ClientHeight"),
    BooleanProperty<&TCustomForm::SetOldCreateOrder>("OldCreateOrder"),
    // Font sizes divide by it.
    IntegerProperty<&TCustomForm::SetPixelsPerInch>("PixelsPerInch", {}, {1, INT_MAX}),
    IntegerProperty<&TCustomForm::SetTextHeight>("TextHeight"),
    EventProperty<&TCustomForm::SetOnCreate>("OnCreate"),
    EventProperty<&TCustomForm::SetOnDestroy>("OnDestroy"),
    EnumProperty<&TCustomForm::SetBorderStyle>("BorderStyle", FormBorderStyleIdents),
    SetProperty<&TCustomForm::SetBorderIcons>("BorderIcons", BorderIconIdents),
    EnumProperty<&TCustomForm::SetPosition>("Position", PositionIdents),
    EnumProperty<&TCustomForm::SetFormStyle>("FormStyle", FormStyleIdents),
    EnumProperty<&TCustomForm::SetDefaultMonitor>("DefaultMonitor", DefaultMonitorIdents),
    BooleanProperty<&TCustomForm::SetKeyPreview>("KeyPreview"),
    BooleanProperty<&TCustomForm::SetScaled>("Scaled"),
    ObjectProperty<&TCustomForm::Icon>("Icon"),
    // menus
    ReferenceProperty<&TCustomForm::SetMenuName>("Menu"),
    // The form's own events (control_events.h); it publishes every standard event of a control.
    EventProperty<&TControl::SetOnClick>("OnClick"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnShow>>("OnShow"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnHide>>("OnHide"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnActivate>>("OnActivate"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnDeactivate>>("OnDeactivate"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnClose>>("OnClose"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnCloseQuery>>("OnCloseQuery"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnPaint>>("OnPaint"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnShortCut>>("OnShortCut"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnHelp>>("OnHelp"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnAfterMonitorDpiChanged>>("OnAfterMonitorDpiChanged"),
    EventProperty<&TControl::SetStoredEvent<TControlEvent::OnBeforeMonitorDpiChanged>>("OnBeforeMonitorDpiChanged"),
    // Kept (form_kept.h).
    EnumProperty<&TCustomForm::SetStoredWindowState>("WindowState", WindowStateIdents),
    ReferenceProperty<&TCustomForm::SetActiveControlName>("ActiveControl"),
    BooleanProperty<&TCustomForm::SetAutoSize>("AutoSize"),
    BooleanProperty<&TCustomForm::SetAlphaBlend>("AlphaBlend"),
    IntegerProperty<&TCustomForm::SetAlphaBlendValue>("AlphaBlendValue", {}, {0, 255}),
    BooleanProperty<&TCustomForm::SetTransparentColor>("TransparentColor"),
    IntegerProperty<&TCustomForm::SetTransparentColorValue>("TransparentColorValue", ColorIdents),
    BooleanProperty<&TCustomForm::SetScreenSnap>("ScreenSnap"),
    IntegerProperty<&TCustomForm::SetSnapBuffer>("SnapBuffer"),
    EnumProperty<&TCustomForm::SetPopupMode>("PopupMode", PopupModeIdents),
    EnumProperty<&TCustomForm::SetPrintScale>("PrintScale", PrintScaleIdents),
    ObjectProperty<&TCustomForm::GlassFrame>("GlassFrame"),
    ObjectProperty<&TCustomForm::CustomTitleBar>("CustomTitleBar"),
};

// The entries differ only by the template index passed to SetFlag or SetValue.
constexpr TPropertyInfo GlassFrameProperties[] = {
    BooleanProperty<&TGlassFrame::SetFlag<0>>("Enabled"),
    IntegerProperty<&TGlassFrame::SetValue<1>>("Left"),
    IntegerProperty<&TGlassFrame::SetValue<2>>("Top"),
    IntegerProperty<&TGlassFrame::SetValue<3>>("Right"),
    IntegerProperty<&TGlassFrame::SetValue<4>>("Bottom"),
    BooleanProperty<&TGlassFrame::SetFlag<5>>("SheetOfGlass"),
};

constexpr TPropertyInfo TitleBarProperties[] = {
    BooleanProperty<&TTitleBar::SetFlag<0>>("Enabled"),
    IntegerProperty<&TTitleBar::SetValue<1>>("Height"),
    BooleanProperty<&TTitleBar::SetFlag<2>>("ShowCaption"),
    BooleanProperty<&TTitleBar::SetFlag<3>>("ShowIcon"),
    BooleanProperty<&TTitleBar::SetFlag<4>>("SystemButtons"),
    BooleanProperty<&TTitleBar::SetFlag<5>>("SystemColors"),
    BooleanProperty<&TTitleBar::SetFlag<6>>("SystemHeight"),
    IntegerProperty<&TTitleBar::SetValue<7>>("BackgroundColor", ColorIdents),
    IntegerProperty<&TTitleBar::SetValue<8>>("ForegroundColor", ColorIdents),
    IntegerProperty<&TTitleBar::SetValue<9>>("InactiveBackgroundColor", ColorIdents),
    IntegerProperty<&TTitleBar::SetValue<10>>("InactiveForegroundColor", ColorIdents),
    IntegerProperty<&TTitleBar::SetValue<11>>("ButtonBackgroundColor", ColorIdents),
    IntegerProperty<&TTitleBar::SetValue<12>>("ButtonForegroundColor", ColorIdents),
    IntegerProperty<&TTitleBar::SetValue<13>>("ButtonHoverBackgroundColor", ColorIdents),
    IntegerProperty<&TTitleBar::SetValue<14>>("ButtonHoverForegroundColor", ColorIdents),
    IntegerProperty<&TTitleBar::SetValue<15>>("ButtonPressedBackgroundColor", ColorIdents),
    IntegerProperty<&TTitleBar::SetValue<16>>("ButtonPressedForegroundColor", ColorIdents),
    IntegerProperty<&TTitleBar::SetValue<17>>("ButtonInactiveBackgroundColor", ColorIdents),
    IntegerProperty<&TTitleBar::SetValue<18>>("ButtonInactiveForegroundColor", ColorIdents),
    ReferenceProperty<&TTitleBar::SetControlName>("Control"),
};

}  // namespace

constinit const TClassInfo TCustomForm::ClassInfo{
    .Name = "TCustomForm", .Parent = &TScrollingWinControl::ClassInfo, .Properties = FormProperties};
// TForm lists no properties of its own.
constinit const TClassInfo TForm::ClassInfo{.Name = "TForm", .Parent = &TCustomForm::ClassInfo};
constinit const TClassInfo TGlassFrame::ClassInfo{
    .Name = "TGlassFrame", .Parent = &TPersistent::ClassInfo, .Properties = GlassFrameProperties};
constinit const TClassInfo TTitleBar::ClassInfo{
    .Name = "TTitleBar", .Parent = &TPersistent::ClassInfo, .Properties = TitleBarProperties};

// The glass frame and the title bar are created on first access, like the control's margins.
TGlassFrame* TCustomForm::GlassFrame() const {
    if (!glass_frame_) glass_frame_ = std::make_unique<TGlassFrame>();
    return glass_frame_.get();
}

TTitleBar* TCustomForm::CustomTitleBar() const {
    if (!title_bar_) title_bar_ = std::make_unique<TTitleBar>();
    return title_bar_.get();
}

// Delegates to the int overload, then clears created_new_. The two constructors differ only in
// that flag.
TCustomForm::TCustomForm(TComponent* owner) : TCustomForm(owner, 0) { created_new_ = false; }

TCustomForm::TCustomForm(TComponent* owner, int) : TScrollingWinControl(owner), created_new_(true) {
    // A new form starts hidden, 320 by 240 at the origin, with its own font instead of its
    // parent's.
    SetVisible(false);
    SetBounds(0, 0, 320, 240);
    SetParentFont(false);
    icon_->OnChange = [this] { PeerChanged(TPeerChange::Icon); };
}

TCustomForm::~TCustomForm() {
    // Quietly: the derived form, whose methods the handlers are, is gone already.
    if (active_control_) active_control_->RemoveFreeNotification(this);
    active_control_ = nullptr;
    SetMenu(nullptr);
}

// The font receives the same value, so font sizes follow the form's resolution.
void TCustomForm::SetPixelsPerInch(int pixels_per_inch) {
    pixels_per_inch_ = pixels_per_inch;
    Font()->SetPixelsPerInch(pixels_per_inch);
}

void TCustomForm::AfterConstruction() {
    TScrollingWinControl::AfterConstruction();
    // OnCreate fires after the base has finished constructing, unless OldCreateOrder is set.
    if (!old_create_order_) DoCreate();
}

void TCustomForm::BeforeDestruction() {
    TScrollingWinControl::BeforeDestruction();
    // The form is hidden first, so OnHide comes before OnDestroy.
    Hide();
    // Always here, whatever OldCreateOrder says: later, the derived part would be gone.
    DoDestroy();
}

void TCustomForm::DoCreate() {
    if (!on_create_) return;
    try {
        on_create_(this);
    } catch (...) {
        // Without application hooks, the exception propagates to whoever created the form.
        TApplicationHooks* hooks = ApplicationHooks();
        if (!hooks) throw;
        hooks->HandleException(this);
    }
}

void TCustomForm::DoDestroy() {
    if (!on_destroy_) return;
    try {
        on_destroy_(this);
    } catch (...) {
        // Destruction goes on whatever the handler did.
        if (TApplicationHooks* hooks = ApplicationHooks()) hooks->HandleException(this);
    }
}

void TCustomForm::SetWindowState(TWindowState state) {
    if (state == window_state_) return;
    window_state_ = state;
    PeerChanged(TPeerChange::WindowState);
}

// The old control's notification is removed and the new one registered before any event runs. That
// way a handler that destroys the new control clears active_control_ instead of leaving a dangling
// pointer.
void TCustomForm::SetActiveControl(TWinControl* control, TFocusMove move) {
    if (control == active_control_) return;
    TWinControl* left = active_control_;
    if (left) left->RemoveFreeNotification(this);
    active_control_ = control;
    focus_move_ = move;
    if (control) control->FreeNotification(this);
    // The control the focus leaves hears of it first. A handler may destroy either control
    // or move the focus on: the free notification empties active_control_, so each step
    // asks again whether its control still has the focus.
    if (left && FiresFocusEvents(*left)) left->DoExit();
    // The exit handler may have moved the focus or destroyed the control. If so, the move it
    // started stops here.
    if (!control || control != active_control_) return;
    if (FiresFocusEvents(*control)) {
        control->DoEnter();
        // Likewise, the enter handler may have moved the focus elsewhere.
        if (control != active_control_) return;
    }
    // A control that takes the focus inside a scrolling container is scrolled into view.
    for (TControl* child = control; child->Parent() && child->Parent() != this; child = child->Parent())
        if (auto* scrolling = dynamic_cast<TScrollingWinControl*>(child->Parent()); scrolling && scrolling->AutoScroll())
            scrolling->ScrollInView(child);
    // The peer is told about the focus only once the move has survived every handler.
    if (TControlPeer* peer = control->Peer()) peer->Changed(TPeerChange::Focus);
}

bool TCustomForm::FiresFocusEvents(const TWinControl& control) const noexcept {
    // Events stay quiet if either the form or the control is being read, loaded or destroyed.
    constexpr TComponentState quiet = csReading | csLoading | csDestroying;
    return !(ComponentState() & quiet) && !(control.ComponentState() & quiet);
}

void TCustomForm::VisibleChangeDone() {
    TScrollingWinControl::VisibleChangeDone();
    // This runs after the base class, so by the time it fires OnShow or OnHide the visibility
    // change is complete.
    if (ComponentState() & (csReading | csLoading | csDestroying)) return;
    FireEvent(Visible() ? TControlEvent::OnShow : TControlEvent::OnHide);
}

void TCustomForm::SelectNext(bool forward) {
    // When there is no next control, the focus stays where it is.
    if (TWinControl* next = FindNextControl(active_control_, forward))
        SetActiveControl(next, forward ? TFocusMove::Forward : TFocusMove::Backward);
}

// Returns true when the form consumed the key. A control that wants the key, or that handles it
// itself, decides first.
bool TCustomForm::DialogKey(TDialogKey key) {
    TWinControl* focused = active_control_;
    if (!focused || focused->WantsKey(key)) return false;
    if (focused->HandleDialogKey(key)) return true;
    // Enter is never turned into movement, and a control without a parent has no siblings to move
    // to.
    if (key == TDialogKey::Enter || !focused->Parent()) return false;
    // Right and Down move forward; any other key that gets this far moves backward. The search
    // ignores tab stops, and the key counts as consumed even if no next control is found.
    const bool forward = key == TDialogKey::Right || key == TDialogKey::Down;
    if (TWinControl* next = focused->Parent()->FindNextControl(focused, forward, TTabStopTest::Ignored))
        SetActiveControl(next, forward ? TFocusMove::Forward : TFocusMove::Backward);
    return true;
}

void TCustomForm::Show() {
    // This override does not go through TControl::Show, so the parent's ShowControl is not called.
    SetVisible(true);
    // A window opens with the focus on the first control of its Tab cycle, shown as the
    // platform shows it before the keyboard is used.
    if (!active_control_) SetActiveControl(FindNextControl(nullptr, true));
}

// With application hooks, the hooks decide what closing means; without them, the form only hides.
void TCustomForm::Close() {
    if (TApplicationHooks* hooks = ApplicationHooks())
        hooks->FormClosed(*this);
    else
        Hide();
}

void TCustomForm::Notification(TComponent* component, TOperation operation) {
    // The active control is dropped without DoExit, while the menu goes through SetMenu so the
    // window gives up the bar's height.
    if (operation == TOperation::opRemove && component == active_control_) active_control_ = nullptr;
    if (operation == TOperation::opRemove && component == menu_) SetMenu(nullptr);
    TScrollingWinControl::Notification(component, operation);
}

// --- the menu bar ----------------------------------------------------------------------------

void TCustomForm::SetClientHeight(int height) {
    // While reading, the value is also kept for Loaded, because the menu is not attached yet.
    if (ComponentState() & csReading) stored_client_height_ = height;
    // The window height is the client height plus the bar. For example, a client height of 200
    // with a 20-pixel bar gives 220.
    SetBounds(Left(), Top(), Width(), SaturatingAdd(height, MenuBarHeight()));
}

// The bar height counts only while a menu is attached.
int TCustomForm::MenuBarHeight() const noexcept { return menu_ ? menu_bar_height_ : 0; }

void TCustomForm::SetMenu(TMainMenu* menu) {
    if (menu == menu_) return;
    // The client height is measured before the menu changes, so the form can keep it afterward.
    const int client_height = ClientRect().Height();
    if (menu_) {
        menu_->window_ = nullptr;
        menu_->RemoveFreeNotification(this);
    }
    // A menu shows in one window at a time, as on the platform: the last to take it.
    if (menu && menu->window_) menu->window_->SetMenu(nullptr);
    menu_ = menu;
    if (menu_) {
        menu_->window_ = this;
        menu_->FreeNotification(this);
    }
    // The client area keeps its size: the window takes the menu bar on, or gives it up.
    if (!(ComponentState() & csDestroying))
        SetBounds(Left(), Top(), Width(), SaturatingAdd(client_height, MenuBarHeight()));
    MenuChanged();
}

// Negative heights become 0. Without a menu, the value is only stored, since MenuBarHeight ignores
// it.
void TCustomForm::SetMenuBarHeight(int height) {
    height = std::max(height, 0);
    if (height == menu_bar_height_) return;
    const int client_height = ClientRect().Height();
    menu_bar_height_ = height;
    if (menu_) SetBounds(Left(), Top(), Width(), SaturatingAdd(client_height, MenuBarHeight()));
}

void TCustomForm::MenuChanged() { PeerChanged(TPeerChange::Items); }

void TCustomForm::Loaded() {
    // The menu is resolved before the base class's Loaded runs. A name that does not match a
    // TMainMenu is dropped.
    if (!menu_name_.empty()) {
        auto* menu = dynamic_cast<TMainMenu*>(FindComponent(menu_name_));
        menu_name_.clear();
        if (menu) {
            SetMenu(menu);
            // The stored client height is the one below the bar.
            if (stored_client_height_ >= 0) SetClientHeight(stored_client_height_);
        }
    }
    // Reset whether or not a menu was found, so later SetClientHeight calls outside reading are
    // not replayed.
    stored_client_height_ = -1;
    TScrollingWinControl::Loaded();
}

void TCustomForm::AdjustClientRect(TRect& rect) const {
    TScrollingWinControl::AdjustClientRect(rect);
    // The bottom never moves above the top. For example, a rect from 0 to 10 with a 20-pixel bar
    // ends at 0.
    rect.Bottom = std::max(rect.Top, SaturatingSub(rect.Bottom, MenuBarHeight()));
}

std::unique_ptr<TControlPeer> TCustomForm::CreatePeer(TPeerFactory& factory) {
    return factory.CreatePeer(*this, TControlKind::Form);
}

// Climbs to the topmost control. The result is null if that control is not a form, and the control
// itself if it is a form with no parent.
TCustomForm* GetParentForm(const TControl* control) noexcept {
    if (!control) return nullptr;
    while (control->Parent()) control = control->Parent();
    return dynamic_cast<TCustomForm*>(const_cast<TControl*>(control));
}

}  // namespace vcl
