// What a viewer of form descriptions needs of the display binding beyond the platform: a
// display of its own for pictures, the picture of a form, a status line, and a watch on a file.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vcl {

class TCustomForm;

// Chooses Qt's offscreen display for the platform made next (CreatePlatform): nothing needs a
// display server, and the pictures are the same on every machine.
void UseOffscreenDisplay();

// The largest picture RenderToPng makes, each side; a stored size beyond it is cut to it.
inline constexpr int LargestPicture = 8192;

// The form's client area as it paints now, at the model's client size (up to LargestPicture),
// as the bytes of a PNG file. The form is shown; its window may be held to its desktop, which
// the picture is not.
std::string RenderToPng(TCustomForm& form);

// One line of text across the foot of the form's window, over its client area, until it is
// set again; an empty text removes it. The form is shown.
void SetStatusLine(TCustomForm& form, std::string_view text);

// Calls `changed`, from the message loop, each time the file at `path` has other contents on
// disk: written in place, or replaced by a rename as editors save. A file that goes away and
// comes back counts once it is back. `changed` must not destroy the watch that calls it.
class TFileWatch {
public:
    TFileWatch(std::string path, std::function<void()> changed);
    ~TFileWatch();
    TFileWatch(const TFileWatch&) = delete;
    TFileWatch& operator=(const TFileWatch&) = delete;

private:
    class TWatcher;
    std::unique_ptr<TWatcher> watcher_;
};

}  // namespace vcl
