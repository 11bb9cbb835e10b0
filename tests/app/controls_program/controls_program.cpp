// A second program on the layer: one form with controls of every family.
#include <vcl/application.h>
#include <vcl/sysutils.h>
#include <vcl/winmain.h>

#include "uControlsForm.h"

int WinMain(vcl::HINSTANCE, vcl::HINSTANCE, vcl::LPSTR, int) {
    using vcl::Application;
    try {
        Application->Initialize();
        Application->CreateForm(&ControlsForm);
        Application->Run();
    } catch (vcl::Exception& exception) {
        Application->ShowException(exception);
    } catch (...) {
        try {
            throw vcl::Exception("");
        } catch (vcl::Exception& exception) {
            Application->ShowException(exception);
        }
    }
    return 0;
}
