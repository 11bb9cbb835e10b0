// A form's picture as a file manager shows it: small, whole, and never larger than asked.
#pragma once

#include <string>

namespace vcl {

class TCustomForm;

// The form's client area as RenderToPng takes it, scaled down (never up) to fit a square of
// `largest_side` pixels, its proportions kept, as the bytes of a PNG file. The form is shown.
std::string RenderThumbnailToPng(TCustomForm& form, int largest_side);

}  // namespace vcl
