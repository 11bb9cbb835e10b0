// Qt's own texts (the memo's menu, the buttons of the error box) in the desktop's language.
#pragma once

#include <QTranslator>

#include <memory>

namespace vcl::qt {

// Loads Qt's translation for the user's locale from Qt's translation folder and installs it
// in the running application; nullptr where there is none (an English desktop, or Qt's
// translations not installed). The window keeps the layout its descriptions store, left to
// right, whatever the translation's direction. It must outlive its use: the application object.
std::unique_ptr<QTranslator> InstallQtTranslation();

}  // namespace vcl::qt
