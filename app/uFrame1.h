/*
 * Declares TFrame1, whose Button1 and Memo1 stay null until a description is read into them, and
 * the global Frame1.
 */
#pragma once

#include <vcl/classes.h>
#include <vcl/forms.h>
#include <vcl/stdctrls.h>

class TFrame1 : public vcl::TFrame {
public:  // published: filled from the description
    vcl::TButton* Button1 = nullptr;
    vcl::TMemo* Memo1 = nullptr;

public:
    explicit TFrame1(vcl::TComponent* Owner);

    VCL_DESIGNED_CLASS(TFrame1)
};

extern TFrame1* Frame1;
