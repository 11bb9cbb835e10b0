// Whether a window manager serves the display now: it is the one to act on the system keys it
// binds, and a key that reaches a window all the same (in the moment a window manager takes its
// key grabs back after a keyboard change) is no request of the user's to the program.
#pragma once

class QWidget;

namespace vcl::qt {

// On X11, whether a window manager runs on the screen of `window` at this moment (the EWMH
// check window the manager keeps on the root exists and names itself). On other window systems,
// false: a Wayland compositor keeps the keys it binds and hands the program the rest.
bool WindowManagerRunning(const QWidget& window);

}  // namespace vcl::qt
