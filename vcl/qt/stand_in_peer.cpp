// A stand-in: a thin frame, in its top left corner its name and stored class, and its stored
// Caption or Text in the middle, or where it does not cover the name; the controls inside it
// are drawn over it. Assistive technology hears the component's name, and its class as the
// description.
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

#include "peers.h"
#include "qt_convert.h"
#include "vcl/stand_in.h"

namespace vcl::qt {

namespace {

constexpr int LabelMargin = 2;

// Where the caption goes: in the middle, as long as it stays clear of the name-and-class tag;
// else in the middle of what is below the tag, else beside the tag. Narrower than the caption,
// the box gets the caption elided; empty, there is no room for it at all.
QRect CaptionBox(const QRect& inside, const QRect& tag, int caption_width, int line_height) {
    const auto centred_in = [&](const QRect& area) {
        const int width = std::min(caption_width, area.width());
        return QRect(area.left() + (area.width() - width) / 2, area.top() + (area.height() - line_height) / 2,
                     width, line_height);
    };
    if (const QRect middle = centred_in(inside); !middle.intersects(tag)) return middle;
    const QRect below(inside.left(), tag.bottom() + 1, inside.width(), inside.bottom() - tag.bottom());
    if (below.height() >= line_height) return centred_in(below);
    const int beside = tag.right() + 1 + line_height / 2;
    const int room = inside.right() + 1 - beside;
    if (room < line_height) return {};
    return QRect(beside, inside.top(), std::min(caption_width, room), line_height);
}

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
        const QFontMetrics metrics = fontMetrics();
        const QRect inside = rect().adjusted(LabelMargin, LabelMargin, -LabelMargin, -LabelMargin);
        const QString tag = metrics.elidedText(
            ToQString(stand_in_.Name()) + QStringLiteral(": ") + ToQString(stand_in_.StoredClassName()),
            Qt::ElideRight, inside.width());
        const QRect tag_box(inside.topLeft(), QSize(metrics.horizontalAdvance(tag), metrics.height()));
        painter.drawText(tag_box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, tag);
        if (const std::string& caption = stand_in_.StoredCaption(); !caption.empty()) {
            const QString text = ToQString(caption);
            const QRect box = CaptionBox(inside, tag_box, metrics.horizontalAdvance(text), metrics.height());
            if (!box.isEmpty())
                painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine,
                                 metrics.elidedText(text, Qt::ElideRight, box.width()));
        }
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
