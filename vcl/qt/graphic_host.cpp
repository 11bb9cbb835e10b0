/*
 * Draws a windowed control's graphic controls and lets them take input, all through an event
 * filter on the client widget. Paint events are let through to the widget first, then each graphic
 * control is painted over it in its parent's order. Left-button presses, double clicks, releases
 * and tooltips are routed to the graphic control under the point. A QShortcut is kept for each
 * label with an accelerator. The member pressed_ carries a press through to its release. Changed
 * and Removed keep the painting, the shortcuts and the accessibility nodes in step with the model,
 * and Removed drops every pointer the host holds to a control that is going.
 */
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
#include "widget_peer.h"

namespace vcl::qt {

// The filter is installed here and removed in the destructor, so it never fires on a host that is
// gone.
GraphicHost::GraphicHost(WidgetPeer& peer, QWidget& client)
    : peer_(peer), control_(peer.Control()), client_(client), nodes_(peer, client, peer.HostRole()) {
    client_.installEventFilter(this);
}

GraphicHost::~GraphicHost() { client_.removeEventFilter(this); }

void GraphicHost::Changed(const TGraphicControl& graphic) {
    // The whole client area: the control may have moved, and where it was shows again.
    client_.update();
    // Each change re-reads the label's text, FocusControl and ShowAccelChar, any of which may have
    // added, changed or taken away its accelerator.
    UpdateAccelerator(graphic);
    nodes_.Changed(graphic);
}

void GraphicHost::Removed(const TGraphicControl& graphic) {
    // Clearing pressed_ means a later release sends no MouseUp to a control that is gone, and the
    // double-click test in eventFilter relies on it.
    if (pressed_ == &graphic) pressed_ = nullptr;
    accelerators_.erase(&graphic);
    nodes_.Removed(graphic);
    client_.update();
}

// Where a control lies in the client widget: below a form's menu bar.
QRect GraphicHost::BoundsOf(const TControl& control) const {
    // For example, a control at Left 10, Top 20 under a client offset of (0, 24) lies at (10, 44)
    // in the client widget.
    return ToQRect(control.Left(), control.Top(), control.Width(), control.Height()).translated(peer_.ClientOffset());
}

TGraphicControl* GraphicHost::GraphicAt(QPoint at) const {
    // Undoes the offset that BoundsOf adds, so the model hit-tests in its own coordinates; nullptr
    // means no graphic control is there.
    const QPoint inside = at - peer_.ClientOffset();
    return control_.GraphicControlAt(inside.x(), inside.y());
}

void GraphicHost::UpdateAccelerator(const TGraphicControl& graphic) {
    const auto* label = dynamic_cast<const TCustomLabel*>(&graphic);
    QKeySequence key;
    if (label && label->FocusControl() && label->ShowAccelChar())
        key = QKeySequence::mnemonic(ToQString(label->DisplayText()));
    const auto found = accelerators_.find(&graphic);
    // The key is empty for a non-label, for a label without a FocusControl or with ShowAccelChar
    // off, and for a text without a mnemonic; erasing deletes the shortcut that unique_ptr owns.
    if (key.isEmpty()) {
        if (found != accelerators_.end()) accelerators_.erase(found);
        return;
    }
    if (found != accelerators_.end()) {
        found->second->setKey(key);
        return;
    }
    auto shortcut = std::make_unique<QShortcut>(key, &client_);
    // WindowShortcut fires whichever widget in the client's window has focus, as an accelerator
    // should.
    shortcut->setContext(Qt::WindowShortcut);
    // The label is looked up again when the key comes: it may have gone meanwhile.
    auto* target = const_cast<TCustomLabel*>(label);
    QObject::connect(shortcut.get(), &QShortcut::activated, this, [this, target] {
        // Removed erases the label's entry, so a key arriving after the label went finds nothing
        // and does nothing.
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
        TGraphicControl* hit = GraphicAt(mouse.position().toPoint());
        if (!hit) return false;
        pressed_ = hit;
        // Tells whether the MouseDown handler destroyed the widget, and the host with it.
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
        TGraphicControl* hit = GraphicAt(help.pos());
        if (!hit) return false;
        const std::string tip = hit->ShownHint();
        // Returning true even for an empty hint keeps the widget's own tooltip from showing over
        // the graphic control; passing the bounds hides the tip once the mouse leaves them.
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
        // Cleared before dispatching, so events raised by the handler see no press pending.
        pressed_ = nullptr;
        // Whether the release landed over the control, such as a button that clicks only when
        // released on itself.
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
        // Controls come in parent order, so a later one paints over an earlier one where they
        // overlap.
        if (!graphic || !graphic->Visible()) continue;
        const QRect bounds = BoundsOf(*graphic);
        if (bounds.isEmpty() || !event.region().intersects(bounds)) continue;
        painter.save();
        painter.setClipRect(bounds);
        // PaintGraphic expects the control's top left at the origin; save and restore keep each
        // control's clip and translation from reaching the next.
        painter.translate(bounds.topLeft());
        PaintGraphic(painter, *graphic, client_);
        painter.restore();
    }
}

}  // namespace vcl::qt
