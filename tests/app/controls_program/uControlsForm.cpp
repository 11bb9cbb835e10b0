#include "uControlsForm.h"

TControlsForm* ControlsForm = nullptr;

namespace {
constexpr vcl::TFieldInfo Fields[] = {
    VCL_PUBLISHED(TControlsForm, NameEdit),   VCL_PUBLISHED(TControlsForm, AgreeCheck),
    VCL_PUBLISHED(TControlsForm, SizeGroup),  VCL_PUBLISHED(TControlsForm, ColourCombo),
    VCL_PUBLISHED(TControlsForm, OkButton),   VCL_PUBLISHED(TControlsForm, BoundEdit),
};
constexpr vcl::TMethodInfo Methods[] = {
    VCL_PUBLISHED(TControlsForm, AgreeCheckClick),
};
}  // namespace

constinit const vcl::TClassInfo TControlsForm::ClassInfo{.Name = "TControlsForm",
                                                         .Parent = &vcl::TForm::ClassInfo,
                                                         .Create = vcl::CreateInstance<TControlsForm>,
                                                         .Fields = Fields,
                                                         .Methods = Methods};

TControlsForm::TControlsForm(vcl::TComponent* Owner) : vcl::TForm(Owner) {}

void TControlsForm::AgreeCheckClick(vcl::TObject*) { ++AgreeClicks; }
