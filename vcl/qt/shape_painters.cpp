// Bevels and shapes: lines and figures in the model's colours.
#include <QApplication>

#include <algorithm>

#include "graphic_painters.h"
#include "qt_convert.h"
#include "vcl/bevel.h"
#include "vcl/image.h"
#include "vcl/shape.h"

namespace vcl::qt {

namespace {

// psInsideFrame draws as a solid line; any value outside the switch also falls back to solid.
Qt::PenStyle ToQPenStyle(TPenStyle style) {
    switch (style) {
    case TPenStyle::psSolid:
    case TPenStyle::psInsideFrame: return Qt::SolidLine;
    case TPenStyle::psDash: return Qt::DashLine;
    case TPenStyle::psDot: return Qt::DotLine;
    case TPenStyle::psDashDot: return Qt::DashDotLine;
    case TPenStyle::psDashDotDot: return Qt::DashDotDotLine;
    case TPenStyle::psClear: return Qt::NoPen;
    }
    return Qt::SolidLine;
}

// Maps brush styles one to one; an unlisted value falls back to a solid fill.
Qt::BrushStyle ToQBrushStyle(TBrushStyle style) {
    switch (style) {
    case TBrushStyle::bsSolid: return Qt::SolidPattern;
    case TBrushStyle::bsClear: return Qt::NoBrush;
    case TBrushStyle::bsHorizontal: return Qt::HorPattern;
    case TBrushStyle::bsVertical: return Qt::VerPattern;
    case TBrushStyle::bsFDiagonal: return Qt::FDiagPattern;
    case TBrushStyle::bsBDiagonal: return Qt::BDiagPattern;
    case TBrushStyle::bsCross: return Qt::CrossPattern;
    case TBrushStyle::bsDiagCross: return Qt::DiagCrossPattern;
    }
    return Qt::SolidPattern;
}

}  // namespace

// Draws one-pixel lines in the desktop palette's button shadow and highlight, over the bevel's own
// width and height.
void PaintBevel(QPainter& painter, const TBevel& bevel, const QPalette&) {
    const QPalette desktop = QApplication::palette();
    const QColor shadow = ToQColor(clBtnShadow, desktop);
    const QColor highlight = ToQColor(clBtnHighlight, desktop);
    // Lowered: shadow above and to the left, light below and to the right; raised the other way.
    const bool lowered = bevel.Style() == TBevelStyle::bsLowered;
    const QColor first = lowered ? shadow : highlight;
    const QColor second = lowered ? highlight : shadow;
    const int width = bevel.Width();
    const int height = bevel.Height();
    auto horizontal = [&](int y, const QColor& colour) { painter.fillRect(QRect(0, y, width, 1), colour); };
    auto vertical = [&](int x, const QColor& colour) { painter.fillRect(QRect(x, 0, 1, height), colour); };
    // For the line shapes the first colour takes the upper or left of two adjacent pixel lines and
    // the second the one after it; bsSpacer draws nothing.
    switch (bevel.Shape()) {
    case TBevelShape::bsBox:
        horizontal(0, first);
        vertical(0, first);
        horizontal(height - 1, second);
        vertical(width - 1, second);
        break;
    case TBevelShape::bsFrame:
        // Two rectangles a pixel apart: an etched groove, or a ridge when raised.
        // (A stroked QRect covers its size plus the pen's pixel.)
        painter.setPen(second);
        // For a bevel 10 pixels wide, this rectangle spans x 1 to 9 and the next 0 to 8, so each
        // colour shows along one pair of edges.
        painter.drawRect(QRect(1, 1, width - 2, height - 2));
        painter.setPen(first);
        painter.drawRect(QRect(0, 0, width - 2, height - 2));
        break;
    case TBevelShape::bsTopLine:
        horizontal(0, first);
        horizontal(1, second);
        break;
    case TBevelShape::bsBottomLine:
        horizontal(height - 2, first);
        horizontal(height - 1, second);
        break;
    case TBevelShape::bsLeftLine:
        vertical(0, first);
        vertical(1, second);
        break;
    case TBevelShape::bsRightLine:
        vertical(width - 2, first);
        vertical(width - 1, second);
        break;
    case TBevelShape::bsSpacer: break;
    }
}

void PaintShape(QPainter& painter, const TShape& shape) {
    const QPalette desktop = QApplication::palette();
    const TPen& pen = *shape.Pen();
    const TBrush& brush = *shape.Brush();
    // Colours are resolved against the desktop palette, so system colours follow the desktop.
    QPen qpen(ToQColor(pen.Color(), desktop), pen.Width(), ToQPenStyle(pen.Style()));
    // Mitred joins keep a rectangle's corners square with a wide pen.
    qpen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(qpen);
    painter.setBrush(QBrush(ToQColor(brush.Color(), desktop), ToQBrushStyle(brush.Style())));
    // The pen's line lies inside the bounds, centred on the figure's edge.
    const double inset = pen.Style() == TPenStyle::psClear ? 0.0 : pen.Width() / 2.0;
    double left = inset;
    double top = inset;
    // Clamped at zero, so a pen wider than the shape gives an empty figure rather than a negative
    // size.
    double width = std::max(0.0, shape.Width() - 2 * inset);
    double height = std::max(0.0, shape.Height() - 2 * inset);
    const TShapeType type = shape.Shape();
    if (type == TShapeType::stSquare || type == TShapeType::stRoundSquare || type == TShapeType::stCircle) {
        // Square kinds take the shorter side and centre it: bounds 100 by 60 with a clear pen give
        // a 60 square at left 20.
        const double side = std::min(width, height);
        left += (width - side) / 2;
        top += (height - side) / 2;
        width = height = side;
    }
    const QRectF figure(left, top, width, height);
    switch (type) {
    case TShapeType::stRectangle:
    case TShapeType::stSquare: painter.drawRect(figure); break;
    case TShapeType::stRoundRect:
    case TShapeType::stRoundSquare: {
        // The corner radius is an eighth of the shorter side; rounded figures and ellipses are
        // antialiased, plain rectangles are not.
        const double radius = std::min(width, height) / 8;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawRoundedRect(figure, radius, radius);
        break;
    }
    case TShapeType::stEllipse:
    case TShapeType::stCircle:
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(figure);
        break;
    }
}

void PaintImage(QPainter& painter, const TImage& image) {
    const TGraphicData& graphic = image.Picture()->Graphic();
    const TPictureImage* pixels = graphic.Image();
    // A picture without image data, or with an empty one, paints nothing.
    if (!pixels || pixels->Width <= 0 || pixels->Height <= 0) return;
    // Only a bitmap has a transparent colour; the other formats carry their own alpha.
    const bool keyed = image.Transparent() && graphic.ClassName() == "TBitmap";
    const QImage picture = ToQImage(*pixels, keyed);
    const QRect bounds(0, 0, image.Width(), image.Height());
    QSize size = picture.size();
    // True when either side of the picture exceeds the control's bounds.
    const bool larger = size.width() > bounds.width() || size.height() > bounds.height();
    // Stretch fills the bounds, or fits them keeping the aspect when Proportional; Proportional
    // alone only shrinks a picture larger than the bounds, never enlarges it. A 200 by 100 picture
    // in 50 by 50 bounds becomes 50 by 25.
    if (image.Stretch() || (image.Proportional() && larger))
        size = image.Proportional() ? size.scaled(bounds.size(), Qt::KeepAspectRatio) : bounds.size();
    QRect target(QPoint(0, 0), size);
    // Without Center the picture sits at the control's top left corner.
    if (image.Center()) target.moveCenter(bounds.center());
    // Scaled pixel for pixel, as the platform stretches a picture.
    painter.drawImage(target, picture);
}

}  // namespace vcl::qt
