#pragma once

#include <vcl/buttons.h>
#include <vcl/classes.h>
#include <vcl/dbctrls.h>
#include <vcl/extctrls.h>
#include <vcl/forms.h>
#include <vcl/stdctrls.h>

class TControlsForm : public vcl::TForm {
public:  // published: filled from the description
    vcl::TEdit* NameEdit = nullptr;
    vcl::TCheckBox* AgreeCheck = nullptr;
    vcl::TRadioGroup* SizeGroup = nullptr;
    vcl::TComboBox* ColourCombo = nullptr;
    vcl::TBitBtn* OkButton = nullptr;
    vcl::TDBEdit* BoundEdit = nullptr;
    void AgreeCheckClick(vcl::TObject* Sender);

public:
    explicit TControlsForm(vcl::TComponent* Owner);
    int AgreeClicks = 0;

    VCL_DESIGNED_CLASS(TControlsForm)
};

extern TControlsForm* ControlsForm;
