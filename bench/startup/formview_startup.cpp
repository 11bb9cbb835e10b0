// formview as shipped (tools/formview/main.cpp and its views), with a FirstPaintMarker that
// marks the first paint of its window for callgrind. This file adds nothing but the marker:
// it asks Qt, before main() runs, to make it when the application object is made.
#include <QCoreApplication>

#include "first_paint_marker.h"

namespace {

// Qt calls this from inside the application object's constructor. The viewer has one window,
// named after the form it shows.
void InstallFirstPaintMarker() { new FirstPaintMarker(*QCoreApplication::instance(), QString()); }

[[maybe_unused]] const bool installed = (qAddPreRoutine(InstallFirstPaintMarker), true);

}  // namespace
