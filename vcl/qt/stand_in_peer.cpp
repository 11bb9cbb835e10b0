// A stand-in: a thin frame, in its top left corner its name and stored class, and its stored
// Caption or Text in the middle; the controls inside it are drawn over it. Assistive technology
// hears the component's name, and its class as the description.
#include <QPaintEvent>
#include <QPainter>

#include "peers.h"
#include "qt_convert.h"
#include "vcl/stand_in.h"

namespace vcl::qt {

namespace {

constexpr int LabelMargin = 2;

class StandInWidget final : public QWidget {
public:
    explicit StandInWidget(TStandIn& stand_in) : stand_in_(stand_in) {
        setAutoFillBackground(true);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QPalette colours = palette();
        painter.setPen(colours.color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.setPen(colours.color(QPalette::WindowText));
        painter.setFont(font());
        const QRect inside = rect().adjusted(LabelMargin, LabelMargin, -LabelMargin, -LabelMargin);
        const QString label = ToQString(stand_in_.Name()) + QStringLiteral(": ") + ToQString(stand_in_.StoredClassName());
        painter.drawText(inside, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, label);
        if (const std::string& caption = stand_in_.StoredCaption(); !caption.empty())
            painter.drawText(inside, Qt::AlignCenter | Qt::TextSingleLine, ToQString(caption));
    }

private:
    TStandIn& stand_in_;
};

class StandInPeer final : public WidgetPeer {
public:
    explicit StandInPeer(TStandIn& stand_in)
        : WidgetPeer(stand_in, std::make_unique<StandInWidget>(stand_in)), stand_in_(stand_in) {}

protected:
    void Apply(TPeerChange change) override {
        if (change != TPeerChange::Text) return;
        // Not the caption, as for other controls: what the box stands for is its name and class.
        Widget()->setAccessibleName(ToQString(stand_in_.Name()));
        Widget()->setAccessibleDescription(ToQString(stand_in_.StoredClassName()));
        Widget()->update();
    }

private:
    TStandIn& stand_in_;
};

}  // namespace

std::unique_ptr<TControlPeer> CreateStandInPeer(TStandIn& stand_in) { return MakePeer<StandInPeer>(stand_in); }

}  // namespace vcl::qt
