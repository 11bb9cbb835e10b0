// A display made for pictures (formview's --png) is no desktop: nothing holds a window to a
// screen there, so a form keeps its stored size, up to the largest picture.
#pragma once

#include <QSize>

namespace vcl::qt {

// For the whole process, before the platform is made.
void ChoosePictureDisplay() noexcept;

// The largest a window may be on the picture display; an empty size where windows are held to
// the desktop they are on.
QSize PictureWindowLimit() noexcept;

}  // namespace vcl::qt
