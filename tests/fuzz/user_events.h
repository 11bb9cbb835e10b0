// The user's input to a shown window, sent as the window system's own events are: through
// QApplication::notify to the widget under the pointer or with the focus, so that every
// handler the binding installs (and Qt's propagation to parents) runs as it would for a user.
#pragma once

#include <QWidget>

#include "binding_input.h"

namespace fuzz {

// Sends `event` to `window` or to a widget inside it. A close, a minimise or a hide that an
// earlier event caused is no reason to stop: the action then finds fewer widgets, or none.
void SendUserEvent(QWidget& window, const TUserEvent& event);

}  // namespace fuzz
