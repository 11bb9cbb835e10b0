// The tests' view of the frame host's private parts, and the way the application creates it.
#pragma once

#include "uMainForm.h"

struct TMainFormInside {
    static vcl::TComponentList* FrameList(TMainForm& form) { return form.FrameList.get(); }
    static void InitFrames(TMainForm& form) { form.InitFrames(); }
    static void ShowFrame(TMainForm& form, vcl::TFrame* frame) { form.ShowFrame(frame); }
    static void SelectFrame(TMainForm& form, int code) { form.SelectFrame(code); }
};

namespace test {

// Constructs the window as the application object does: constructor, then OnCreate.
inline TMainForm* CreateMainForm(vcl::TComponent* owner) {
    auto* form = new TMainForm(owner);
    form->AfterConstruction();
    return form;
}

}  // namespace test
