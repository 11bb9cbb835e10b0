/*
 * Encodes a form's picture as PNG, scaled down smoothly with its aspect kept when either side
 * exceeds the limit (at least 1).
 */
#include <algorithm>

#include "form_picture.h"
#include "vcl/qt_thumbnail.h"

namespace vcl {

std::string RenderThumbnailToPng(TCustomForm& form, int largest_side) {
    QImage image = PictureOf(form);
    const int side = std::max(1, largest_side);
    if (image.width() > side || image.height() > side)
        image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return EncodePng(image);
}

}  // namespace vcl
