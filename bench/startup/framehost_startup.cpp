// framehost as shipped (its entry routine, start-up, forms and resources), with a
// FirstPaintMarker that marks its first paint for callgrind. Only main() differs from the program's:
// it arranges for the marker to be made when the layer's start-up creates Qt's application.
#include <QCoreApplication>

#include "first_paint_marker.h"
#include "vcl/program_process.h"

namespace {
// Qt calls this from inside the application object's constructor.
void InstallFirstPaintMarker() { new FirstPaintMarker(*QCoreApplication::instance()); }
}  // namespace

int main(int, char** argv) {
    qAddPreRoutine(InstallFirstPaintMarker);
    return vcl::RunWinMain(argv[0]);
}
