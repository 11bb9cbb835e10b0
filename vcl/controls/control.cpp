#include "vcl/control.h"

#include "vcl/class_table_builders.h"
#include "vcl/exception.h"
#include "vcl/fault_hook.h"
#include "vcl/menu.h"
#include "vcl/scoped_value.h"
#include "vcl/win_control.h"

namespace vcl {

namespace {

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
    // menus
    ReferenceProperty<&TControl::SetPopupMenuName>("PopupMenu"),
};

}  // namespace

constinit const TClassInfo TControl::ClassInfo{
    .Name = "TControl", .Parent = &TComponent::ClassInfo, .Properties = ControlProperties};

TControl::TControl(TComponent* owner) : TComponent(owner), font_(std::make_unique<TFont>()) {
    font_->OnChange = [this] { FontChanged(); };
}

TControl::~TControl() {
    if (parent_) parent_->RemoveControl(this);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    BoundsChanged();
    PeerChanged(TPeerChange::Bounds);
    RequestAlign();
}

void TControl::BoundsChanged() {}

void TControl::RequestAlign() {
    if (parent_) parent_->ControlChanged(this);
}

void TControl::SetParent(TWinControl* parent) {
    RunFaultHook(TFaultPoint::SetParent, *this);
    if (parent == parent_) return;
    for (const TControl* container = parent; container; container = container->parent_)
        if (container == this) throw EInvalidOperation(std::string(SControlParentSetToSelf));
    if (parent_) parent_->RemoveControl(this);
    if (parent) parent->InsertControl(this);
}

void TControl::SetParentComponent(TComponent* parent) {
    auto* container = dynamic_cast<TWinControl*>(parent);
    // A description may nest a control only where it can be shown: in a container.
    if (!container || !container->AcceptsControls())
        throw EReadError(Format("A %s cannot contain a %s", {parent ? parent->ClassName() : "nothing",
                                                             ClassName()}));
    SetParent(container);
}

void TControl::SetVisible(bool visible) {
    RunFaultHook(visible ? TFaultPoint::Show : TFaultPoint::Hide, *this);
    if (visible == visible_) return;
    visible_ = visible;
    VisibleChanged();
    PeerChanged(TPeerChange::Visible);
    RequestAlign();
}

void TControl::VisibleChanged() {}

void TControl::Show() {
    if (parent_) parent_->ShowControl(this);
    SetVisible(true);
}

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
    PeerChanged(TPeerChange::Font);
}

void TControl::ColorChanged() { PeerChanged(TPeerChange::Color); }

void TControl::SetParentFont(bool parent_font) {
    parent_font_ = parent_font;
    if (parent_font_) ParentFontChanged();
}

void TControl::ParentFontChanged() {
    if (!parent_font_ || !parent_) return;
    const TScopedValue copying(copying_parent_font_, true);
    font_->Assign(*parent_->Font());
}

void TControl::SetColor(TColor color) {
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
    if (!parent_color_ || !parent_ || parent_->Color() == color_) return;
    color_ = parent_->Color();
    ColorChanged();
}

void TControl::SetColorDefault(TColor color, bool parent_color) noexcept {
    color_ = default_color_ = color;
    parent_color_ = parent_color;
}

void TControl::Click() {
    if (on_click_) on_click_(this);
}

void TControl::BringToFront() {
    RunFaultHook(TFaultPoint::BringToFront, *this);
    if (parent_) parent_->MoveInZOrder(this, true);
}

void TControl::SendToBack() {
    if (parent_) parent_->MoveInZOrder(this, false);
}

void TControl::PeerChanged(TPeerChange) {}

// --- the popup menu --------------------------------------------------------------------------

void TControl::SetPopupMenu(TPopupMenu* menu) {
    if (menu == popup_menu_) return;
    if (popup_menu_) popup_menu_->RemoveFreeNotification(this);
    popup_menu_ = menu;
    if (menu) menu->FreeNotification(this);
}

void TControl::Loaded() {
    TComponent::Loaded();
    if (popup_menu_name_.empty()) return;
    // A name of something else, or of nothing, leaves the control without a menu.
    const TComponent* root = Owner();
    SetPopupMenu(root ? dynamic_cast<TPopupMenu*>(root->FindComponent(popup_menu_name_)) : nullptr);
    popup_menu_name_.clear();
}

void TControl::Notification(TComponent* component, TOperation operation) {
    if (operation == TOperation::opRemove && component == popup_menu_) popup_menu_ = nullptr;
    TComponent::Notification(component, operation);
}

}  // namespace vcl
