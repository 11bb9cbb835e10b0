#pragma once

#include <memory>

#include <vcl/classes.h>
#include <vcl/contnrs.h>
#include <vcl/extctrls.h>
#include <vcl/forms.h>
#include <vcl/stdctrls.h>

class TMainForm : public vcl::TForm {
public:  // published: filled and bound from the description
    vcl::TPanel* Panel1 = nullptr;
    vcl::TPanel* Panel2 = nullptr;
    vcl::TPanel* Panel3 = nullptr;
    vcl::TButton* Button1 = nullptr;
    vcl::TButton* Button2 = nullptr;
    vcl::TButton* Button3 = nullptr;
    void FormDestroy(vcl::TObject* Sender);
    void Button1Click(vcl::TObject* Sender);
    void Button2Click(vcl::TObject* Sender);
    void Button3Click(vcl::TObject* Sender);
    void FormCreate(vcl::TObject* Sender);

private:
    friend struct TMainFormInside;  // the tests' view of the frame host

    // Refers to the frames, never owns them.
    std::unique_ptr<vcl::TComponentList> FrameList;
    void InitFrames();
    void ShowFrame(vcl::TFrame* frame);
    void SelectFrame(int code);

public:
    explicit TMainForm(vcl::TComponent* Owner);
    TMainForm(vcl::TComponent* Owner, int Dummy);
    ~TMainForm() override;

    VCL_DESIGNED_CLASS(TMainForm)
};

extern TMainForm* MainForm;
