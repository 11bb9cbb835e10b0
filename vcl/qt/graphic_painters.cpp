/*
 * Paints each kind of graphic control and converts between the model's data and Qt. PaintGraphic
 * picks a painter by the control's kind. MeasureText sizes a text with Qt's font metrics so the
 * model can lay it out. DecodeImage and ToQImage copy images row by row between Qt and the model's
 * packed 32-bit ARGB pixel arrays.
 */
#include "graphic_painters.h"

#include <QFontMetrics>

#include <cstring>

#include "peers.h"
#include "qt_convert.h"
#include "vcl/bevel.h"
#include "vcl/image.h"
#include "vcl/label.h"
#include "vcl/shape.h"
#include "vcl/speed_button.h"

namespace vcl::qt {

namespace {
// Wide enough for any line a label holds, small enough for Qt's arithmetic.
constexpr int UnboundedExtent = 1 << 20;
}  // namespace

void PaintGraphic(QPainter& painter, const TGraphicControl& graphic, const QWidget& host) {
    // No default: a kind without a painter is a compiler warning here.
    switch (graphic.Kind()) {
    // The static_casts rely on Kind() matching the control's real class.
    case TGraphicKind::Label: return PaintLabel(painter, static_cast<const TCustomLabel&>(graphic));
    case TGraphicKind::Bevel: return PaintBevel(painter, static_cast<const TBevel&>(graphic), host.palette());
    case TGraphicKind::Shape: return PaintShape(painter, static_cast<const TShape&>(graphic));
    case TGraphicKind::Image: return PaintImage(painter, static_cast<const TImage&>(graphic));
    case TGraphicKind::PaintBox: return;  // what the program would paint, it cannot here
    case TGraphicKind::SpeedButton: return PaintSpeedButton(painter, static_cast<const TSpeedButton&>(graphic), host);
    }
}

TTextExtent MeasureText(const TFont& font, std::string_view text, TTextMeasure measure) {
    const QFontMetrics metrics(ToQFont(font));
    int flags = measure.AcceleratorChars ? Qt::TextShowMnemonic : 0;
    // Unwrapped text gets an effectively unbounded width, so no line breaks except at its own
    // newlines; a WrapWidth of 0 or less is raised to 1, which puts each word on its own line.
    const int width = measure.WordWrap ? std::max(1, measure.WrapWidth) : UnboundedExtent;
    if (measure.WordWrap) flags |= Qt::TextWordWrap;
    const QRect bounds = metrics.boundingRect(QRect(0, 0, width, UnboundedExtent), flags, ToQString(text));
    return {bounds.width(), bounds.height()};
}

std::optional<TIconImage> PeerFactory::DecodeImage(std::string_view file) const {
    QImage image;
    // Qt works out the format from the bytes; data it cannot decode, or that decodes to nothing,
    // gives nullopt.
    if (!image.loadFromData(reinterpret_cast<const uchar*>(file.data()), static_cast<int>(file.size())) || image.isNull())
        return std::nullopt;
    // After conversion each pixel is one 32-bit value, so a row copies as width times four bytes
    // into the packed vector at y times width.
    image = image.convertToFormat(QImage::Format_ARGB32);
    TIconImage pixels{image.width(), image.height(), {}};
    pixels.Pixels.resize(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(pixels.Pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width()),
                    image.constScanLine(y), static_cast<std::size_t>(image.width()) * sizeof(std::uint32_t));
    return pixels;
}

QImage ToQImage(const TPictureImage& picture, bool transparent) {
    QImage image(picture.Width, picture.Height, QImage::Format_ARGB32);
    const auto width = static_cast<std::size_t>(picture.Width);
    for (int y = 0; y < picture.Height; ++y)
        std::memcpy(image.scanLine(y), picture.Pixels.data() + static_cast<std::size_t>(y) * width, width * sizeof(std::uint32_t));
    // The dimension check keeps pixel() in range on an empty picture; every pixel exactly equal to
    // the bottom-left one becomes 0, fully transparent.
    if (transparent && picture.Width > 0 && picture.Height > 0) {
        const QRgb clear = image.pixel(0, picture.Height - 1);
        for (int y = 0; y < picture.Height; ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < picture.Width; ++x)
                if (row[x] == clear) row[x] = 0;
        }
    }
    return image;
}

std::optional<TTextExtent> PeerFactory::MeasureText(const TFont& font, std::string_view text,
                                                    TTextMeasure measure) const {
    // The Qt binding can always measure, so this never returns nullopt.
    return qt::MeasureText(font, text, measure);
}

}  // namespace vcl::qt
