// How each kind of graphic control paints itself, and how the display measures a text.
#pragma once

#include <QImage>
#include <QPainter>
#include <QStyleOptionButton>
#include <QWidget>

#include <string_view>

#include "vcl/control_peer.h"
#include "vcl/graphic_control.h"
#include "vcl/picture.h"

namespace vcl {
class TCustomLabel;
class TBevel;
class TShape;
class TImage;
class TSpeedButton;
}  // namespace vcl

namespace vcl::qt {

// Paints `graphic` with its top left corner at the painter's origin, in `host`'s style.
void PaintGraphic(QPainter& painter, const TGraphicControl& graphic, const QWidget& host);

void PaintLabel(QPainter& painter, const TCustomLabel& label);
void PaintBevel(QPainter& painter, const TBevel& bevel, const QPalette& palette);
void PaintShape(QPainter& painter, const TShape& shape);
void PaintImage(QPainter& painter, const TImage& image);
void PaintSpeedButton(QPainter& painter, const TSpeedButton& button, const QWidget& host);

// What a button with a glyph shows on its face.
struct GlyphButtonFace {
    const TPictureImage* Glyph;  // nullptr for none
    int NumGlyphs;
    std::string_view Caption;
    TButtonLayout Layout;
    int Margin;
    int Spacing;
    bool Enabled;
    bool Pressed;  // held under the mouse
    bool Down;     // staying down
};
// The glyph's state and the caption, placed in `option.rect` in `option`'s font metrics; the
// bevel under them is the caller's.
void PaintGlyphButtonFace(QPainter& painter, const QStyleOptionButton& option, const QWidget& host,
                          const GlyphButtonFace& face);

// The Qt text flags that a label's settings stand for.
int LabelTextFlags(const TCustomLabel& label);
// A decoded picture as Qt's image; with `transparent`, its bottom-left pixel's colour clear.
QImage ToQImage(const TPictureImage& image, bool transparent);
TTextExtent MeasureText(const TFont& font, std::string_view text, TTextMeasure measure);

}  // namespace vcl::qt
