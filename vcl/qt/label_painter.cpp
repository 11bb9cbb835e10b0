/*
 * Paints a label within its own bounds: its colour unless it is transparent, then its display text
 * in its font. LabelTextFlags turns the label's alignment, layout, word wrap and accelerator
 * setting into Qt text flags. The same flags go to both the eliding and the drawing, so text is
 * measured the way it is drawn. A disabled label takes the desktop palette's disabled window-text
 * colour in place of its font's colour.
 */
#include <QApplication>

#include "graphic_painters.h"
#include "qt_convert.h"
#include "vcl/label.h"

namespace vcl::qt {

// Each switch adds at most one flag, one horizontal and one vertical; taCenter with tlBottom, for
// example, gives AlignHCenter | AlignBottom.
int LabelTextFlags(const TCustomLabel& label) {
    int flags = 0;
    switch (label.Alignment()) {
    case TAlignment::taLeftJustify: flags |= Qt::AlignLeft; break;
    case TAlignment::taRightJustify: flags |= Qt::AlignRight; break;
    case TAlignment::taCenter: flags |= Qt::AlignHCenter; break;
    }
    switch (label.Layout()) {
    case TTextLayout::tlTop: flags |= Qt::AlignTop; break;
    case TTextLayout::tlCenter: flags |= Qt::AlignVCenter; break;
    case TTextLayout::tlBottom: flags |= Qt::AlignBottom; break;
    }
    if (label.WordWrap()) flags |= Qt::TextWordWrap;
    if (label.ShowAccelChar()) flags |= Qt::TextShowMnemonic;
    return flags;
}

void PaintLabel(QPainter& painter, const TCustomLabel& label) {
    const QPalette desktop = QApplication::palette();
    // The label is drawn from (0, 0) to its own width and height, whatever its place on its
    // parent.
    const QRect rect(0, 0, label.Width(), label.Height());
    if (!label.Transparent()) painter.fillRect(rect, ToQColor(label.Color(), desktop));
    painter.setFont(ToQFont(*label.Font()));
    painter.setPen(label.Enabled() ? ToQColor(label.Font()->Color(), desktop)
                                   : desktop.color(QPalette::Disabled, QPalette::WindowText));
    QString text = ToQString(label.DisplayText());
    // A caption cut short keeps its start (or, for a path, both ends) and shows "..." where
    // the rest would be.
    if (label.EllipsisPosition() != TEllipsisPosition::epNone && !label.WordWrap()) {
        // epPathEllipsis elides in the middle; any other position that is not epNone elides at the
        // end.
        const Qt::TextElideMode mode =
            label.EllipsisPosition() == TEllipsisPosition::epPathEllipsis ? Qt::ElideMiddle : Qt::ElideRight;
        text = painter.fontMetrics().elidedText(text, mode, rect.width(), LabelTextFlags(label));
    }
    painter.drawText(rect, LabelTextFlags(label), text);
}

}  // namespace vcl::qt
