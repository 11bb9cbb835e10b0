#include <QStyle>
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
    style->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, &host);
    style->drawControl(QStyle::CE_PushButtonLabel, &option, &painter, &host);
}

}  // namespace vcl::qt
