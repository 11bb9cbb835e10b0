// A splitter: a bar with the resize cursor; a drag with the left button asks the model to
// resize the neighbour, step by step as the mouse moves.
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "dispatch.h"
#include "peers.h"
#include "vcl/splitter.h"

namespace vcl::qt {

namespace {

class SplitterWidget final : public QWidget {
public:
    explicit SplitterWidget(TSplitter& splitter) : splitter_(splitter) {
        setAutoFillBackground(true);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
        dragging_ = true;
        last_ = event->globalPosition().toPoint();
        event->accept();
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!dragging_) return QWidget::mouseMoveEvent(event);
        const QPoint now = event->globalPosition().toPoint();
        const int delta = splitter_.Horizontal() ? now.y() - last_.y() : now.x() - last_.x();
        last_ = now;
        event->accept();
        // The bar moves under the mouse as the model realigns, and OnMoved may end it.
        const QPointer<QWidget> alive(this);
        Dispatch([&] { splitter_.DragBy(delta); });
        if (!alive) return;
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
        dragging_ = false;
        event->accept();
    }

private:
    TSplitter& splitter_;
    QPoint last_;
    bool dragging_ = false;
};

class SplitterPeer final : public WidgetPeer {
public:
    explicit SplitterPeer(TSplitter& splitter)
        : WidgetPeer(splitter, std::make_unique<SplitterWidget>(splitter)), splitter_(splitter) {}

protected:
    void Apply(TPeerChange change) override {
        // The bar's own cursor follows its direction, unless the description names another.
        if ((change == TPeerChange::Bounds || change == TPeerChange::Cursor) && splitter_.Cursor() == crDefault)
            Widget()->setCursor(splitter_.Horizontal() ? Qt::SplitVCursor : Qt::SplitHCursor);
    }

private:
    TSplitter& splitter_;
};

}  // namespace

std::unique_ptr<TControlPeer> CreateSplitterPeer(TSplitter& splitter) { return MakePeer<SplitterPeer>(splitter); }

}  // namespace vcl::qt
