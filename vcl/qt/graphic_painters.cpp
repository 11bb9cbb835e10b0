#include "graphic_painters.h"

#include <QFontMetrics>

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
    const int width = measure.WordWrap ? std::max(1, measure.WrapWidth) : UnboundedExtent;
    if (measure.WordWrap) flags |= Qt::TextWordWrap;
    const QRect bounds = metrics.boundingRect(QRect(0, 0, width, UnboundedExtent), flags, ToQString(text));
    return {bounds.width(), bounds.height()};
}

std::optional<TTextExtent> PeerFactory::MeasureText(const TFont& font, std::string_view text,
                                                    TTextMeasure measure) const {
    return qt::MeasureText(font, text, measure);
}

}  // namespace vcl::qt
