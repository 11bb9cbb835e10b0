// What the application object needs of the display system. The display binding provides
// the one implementation (qt_platform.h); the application never sees what is behind it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "vcl/control_peer.h"
#include "vcl/icon.h"

namespace vcl {

class TPlatform {
public:
    virtual ~TPlatform() = default;

    // Runs the message loop until Quit() (at once if Quit() came first).
    virtual void RunMessageLoop() = 0;
    virtual void Quit() = 0;
    // A modal error box: the text, the caption, the error icon and a single OK button.
    virtual void ShowErrorBox(std::string_view caption, std::string_view text) = 0;
    virtual void SetApplicationIcon(const TIconImage& icon) = 0;
    virtual TPeerFactory& Peers() = 0;
};

}  // namespace vcl
