// A form's picture as a PNG file, at a cost that suits a tool that renders many: Qt's writer
// lets libpng try every row filter on each row of a true-colour image and compresses harder
// than a picture of a form gains by, which together cost more than drawing the form.
#pragma once

#include <QImage>

#include <string>

namespace vcl::qt {

// The PNG file of `image`: Indexed8 (its colour table as the palette) or RGB32 (no alpha), 8
// bits a channel, rows unfiltered (a form's large areas of one colour compress best that way),
// at zlib's level 3. Raises Exception when libpng fails.
std::string EncodePng(const QImage& image);

}  // namespace vcl::qt
