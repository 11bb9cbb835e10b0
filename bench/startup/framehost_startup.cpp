// framehost as shipped (its entry routine, start-up, forms and resources), ended by a
// FirstPaintCloser once the main window has painted. Only main() differs from the program's:
// it arranges for the closer to be made when the layer's start-up creates Qt's application.
#include <QCoreApplication>

#include "first_paint_closer.h"
#include "vcl/winmain.h"

namespace {
// Qt calls this from inside the application object's constructor.
void InstallFirstPaintCloser() { new FirstPaintCloser(*QCoreApplication::instance()); }
}  // namespace

int main(int, char** argv) {
    qAddPreRoutine(InstallFirstPaintCloser);
    return vcl::RunWinMain(argv[0]);
}
