#include "graphic_host.h"

#include <QKeySequence>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>

#include "dispatch.h"
#include "graphic_painters.h"
#include "qt_convert.h"
#include "vcl/label.h"

namespace vcl::qt {

namespace {

QRect BoundsOf(const TControl& control) {
    return ToQRect(control.Left(), control.Top(), control.Width(), control.Height());
}

}  // namespace

GraphicHost::GraphicHost(TWinControl& control, QWidget& client) : control_(control), client_(client) {
    client_.installEventFilter(this);
}

GraphicHost::~GraphicHost() { client_.removeEventFilter(this); }

void GraphicHost::Changed(const TGraphicControl& graphic) {
    // The whole client area: the control may have moved, and where it was shows again.
    client_.update();
    UpdateAccelerator(graphic);
}

void GraphicHost::Removed(const TGraphicControl& graphic) {
    if (pressed_ == &graphic) pressed_ = nullptr;
    accelerators_.erase(&graphic);
    client_.update();
}

void GraphicHost::UpdateAccelerator(const TGraphicControl& graphic) {
    const auto* label = dynamic_cast<const TCustomLabel*>(&graphic);
    QKeySequence key;
    if (label && label->FocusControl() && label->ShowAccelChar())
        key = QKeySequence::mnemonic(ToQString(label->DisplayText()));
    const auto found = accelerators_.find(&graphic);
    if (key.isEmpty()) {
        if (found != accelerators_.end()) accelerators_.erase(found);
        return;
    }
    if (found != accelerators_.end()) {
        found->second->setKey(key);
        return;
    }
    auto shortcut = std::make_unique<QShortcut>(key, &client_);
    shortcut->setContext(Qt::WindowShortcut);
    // The label is looked up again when the key comes: it may have gone meanwhile.
    auto* target = const_cast<TCustomLabel*>(label);
    QObject::connect(shortcut.get(), &QShortcut::activated, this, [this, target] {
        if (!accelerators_.contains(target) || !target->Visible() || !target->Enabled()) return;
        Dispatch([target] { target->AcceleratorPressed(); });
    });
    accelerators_.emplace(&graphic, std::move(shortcut));
}

bool GraphicHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &client_) return false;
    switch (event->type()) {
    case QEvent::Paint:
        // The widget paints itself first; the graphic controls lie on what it painted.
        watched->event(event);
        Paint(*static_cast<QPaintEvent*>(event));
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto& mouse = *static_cast<QMouseEvent*>(event);
        if (mouse.button() != Qt::LeftButton) return false;
        const QPoint at = mouse.position().toPoint();
        TGraphicControl* hit = control_.GraphicControlAt(at.x(), at.y());
        if (!hit) return false;
        pressed_ = hit;
        const QPointer<QObject> alive = watched;
        Dispatch([hit] { hit->MouseDown(); });
        // The second press of a double click is its OnDblClick too, unless the press took the
        // control away (Removed forgets it) or its parent with this host and the widget.
        if (event->type() == QEvent::MouseButtonDblClick && alive && pressed_ == hit)
            Dispatch([hit] { hit->DblClick(); });
        return true;
    }
    case QEvent::ToolTip: {
        auto& help = *static_cast<QHelpEvent*>(event);
        TGraphicControl* hit = control_.GraphicControlAt(help.pos().x(), help.pos().y());
        if (!hit) return false;
        const std::string tip = hit->ShownHint();
        if (tip.empty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(help.globalPos(), ToQString(tip), &client_, BoundsOf(*hit));
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto& mouse = *static_cast<QMouseEvent*>(event);
        if (mouse.button() != Qt::LeftButton || !pressed_) return false;
        auto* released = const_cast<TGraphicControl*>(pressed_);
        pressed_ = nullptr;
        const bool inside = BoundsOf(*released).contains(mouse.position().toPoint());
        Dispatch([released, inside] { released->MouseUp(inside); });
        return true;
    }
    default: return false;
    }
}

void GraphicHost::Paint(QPaintEvent& event) {
    QPainter painter(&client_);
    for (int i = 0; i < control_.ControlCount(); ++i) {
        const auto* graphic = dynamic_cast<const TGraphicControl*>(control_.Controls(i));
        if (!graphic || !graphic->Visible()) continue;
        const QRect bounds = BoundsOf(*graphic);
        if (bounds.isEmpty() || !event.region().intersects(bounds)) continue;
        painter.save();
        painter.setClipRect(bounds);
        painter.translate(bounds.topLeft());
        PaintGraphic(painter, *graphic, client_);
        painter.restore();
    }
}

}  // namespace vcl::qt
