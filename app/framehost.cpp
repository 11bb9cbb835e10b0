// framehost: the entry routine.
#include <vcl/application.h>
#include <vcl/sysutils.h>
#include <vcl/winmain.h>

#include "uMainForm.h"

// Any exception that escapes start-up or the message loop is shown to the user. It is not passed
// on.
int WinMain(vcl::HINSTANCE, vcl::HINSTANCE, vcl::LPSTR, int) {
    using vcl::Application;
    try {
        Application->Initialize();
        Application->CreateForm(&MainForm);
        Application->Run();
    } catch (vcl::Exception& exception) {
        Application->ShowException(exception);
    } catch (...) {
        try {
            // A throw that is not a vcl::Exception is turned into one with an empty message, so
            // ShowException, which takes only that type, can still report it.
            throw vcl::Exception("");
        } catch (vcl::Exception& exception) {
            Application->ShowException(exception);
        }
    }
    // The exit status is 0 whether or not an exception was shown.
    return 0;
}
