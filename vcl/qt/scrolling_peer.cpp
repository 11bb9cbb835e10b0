// A scrolling container (a frame): no border of its own, and scroll bars whose presence,
// range and position are the model's. Moving a bar asks the model to scroll, which moves
// the controls inside.
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QWheelEvent>

#include <cstdint>

#include "dispatch.h"
#include "peers.h"
#include "vcl/scrolling_win_control.h"

namespace vcl::qt {

namespace {

class ScrollingWidget final : public QWidget {
public:
    explicit ScrollingWidget(TScrollingWinControl& control) : control_(control) {
        setAutoFillBackground(true);
        setFocusPolicy(Qt::NoFocus);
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
            bar.setSingleStep(std::max(1, state.Page / 8));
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
    void wheelEvent(QWheelEvent* event) override {
        const int lines = event->angleDelta().y() / 120;
        if (lines == 0 || !vertical_.isVisible()) return QWidget::wheelEvent(event);
        // A step is an eighth of the page, which a stored size makes as large as an int holds.
        const std::int64_t step = std::int64_t{3} * vertical_.singleStep();
        const int target = SaturateToInt(control_.VertScrollBar().Position - lines * step);
        Dispatch([&] { control_.ScrollTo(control_.HorzScrollBar().Position, target); });
        event->accept();
    }

private:
    TScrollingWinControl& control_;
    QScrollBar horizontal_;
    QScrollBar vertical_;
    QWidget corner_;
    bool updating_ = false;
};

class ScrollingPeer final : public WidgetPeer {
public:
    explicit ScrollingPeer(TScrollingWinControl& control)
        : WidgetPeer(control, std::make_unique<ScrollingWidget>(control)) {}

protected:
    void Apply(TPeerChange change) override {
        if (change == TPeerChange::ScrollBars || change == TPeerChange::Bounds) Area()->Mirror();
    }
    void Restack() override {
        WidgetPeer::Restack();
        Area()->RaiseBars();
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
