// A panel: its colour, a raised bevel and the caption where its alignments put it. A click on the panel
// itself, not on a control inside it, is the panel's click.
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstdint>

#include "dispatch.h"
#include "peers.h"
#include "qt_convert.h"
#include "vcl/panel.h"

namespace vcl::qt {

namespace {

// A bevel `width` rings wide along the inside of `rect`, the top and left edges of each ring
// light and the bottom and right ones dark. Only the rings that cross `exposed` are drawn: a
// panel far larger than the screen costs what the screen shows.
void DrawBevel(QPainter& painter, const QRect& rect, int width, const QColor& light, const QColor& dark,
               const QRect& exposed) {
    const QRect visible = exposed & rect;
    if (visible.isEmpty()) return;
    // The ring of a pixel is its distance from the nearest edge; within `visible` it is at
    // least `first`, and it grows by at most one a pixel.
    const int first = std::min({visible.left() - rect.left(), rect.right() - visible.right(),
                                visible.top() - rect.top(), rect.bottom() - visible.bottom()});
    const int last = static_cast<int>(
        std::min<std::int64_t>(width, std::int64_t{first} + visible.width() + visible.height()));
    QRect ring = rect.adjusted(first, first, -first, -first);
    for (int i = first; i < last; ++i) {
        painter.fillRect(QRect(ring.left(), ring.top(), ring.width(), 1), light);
        painter.fillRect(QRect(ring.left(), ring.top(), 1, ring.height()), light);
        painter.fillRect(QRect(ring.left(), ring.bottom(), ring.width(), 1), dark);
        painter.fillRect(QRect(ring.right(), ring.top(), 1, ring.height()), dark);
        ring.adjust(1, 1, -1, -1);
    }
}

Qt::Alignment CaptionAlignment(const TPanel& panel) {
    Qt::Alignment alignment;
    switch (panel.Alignment()) {
    case TAlignment::taLeftJustify: alignment = Qt::AlignLeft; break;
    case TAlignment::taRightJustify: alignment = Qt::AlignRight; break;
    case TAlignment::taCenter: alignment = Qt::AlignHCenter; break;
    }
    switch (panel.VerticalAlignment()) {
    case TVerticalAlignment::taAlignTop: return alignment | Qt::AlignTop;
    case TVerticalAlignment::taAlignBottom: return alignment | Qt::AlignBottom;
    case TVerticalAlignment::taVerticalCenter: return alignment | Qt::AlignVCenter;
    }
    return alignment | Qt::AlignVCenter;
}

class PanelWidget final : public QWidget {
public:
    explicit PanelWidget(TPanel& panel) : panel_(panel) {
        setAutoFillBackground(true);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    // A press that a control inside passed on is not the panel's.
    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = event->button() == Qt::LeftButton && !childAt(event->position().toPoint());
        if (!pressed_) return QWidget::mousePressEvent(event);
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (!pressed_ || event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
        pressed_ = false;
        event->accept();
        if (rect().contains(event->position().toPoint())) Dispatch([this] { panel_.Click(); });
    }
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        QRect rect = this->rect();
        const QPalette desktop = palette();
        auto bevel = [&](TPanelBevel kind) {
            if (kind == TPanelBevel::bvNone) return;
            const int width = ToQInset(panel_.BevelWidth(), rect);
            if (kind != TPanelBevel::bvSpace) {
                const bool raised = kind == TPanelBevel::bvRaised;
                DrawBevel(painter, rect, width, desktop.color(raised ? QPalette::Light : QPalette::Dark),
                          desktop.color(raised ? QPalette::Dark : QPalette::Light), event->rect());
            }
            rect.adjust(width, width, -width, -width);
        };
        bevel(panel_.BevelOuter());
        const int border = ToQInset(panel_.BorderWidth(), rect);
        rect.adjust(border, border, -border, -border);
        bevel(panel_.BevelInner());
        if (!panel_.ShowCaption()) return;
        painter.setPen(desktop.color(QPalette::WindowText));
        painter.setFont(font());
        painter.drawText(rect, CaptionAlignment(panel_) | Qt::TextSingleLine | Qt::TextShowMnemonic,
                         ToQString(panel_.Caption()));
    }

private:
    TPanel& panel_;
    bool pressed_ = false;
};

class PanelPeer final : public WidgetPeer {
public:
    explicit PanelPeer(TPanel& panel) : WidgetPeer(panel, std::make_unique<PanelWidget>(panel)) {}

protected:
    void Apply(TPeerChange change) override {
        if (change == TPeerChange::Text || change == TPeerChange::Bounds) Widget()->update();
    }
};

}  // namespace

std::unique_ptr<TControlPeer> CreatePanelPeer(TPanel& panel) { return MakePeer<PanelPeer>(panel); }

}  // namespace vcl::qt
