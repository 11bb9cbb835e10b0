#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cassert>

#include "vcl/custom_form.h"
#include "vcl/qt_thumbnail.h"
#include "vcl/qt_viewer.h"
#include "widget_peer.h"

namespace vcl {

std::string RenderThumbnailToPng(TCustomForm& form, int largest_side) {
    assert(form.HandleAllocated() && "the form is shown");
    QWidget& window = *qt::PeerOf(form)->Widget();
    const QSize size(std::clamp(form.ClientWidth(), 1, LargestPicture),
                     std::clamp(form.ClientHeight(), 1, LargestPicture));
    if (window.size() != size) window.resize(size);
    QImage image = window.grab(QRect(QPoint(0, 0), size)).toImage();
    const int side = std::max(1, largest_side);
    if (image.width() > side || image.height() > side)
        image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

}  // namespace vcl
