// What a viewer that compares two revisions of a form needs of the display binding: outlines
// over a form's window where something changed, and one picture of two forms side by side.
#pragma once

#include <string>

namespace vcl {

class TCustomForm;

enum class TChangeMark { Added, Removed, MovedOrResized, PropertiesChanged };

// Outlines the rectangle (in the form's client coordinates) over everything the form shows, in
// the colour of `kind`: green added, red removed, blue moved or resized, orange properties
// changed. The outline stays until the form goes. The form is shown.
void MarkChange(TCustomForm& form, int left, int top, int width, int height, TChangeMark kind);

// The two forms' pictures as RenderToPng takes each, `left` then
// `right`, a narrow grey gap between them, as the bytes of one PNG file; the shorter is padded
// with the gap's grey below. Both forms are shown.
std::string RenderSideBySideToPng(TCustomForm& left, TCustomForm& right);

// The width of the gap RenderSideBySideToPng leaves between the two pictures.
inline constexpr int SideBySideGap = 8;

}  // namespace vcl
