#include "vcl/button.h"

#include "vcl/class_table_builders.h"

namespace vcl {

namespace {
constexpr TPropertyInfo ButtonProperties[] = {
    EventProperty<&TButton::SetOnClick>("OnClick"),
    IntegerProperty<&TButton::SetModalResult>("ModalResult", ModalResultIdents),
    BooleanProperty<&TButton::SetDefault>("Default"),
    BooleanProperty<&TButton::SetCancel>("Cancel"),
};
}  // namespace

constinit const TClassInfo TButton::ClassInfo{.Name = "TButton",
                                              .Parent = &TWinControl::ClassInfo,
                                              .Create = CreateInstance<TButton>,
                                              .Properties = ButtonProperties};

TButton::TButton(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 75, 25);
    SetTabStop(true);
}

bool TButton::HandleDialogKey(TDialogKey key) {
    if (key != TDialogKey::Enter) return false;
    Click();
    return true;
}

std::unique_ptr<TControlPeer> TButton::CreatePeer(TPeerFactory& factory) {
    return factory.CreatePeer(*this, TControlKind::Button);
}

}  // namespace vcl
