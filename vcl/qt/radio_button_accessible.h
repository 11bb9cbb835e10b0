// Radio buttons as assistive technology reads them. Their exclusive groups are the model's, so
// Qt's buttons are not auto-exclusive, and Qt reads a checkable button that is not as a check
// box: these interfaces keep them radio buttons.
#pragma once

namespace vcl::qt {

// Installs the interface for the running application.
void InstallRadioButtonAccessibility();

}  // namespace vcl::qt
