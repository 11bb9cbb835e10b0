// A scroll bar of its own: QScrollBar over the model's range, page and steps.
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

#include "dispatch.h"
#include "peers.h"
#include "vcl/scroll_bar.h"

namespace vcl::qt {

namespace {

// Keeps a QScrollBar in step with a TScrollBar: Apply pushes the model's values in, and a user's
// move is reported back through Dispatch to Scrolled.
class ScrollBarPeer final : public WidgetPeer {
public:
    explicit ScrollBarPeer(TScrollBar& bar) : WidgetPeer(bar, std::make_unique<QScrollBar>()), bar_(bar) {
        QObject::connect(Bar(), &QScrollBar::valueChanged, this,
                         [this](int value) { Dispatch([&] { bar_.Scrolled(value); }); });
    }

protected:
    void Apply(TPeerChange change) override {
        if (change != TPeerChange::ScrollBars) return;
        QScrollBar& bar = *Bar();
        // Blocks valueChanged while the model's values are written, so mirroring them does not
        // report a scroll back to the model.
        const QSignalBlocker quiet(bar);
        bar.setOrientation(bar_.Kind() == TScrollBarKind::sbVertical ? Qt::Vertical : Qt::Horizontal);
        bar.setRange(bar_.Min(), bar_.MaxPosition());
        // The page step is the larger of PageSize and LargeChange; page 0 and large change 10 give
        // 10.
        bar.setPageStep(std::max(bar_.PageSize(), bar_.LargeChange()));
        bar.setSingleStep(bar_.SmallChange());
        bar.setValue(bar_.Position());
    }

private:
    QScrollBar* Bar() const { return static_cast<QScrollBar*>(Widget()); }
    TScrollBar& bar_;
};

}  // namespace

std::unique_ptr<TControlPeer> CreateScrollBarPeer(TScrollBar& bar) { return MakePeer<ScrollBarPeer>(bar); }

}  // namespace vcl::qt
