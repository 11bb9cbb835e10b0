// What a viewer of form descriptions needs of the display binding beyond the platform: a
// display of its own for pictures, the picture of a form, a status line, and a watch on a file.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

class TCustomForm;
class TFont;

// Chooses Qt's offscreen display for the platform made next (CreatePlatform): nothing needs a
// display server, and the pictures are the same on every machine. No screen holds a window
// there: each has its form's size, up to LargestPicture.
void UseOffscreenDisplay();

// The largest picture RenderToPng makes, each side; a stored size beyond it is cut to it.
inline constexpr int LargestPicture = 16384;

// The form's client area as it paints now, at the model's client size (up to LargestPicture),
// as the bytes of a PNG file. The form is shown; its window may be held to its desktop, which
// the picture is not.
std::string RenderToPng(TCustomForm& form);

// Presents the running platform to the desktop, the docks and assistive technology as the
// viewer, under its own name and desktop entry, not as the program.
void PresentAsViewer();

// Ctrl+W and Ctrl+Q, a viewer's keys, close the form's window as its close box does. The form
// is shown.
void CloseOnViewerKeys(TCustomForm& form);

// The characters of `text` that no installed font can show in `font`, as Qt, falling back from
// font to font, would draw them: each as a box. Each once, in the order they first stand; ""
// when every one shows. Needs the platform (CreatePlatform).
std::string CharactersWithoutGlyphs(std::string_view text, const TFont& font);

// One line of text across the foot of the form's window, over its client area, until it is
// set again; an empty text removes it. The form is shown.
void SetStatusLine(TCustomForm& form, std::string_view text);

// Calls `changed`, from the message loop, once each time one of the files it watches has other
// contents on disk: written in place, replaced by a rename as editors save (with or without a
// backup), deleted and made again, moved away and back. A file that is gone counts once it is
// back; a file touched without a change of content does not count. `changed` may destroy the
// watch: it is called from the message loop, never from inside Qt's own notification.
class TFileWatch {
public:
    explicit TFileWatch(std::function<void()> changed);
    ~TFileWatch();
    TFileWatch(const TFileWatch&) = delete;
    TFileWatch& operator=(const TFileWatch&) = delete;

    // The files watched from now on. One watched before keeps the contents it was last seen
    // with, so a change that lands while its reload reads is not lost; a new one counts from now.
    void Watch(const std::vector<std::string>& paths);

private:
    class TWatcher;
    std::unique_ptr<TWatcher> watcher_;
};

}  // namespace vcl
