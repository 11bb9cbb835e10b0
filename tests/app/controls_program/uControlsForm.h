/*
 * Declares the form whose pointer fields start null and are filled from its description, two
 * handlers the description can name, and the click counters those handlers raise for the tests.
 */
#pragma once

#include <vcl/buttons.h>
#include <vcl/classes.h>
#include <vcl/comctrls.h>
#include <vcl/dbctrls.h>
#include <vcl/dbgrids.h>
#include <vcl/extctrls.h>
#include <vcl/forms.h>
#include <vcl/grids.h>
#include <vcl/menus.h>
#include <vcl/stdctrls.h>

class TControlsForm : public vcl::TForm {
public:  // published: filled from the description
    vcl::TLabel* NameLabel = nullptr;
    vcl::TImage* Logo = nullptr;
    vcl::TSpeedButton* BoldButton = nullptr;
    vcl::TToolBar* Tools = nullptr;
    vcl::TEdit* NameEdit = nullptr;
    vcl::TCheckBox* AgreeCheck = nullptr;
    vcl::TRadioGroup* SizeGroup = nullptr;
    vcl::TComboBox* ColourCombo = nullptr;
    vcl::TBitBtn* OkButton = nullptr;
    vcl::TDBEdit* BoundEdit = nullptr;
    vcl::TPageControl* Pages = nullptr;
    vcl::TTabSheet* DetailsPage = nullptr;
    vcl::TUpDown* CountUpDown = nullptr;
    vcl::TStringGrid* Cells = nullptr;
    vcl::TDBGrid* OrderGrid = nullptr;
    vcl::TStatusBar* Status = nullptr;
    vcl::TMainMenu* MainMenu1 = nullptr;
    vcl::TPopupMenu* EditPopup = nullptr;
    // These names must match the Methods table in uControlsForm.cpp for the description to hook
    // them.
    void AgreeCheckClick(vcl::TObject* Sender);
    void OpenItemClick(vcl::TObject* Sender);

public:
    explicit TControlsForm(vcl::TComponent* Owner);
    // Start at 0; each handler call adds one.
    int AgreeClicks = 0;
    int OpenClicks = 0;

    VCL_DESIGNED_CLASS(TControlsForm)
};

// Defined in uControlsForm.cpp, null until the form is created.
extern TControlsForm* ControlsForm;
