/*
 * Converts between a form's picture and PNG bytes: PictureOf decodes what RenderToPng returns into
 * a QImage, and EncodePng writes a QImage back as PNG.
 */
#include "form_picture.h"

#include <QBuffer>
#include <QByteArray>

#include "vcl/qt_viewer.h"

namespace vcl {

QImage PictureOf(TCustomForm& form) {
    const std::string png = RenderToPng(form);
    return QImage::fromData(QByteArray::fromRawData(png.data(), static_cast<qsizetype>(png.size())), "PNG");
}

std::string EncodePng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

}  // namespace vcl
