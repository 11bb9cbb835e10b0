#include <QIcon>
#include <QPixmap>
#include <QStyle>

#include <algorithm>
#include <QStyleOptionButton>

#include "graphic_painters.h"
#include "qt_convert.h"
#include "vcl/speed_button.h"

namespace vcl::qt {

void PaintSpeedButton(QPainter& painter, const TSpeedButton& button, const QWidget& host) {
    QStyleOptionButton option;
    option.initFrom(&host);
    option.rect = QRect(0, 0, button.Width(), button.Height());
    option.text = ToQString(button.Caption());
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    option.state.setFlag(QStyle::State_Enabled, button.Enabled());
    const bool sunken = button.Down() || button.Pressed();
    option.state |= sunken ? QStyle::State_Sunken : QStyle::State_Raised;
    if (button.Down()) option.state |= QStyle::State_On;
    // A flat button shows its edge only while it is down.
    if (button.Flat() && !sunken) option.features |= QStyleOptionButton::Flat;
    painter.setFont(ToQFont(*button.Font()));
    option.fontMetrics = painter.fontMetrics();
    QStyle* style = host.style();
    // The glyph's states lie side by side: up, disabled, pressed, down.
    if (const TPictureImage* glyph = button.Glyph()->Graphic().Image(); glyph && glyph->Width > 0) {
        const QImage states = ToQImage(*glyph, true);
        const int count = std::max(1, std::min(button.NumGlyphs(), 4));
        const int width = states.width() / count;
        int state = 0;
        if (!button.Enabled() && count > 1) state = 1;
        else if (button.Pressed() && count > 2) state = 2;
        else if (button.Down() && count > 3) state = 3;
        option.icon = QIcon(QPixmap::fromImage(states.copy(state * width, 0, width, states.height())));
        option.iconSize = QSize(width, states.height());
    }
    style->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, &host);
    style->drawControl(QStyle::CE_PushButtonLabel, &option, &painter, &host);
}

}  // namespace vcl::qt
