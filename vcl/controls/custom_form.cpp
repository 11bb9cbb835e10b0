#include "vcl/custom_form.h"

#include <climits>

#include "vcl/application_hooks.h"
#include "vcl/class_table_builders.h"

namespace vcl {

namespace {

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
};

}  // namespace

constinit const TClassInfo TCustomForm::ClassInfo{
    .Name = "TCustomForm", .Parent = &TScrollingWinControl::ClassInfo, .Properties = FormProperties};
constinit const TClassInfo TForm::ClassInfo{.Name = "TForm", .Parent = &TCustomForm::ClassInfo};

TCustomForm::TCustomForm(TComponent* owner) : TCustomForm(owner, 0) { created_new_ = false; }

TCustomForm::TCustomForm(TComponent* owner, int) : TScrollingWinControl(owner), created_new_(true) {
    SetVisible(false);
    SetBounds(0, 0, 320, 240);
    SetParentFont(false);
}

TCustomForm::~TCustomForm() { SetActiveControl(nullptr); }

void TCustomForm::SetPixelsPerInch(int pixels_per_inch) {
    pixels_per_inch_ = pixels_per_inch;
    Font()->SetPixelsPerInch(pixels_per_inch);
}

void TCustomForm::AfterConstruction() {
    TScrollingWinControl::AfterConstruction();
    if (!old_create_order_) DoCreate();
}

void TCustomForm::BeforeDestruction() {
    TScrollingWinControl::BeforeDestruction();
    Hide();
    // Always here, whatever OldCreateOrder says: later, the derived part would be gone.
    DoDestroy();
}

void TCustomForm::DoCreate() {
    if (!on_create_) return;
    try {
        on_create_(this);
    } catch (...) {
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

void TCustomForm::SetActiveControl(TWinControl* control, TFocusMove move) {
    if (control == active_control_) return;
    if (active_control_) active_control_->RemoveFreeNotification(this);
    active_control_ = control;
    focus_move_ = move;
    if (!control) return;
    control->FreeNotification(this);
    // A control that takes the focus inside a scrolling container is scrolled into view.
    for (TControl* child = control; child->Parent() && child->Parent() != this; child = child->Parent())
        if (auto* scrolling = dynamic_cast<TScrollingWinControl*>(child->Parent()); scrolling && scrolling->AutoScroll())
            scrolling->ScrollInView(child);
    if (TControlPeer* peer = control->Peer()) peer->Changed(TPeerChange::Focus);
}

void TCustomForm::SelectNext(bool forward) {
    if (TWinControl* next = FindNextControl(active_control_, forward))
        SetActiveControl(next, forward ? TFocusMove::Forward : TFocusMove::Backward);
}

bool TCustomForm::DialogKey(TDialogKey key) {
    TWinControl* focused = active_control_;
    if (!focused || focused->WantsKey(key)) return false;
    if (focused->HandleDialogKey(key)) return true;
    if (key == TDialogKey::Enter || !focused->Parent()) return false;
    const bool forward = key == TDialogKey::Right || key == TDialogKey::Down;
    if (TWinControl* next = focused->Parent()->FindNextControl(focused, forward, TTabStopTest::Ignored))
        SetActiveControl(next, forward ? TFocusMove::Forward : TFocusMove::Backward);
    return true;
}

void TCustomForm::Show() {
    SetVisible(true);
    // A window opens with the focus on the first control of its Tab cycle, shown as the
    // platform shows it before the keyboard is used.
    if (!active_control_) SetActiveControl(FindNextControl(nullptr, true));
}

void TCustomForm::Close() {
    if (TApplicationHooks* hooks = ApplicationHooks())
        hooks->FormClosed(*this);
    else
        Hide();
}

void TCustomForm::Notification(TComponent* component, TOperation operation) {
    if (operation == TOperation::opRemove && component == active_control_) active_control_ = nullptr;
    TScrollingWinControl::Notification(component, operation);
}

std::unique_ptr<TControlPeer> TCustomForm::CreatePeer(TPeerFactory& factory) {
    return factory.CreatePeer(*this, TControlKind::Form);
}

TCustomForm* GetParentForm(const TControl* control) noexcept {
    if (!control) return nullptr;
    while (control->Parent()) control = control->Parent();
    return dynamic_cast<TCustomForm*>(const_cast<TControl*>(control));
}

}  // namespace vcl
