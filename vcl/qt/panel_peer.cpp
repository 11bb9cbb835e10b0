// A panel: its colour, a raised bevel and the caption centred in it. A click on the panel
// itself, not on a control inside it, is the panel's click.
#include <QMouseEvent>
#include <QPainter>

#include "dispatch.h"
#include "peers.h"
#include "qt_convert.h"
#include "vcl/panel.h"

namespace vcl::qt {

namespace {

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
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QRect rect = this->rect();
        const QPalette desktop = palette();
        auto bevel = [&](TPanelBevel kind) {
            if (kind == TPanelBevel::bvNone) return;
            const QColor light = kind == TPanelBevel::bvRaised ? desktop.color(QPalette::Light) : desktop.color(QPalette::Dark);
            const QColor dark = kind == TPanelBevel::bvRaised ? desktop.color(QPalette::Dark) : desktop.color(QPalette::Light);
            for (int i = 0; i < panel_.BevelWidth(); ++i) {
                if (kind != TPanelBevel::bvSpace) {
                    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), light);
                    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), light);
                    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), dark);
                    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), dark);
                }
                rect.adjust(1, 1, -1, -1);
            }
        };
        bevel(panel_.BevelOuter());
        rect.adjust(panel_.BorderWidth(), panel_.BorderWidth(), -panel_.BorderWidth(), -panel_.BorderWidth());
        bevel(panel_.BevelInner());
        painter.setPen(desktop.color(QPalette::WindowText));
        painter.setFont(font());
        painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, ToQString(panel_.Caption()));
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
