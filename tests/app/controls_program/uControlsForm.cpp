/*
 * Gives TControlsForm the class record the layer works from: its name, its parent TForm's record,
 * a factory, and tables of published fields and handlers, so the layer can create the form, fill
 * each listed field with the component of that name and hook handlers by name. The two handlers
 * only count their calls, for the tests to read.
 */
#include "uControlsForm.h"

// Null until CreateForm stores the created form here.
TControlsForm* ControlsForm = nullptr;

namespace {
// A component of the description reaches its field only through an entry here; others, such as
// CountEdit, are found by name.
constexpr vcl::TFieldInfo Fields[] = {
    VCL_PUBLISHED(TControlsForm, NameLabel),   VCL_PUBLISHED(TControlsForm, Logo),
    VCL_PUBLISHED(TControlsForm, BoldButton),  VCL_PUBLISHED(TControlsForm, Tools),
    VCL_PUBLISHED(TControlsForm, NameEdit),    VCL_PUBLISHED(TControlsForm, AgreeCheck),
    VCL_PUBLISHED(TControlsForm, SizeGroup),   VCL_PUBLISHED(TControlsForm, ColourCombo),
    VCL_PUBLISHED(TControlsForm, OkButton),    VCL_PUBLISHED(TControlsForm, BoundEdit),
    VCL_PUBLISHED(TControlsForm, Pages),       VCL_PUBLISHED(TControlsForm, DetailsPage),
    VCL_PUBLISHED(TControlsForm, CountUpDown), VCL_PUBLISHED(TControlsForm, Cells),
    VCL_PUBLISHED(TControlsForm, OrderGrid),   VCL_PUBLISHED(TControlsForm, Status),
    VCL_PUBLISHED(TControlsForm, MainMenu1),   VCL_PUBLISHED(TControlsForm, EditPopup),
};
constexpr vcl::TMethodInfo Methods[] = {
    VCL_PUBLISHED(TControlsForm, AgreeCheckClick),
    VCL_PUBLISHED(TControlsForm, OpenItemClick),
};
}  // namespace

// constinit makes the record constant-initialized, so it is ready before any dynamic initializer
// runs.
constinit const vcl::TClassInfo TControlsForm::ClassInfo{.Name = "TControlsForm",
                                                         .Parent = &vcl::TForm::ClassInfo,
                                                         .Create = vcl::CreateInstance<TControlsForm>,
                                                         .Fields = Fields,
                                                         .Methods = Methods};

TControlsForm::TControlsForm(vcl::TComponent* Owner) : vcl::TForm(Owner) {}

void TControlsForm::AgreeCheckClick(vcl::TObject*) { ++AgreeClicks; }

void TControlsForm::OpenItemClick(vcl::TObject*) { ++OpenClicks; }
