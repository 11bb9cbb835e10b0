// A status bar: a sunken label per panel, as wide as the model places it, or one label across
// the bar for its simple text. The labels are read by assistive technology as they show.
#include <QLabel>

#include <memory>
#include <vector>

#include "graphic_accessible.h"
#include "peers.h"
#include "qt_convert.h"
#include "vcl/status_bar.h"

namespace vcl::qt {

namespace {

// Status panel text is always vertically centred. taLeftJustify, and any value not listed, gives
// left alignment.
Qt::Alignment AlignmentOf(TTextAlignment alignment) {
    switch (alignment) {
    case TTextAlignment::taLeftJustify: break;
    case TTextAlignment::taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case TTextAlignment::taCenter: return Qt::AlignCenter;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// pbLowered, and any value not listed, gives a sunken panel.
QFrame::Shadow ShadowOf(TStatusPanelBevel bevel) {
    switch (bevel) {
    case TStatusPanelBevel::pbNone: return QFrame::Plain;
    case TStatusPanelBevel::pbLowered: break;
    case TStatusPanelBevel::pbRaised: return QFrame::Raised;
    }
    return QFrame::Sunken;
}

// A distinct type so that StatusBarAccessible can recognise the bar's widget with dynamic_cast.
class StatusBarWidget final : public QWidget {};

// To assistive technology the bar is a status bar, whose panels are its labels.
QAccessibleInterface* StatusBarAccessible(const QString&, QObject* object) {
    // Qt asks every factory about every object. Returning nullptr for any other widget leaves it
    // to the other factories or to Qt's own interface.
    auto* bar = dynamic_cast<StatusBarWidget*>(object);
    return bar ? new HostAccessible(bar, QAccessible::StatusBar) : nullptr;
}

class StatusBarPeer final : public WidgetPeer {
public:
    explicit StatusBarPeer(TStatusBar& bar) : WidgetPeer(bar, std::make_unique<StatusBarWidget>()), bar_(bar) {
        Widget()->setAutoFillBackground(true);
        Widget()->setFocusPolicy(Qt::NoFocus);
        // Repeated for each status bar, but InstallAccessibleFactory installs the factory only
        // once per application object.
        InstallAccessibleFactory(StatusBarAccessible);
    }

    std::optional<QAccessible::Role> HostRole() const override { return QAccessible::StatusBar; }

protected:
    void Apply(TPeerChange change) override {
        // Panel widths depend on both the panels and the bar's size, so either change rebuilds the
        // labels.
        if (change == TPeerChange::Items || change == TPeerChange::Bounds) Mirror();
    }

private:
    void Mirror() {
        const bool simple = bar_.SimplePanel();
        // In simple mode there is exactly one label, whatever the number of panels.
        const std::size_t count = simple ? 1 : bar_.Panels().size();
        while (labels_.size() > count) labels_.pop_back();
        while (labels_.size() < count) {
            auto& label = labels_.emplace_back(std::make_unique<QLabel>(Widget()));
            // Named by index, so the second label is "panel1".
            label->setObjectName(QStringLiteral("panel%1").arg(labels_.size() - 1));
            label->setFrameShape(QFrame::Panel);
            label->setTextFormat(Qt::PlainText);
            label->setIndent(2);
            // Labels are created while the bar may already be visible, and children added after
            // their parent is shown stay hidden until shown.
            label->show();
        }
        const int height = Widget()->height();
        if (simple) {
            labels_[0]->setText(ToQString(bar_.SimpleText()));
            // Simple mode removes the frame. The loop sets the shape and shadow again on every
            // pass, so switching back to panels restores them.
            labels_[0]->setFrameShadow(QFrame::Plain);
            labels_[0]->setFrameShape(QFrame::NoFrame);
            labels_[0]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            labels_[0]->setGeometry(0, 0, Widget()->width(), height);
            return;
        }
        // One (left, right) span in bar coordinates for each panel, indexed like Panels().
        const std::vector<std::pair<int, int>> spans = bar_.PanelSpans();
        for (std::size_t i = 0; i < count; ++i) {
            const TStatusPanel& panel = *bar_.Panels()[i];
            QLabel& label = *labels_[i];
            label.setText(ToQString(panel.Text()));
            label.setFrameShape(QFrame::Panel);
            label.setFrameShadow(ShadowOf(panel.Bevel()));
            label.setAlignment(AlignmentOf(panel.Alignment()));
            // A gap of two pixels between neighbours, as the panels are drawn apart.
            const auto [left, right] = spans[i];
            // A span of (0, 100) on a bar 20 high gives a label at x 0, y 2, width 98, height 18.
            // std::max keeps narrow spans from getting a negative size.
            label.setGeometry(ToQRect(left, 2, std::max(0, right - left - 2), std::max(0, height - 2)));
        }
    }

    TStatusBar& bar_;
    std::vector<std::unique_ptr<QLabel>> labels_;
};

}  // namespace

std::unique_ptr<TControlPeer> CreateStatusBarPeer(TStatusBar& bar) { return MakePeer<StatusBarPeer>(bar); }

}  // namespace vcl::qt
