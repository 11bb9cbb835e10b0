// A scrolling container (a frame): no border of its own, and scroll bars whose presence,
// range and position are the model's. Moving a bar asks the model to scroll, which moves
// the controls inside.
#include <QAccessibleWidget>
#include <QApplication>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cstdint>

#include "dispatch.h"
#include "graphic_accessible.h"
#include "peers.h"
#include "vcl/scrolling_win_control.h"

namespace vcl::qt {

namespace {

QAccessibleInterface* ScrollingAccessible(const QString& class_name, QObject* object);

// The wheel counts in parts of a pixel small enough that every step is a whole number of them:
// a notch's 120 eighths of a degree times the lines and the increment, over 120.
constexpr std::int64_t WheelPartsPerPixel = 120;

// How far an event turns the frame's content, in those parts, positive upwards: a touchpad's
// pixels where it gives them (its angle is only an estimate), else the wheel's angle.
std::int64_t WheelParts(const QWheelEvent& event) {
    if (const int pixels = event.pixelDelta().y(); pixels != 0) return std::int64_t{pixels} * WheelPartsPerPixel;
    return std::int64_t{event.angleDelta().y()} * QApplication::wheelScrollLines() * ScrollBarIncrement;
}

class ScrollingWidget final : public QWidget {
public:
    explicit ScrollingWidget(TScrollingWinControl& control) : control_(control) {
        setAutoFillBackground(true);
        // A frame is a stop of the Tab cycle; the model moves the focus to it, never Qt (the
        // window's Tab is the model's), but assistive technology reads it as focusable.
        setFocusPolicy(Qt::TabFocus);
        InstallAccessibleFactory(ScrollingAccessible);
        for (QScrollBar* bar : {&horizontal_, &vertical_}) {
            bar->setParent(this);
            bar->hide();
            bar->setFocusPolicy(Qt::NoFocus);
            QObject::connect(bar, &QScrollBar::valueChanged, this, [this] {
                if (!updating_) Dispatch([this] { control_.ScrollTo(horizontal_.value(), vertical_.value()); });
            });
        }
        horizontal_.setOrientation(Qt::Horizontal);
        vertical_.setOrientation(Qt::Vertical);
        corner_.setParent(this);
        corner_.setAutoFillBackground(true);
        corner_.hide();
    }

    void Mirror() {
        const QScopedValueRollback updating(updating_, true);
        const int extent = ScrollBarExtent();
        const TScrollBarState& h = control_.HorzScrollBar();
        const TScrollBarState& v = control_.VertScrollBar();
        auto mirror = [](QScrollBar& bar, const TScrollBarState& state) {
            bar.setRange(0, state.MaxPosition());
            bar.setPageStep(std::max(1, state.Page));
            bar.setSingleStep(ScrollBarIncrement);
            bar.setValue(state.Position);
            bar.setVisible(state.Visible);
        };
        mirror(horizontal_, h);
        mirror(vertical_, v);
        horizontal_.setGeometry(0, height() - extent, width() - (v.Visible ? extent : 0), extent);
        vertical_.setGeometry(width() - extent, 0, extent, height() - (h.Visible ? extent : 0));
        corner_.setGeometry(width() - extent, height() - extent, extent, extent);
        corner_.setVisible(h.Visible && v.Visible);
        RaiseBars();
    }

    // The bars lie over the client area's edges, above every child control.
    void RaiseBars() {
        horizontal_.raise();
        vertical_.raise();
        corner_.raise();
    }

protected:
    void resizeEvent(QResizeEvent*) override { Mirror(); }
    // A notch (120 eighths of a degree) scrolls the desktop's number of lines, each line one
    // increment; a finer wheel scrolls its share of that, and a touchpad its own pixels. What
    // does not make a whole pixel yet is kept for the next event, so the steps add up.
    void wheelEvent(QWheelEvent* event) override {
        const std::int64_t turned = WheelParts(*event);
        if (turned == 0 || !vertical_.isVisible()) return QWidget::wheelEvent(event);
        Dispatch([&] {
            wheel_parts_ += turned;
            const std::int64_t pixels = wheel_parts_ / WheelPartsPerPixel;
            wheel_parts_ -= pixels * WheelPartsPerPixel;
            const TScrollBarState& vertical = control_.VertScrollBar();
            const std::int64_t wanted = std::int64_t{vertical.Position} - pixels;
            const int last = vertical.MaxPosition();
            const int reached = static_cast<int>(std::clamp<std::int64_t>(wanted, 0, last));
            // At an end, what is left over leads nowhere: it would only eat the first steps back.
            const bool beyond_top = wanted < 0 || (reached == 0 && wheel_parts_ > 0);
            const bool beyond_bottom = wanted > last || (reached == last && wheel_parts_ < 0);
            if (beyond_top || beyond_bottom) wheel_parts_ = 0;
            control_.ScrollTo(control_.HorzScrollBar().Position, reached);
        });
        event->accept();
    }

private:
    TScrollingWinControl& control_;
    QScrollBar horizontal_;
    QScrollBar vertical_;
    QWidget corner_;
    bool updating_ = false;
    std::int64_t wheel_parts_ = 0;  // turned but not yet scrolled, positive upwards
};

// To assistive technology a frame is a pane that holds the controls inside it.
QAccessibleInterface* ScrollingAccessible(const QString&, QObject* object) {
    auto* area = dynamic_cast<ScrollingWidget*>(object);
    return area ? new HostAccessible(area, QAccessible::Pane) : nullptr;
}

class ScrollingPeer final : public WidgetPeer {
public:
    explicit ScrollingPeer(TScrollingWinControl& control)
        : WidgetPeer(control, std::make_unique<ScrollingWidget>(control)) {}

    std::optional<QAccessible::Role> HostRole() const override { return QAccessible::Pane; }

protected:
    void Apply(TPeerChange change) override {
        if (change == TPeerChange::ScrollBars || change == TPeerChange::Bounds) Area()->Mirror();
    }
    void Restack() override {
        WidgetPeer::Restack();
        Area()->RaiseBars();
    }
    void StackNewChild(QWidget& child, const TWinControl* above) override {
        WidgetPeer::StackNewChild(child, above);
        if (!above) Area()->RaiseBars();
    }

private:
    ScrollingWidget* Area() const { return static_cast<ScrollingWidget*>(Widget()); }
};

class ContainerPeer final : public WidgetPeer {
public:
    explicit ContainerPeer(TWinControl& control) : WidgetPeer(control, std::make_unique<QWidget>()) {
        Widget()->setAutoFillBackground(true);
    }
};

}  // namespace

std::unique_ptr<TControlPeer> CreateScrollingPeer(TScrollingWinControl& control) { return MakePeer<ScrollingPeer>(control); }

std::unique_ptr<TControlPeer> CreateContainerPeer(TWinControl& control) { return MakePeer<ContainerPeer>(control); }

}  // namespace vcl::qt
