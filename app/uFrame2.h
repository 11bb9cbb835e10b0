/*
 * Declares TFrame2, whose Button1 and Memo1 stay null until a description is read into them, and
 * the global Frame2.
 */
#pragma once

#include <vcl/classes.h>
#include <vcl/forms.h>
#include <vcl/stdctrls.h>

class TFrame2 : public vcl::TFrame {
public:  // published: filled from the description
    vcl::TButton* Button1 = nullptr;
    vcl::TMemo* Memo1 = nullptr;

public:
    explicit TFrame2(vcl::TComponent* Owner);

    VCL_DESIGNED_CLASS(TFrame2)
};

extern TFrame2* Frame2;
