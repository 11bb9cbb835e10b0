// The buttons that carry a glyph: a speed button, painted in its parent, and a bit button's
// face. Both place the glyph's state and the caption by the model's placement.
#include <QIcon>
#include <QPixmap>
#include <QStyle>

#include <algorithm>
#include <QStyleOptionButton>

#include "graphic_painters.h"
#include "qt_convert.h"
#include "vcl/glyph_placement.h"
#include "vcl/speed_button.h"

namespace vcl::qt {

void PaintGlyphButtonFace(QPainter& painter, const QStyleOptionButton& option, const QWidget& host,
                          const GlyphButtonFace& face) {
    QStyle* style = host.style();
    QPixmap state;
    if (face.Glyph && face.Glyph->Width > 0 && face.Glyph->Height > 0) {
        // The states lie side by side: up, disabled, pressed, down.
        const QImage states = ToQImage(*face.Glyph, true);
        const int count = std::clamp(face.NumGlyphs, 1, 4);
        const int width = std::max(1, states.width() / count);
        int index = 0;
        if (!face.Enabled && count > 1) index = 1;
        else if (face.Pressed && count > 2) index = 2;
        else if (face.Down && count > 3) index = 3;
        state = QPixmap::fromImage(states.copy(index * width, 0, width, states.height()));
        // A glyph without a disabled state of its own is greyed as the desktop greys icons.
        if (!face.Enabled && count == 1) state = style->generatedIconPixmap(QIcon::Disabled, state, &option);
    }
    const QString caption = ToQString(face.Caption);
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine;
    const QSize text = caption.isEmpty() ? QSize() : option.fontMetrics.size(flags, caption);
    const TGlyphPlacement placed =
        PlaceGlyph({option.rect.left(), option.rect.top(), option.rect.left() + option.rect.width(),
                    option.rect.top() + option.rect.height()},
                   state.width(), state.height(), text.width(), text.height(), face.Layout, face.Margin, face.Spacing);
    // A button held down shows its face shifted, as the desktop's own buttons do.
    const bool sunken = option.state & QStyle::State_Sunken;
    const QPoint shift = sunken ? QPoint(style->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, &host),
                                         style->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, &host))
                                : QPoint();
    if (!state.isNull()) painter.drawPixmap(QPoint(placed.Glyph.Left, placed.Glyph.Top) + shift, state);
    if (!caption.isEmpty()) {
        const QRect area(placed.Caption.Left, placed.Caption.Top, placed.Caption.Width(), placed.Caption.Height());
        style->drawItemText(&painter, area.translated(shift), flags, option.palette, face.Enabled, caption,
                            QPalette::ButtonText);
    }
}

void PaintSpeedButton(QPainter& painter, const TSpeedButton& button, const QWidget& host) {
    QStyleOptionButton option;
    option.initFrom(&host);
    option.rect = QRect(0, 0, button.Width(), button.Height());
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    option.state.setFlag(QStyle::State_Enabled, button.Enabled());
    const bool sunken = button.Down() || button.Pressed();
    option.state |= sunken ? QStyle::State_Sunken : QStyle::State_Raised;
    if (button.Down()) option.state |= QStyle::State_On;
    // A flat button shows its edge only while it is down.
    if (button.Flat() && !sunken) option.features |= QStyleOptionButton::Flat;
    painter.setFont(ToQFont(*button.Font()));
    option.fontMetrics = painter.fontMetrics();
    host.style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, &host);
    PaintGlyphButtonFace(painter, option, host,
                         {button.Glyph()->Graphic().Image(), button.NumGlyphs(), button.Caption(), button.Layout(),
                          button.Margin(), button.Spacing(), button.Enabled(), button.Pressed(), button.Down()});
}

}  // namespace vcl::qt
