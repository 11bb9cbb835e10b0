// An up-down control: two arrow buttons, one above the other (or side by side), each a step
// of the model's position.
#include <QToolButton>

#include "dispatch.h"
#include "peers.h"
#include "vcl/up_down.h"

namespace vcl::qt {

namespace {

// Shows a TUpDown as a plain QWidget holding two arrow buttons. Clicks on the buttons step the
// model, and Apply lays them out for the orientation.
class UpDownPeer final : public WidgetPeer {
public:
    explicit UpDownPeer(TUpDown& control) : WidgetPeer(control, std::make_unique<QWidget>()), control_(control) {
        Widget()->setFocusPolicy(Qt::NoFocus);
        // The arrows are members parented to the widget. Each is shown explicitly, because
        // children added to an already visible parent stay hidden.
        for (QToolButton* arrow : {&next_, &previous_}) {
            arrow->setParent(Widget());
            arrow->setFocusPolicy(Qt::NoFocus);
            // While a button is held it repeats clicked, and each repeat becomes one more Step.
            arrow->setAutoRepeat(true);
            arrow->show();
        }
        next_.setObjectName(QStringLiteral("next"));
        previous_.setObjectName(QStringLiteral("previous"));
        QObject::connect(&next_, &QToolButton::clicked, this,
                         [this] { Dispatch([this] { control_.Step(TUDBtnType::btNext); }); });
        QObject::connect(&previous_, &QToolButton::clicked, this,
                         [this] { Dispatch([this] { control_.Step(TUDBtnType::btPrev); }); });
    }

protected:
    void Apply(TPeerChange change) override {
        // Orientation and size are read again on Value and Bounds changes. Other changes leave the
        // layout alone.
        if (change != TPeerChange::Value && change != TPeerChange::Bounds) return;
        const int width = Widget()->width();
        const int height = Widget()->height();
        if (control_.Orientation() == TUDOrientation::udVertical) {
            next_.setArrowType(Qt::UpArrow);
            previous_.setArrowType(Qt::DownArrow);
            // The lower button takes the odd pixel: a height of 21 gives next 10 pixels at the top
            // and previous 11 pixels from y 10.
            next_.setGeometry(0, 0, width, height / 2);
            previous_.setGeometry(0, height / 2, width, height - height / 2);
        } else {
            next_.setArrowType(Qt::RightArrow);
            previous_.setArrowType(Qt::LeftArrow);
            // Previous sits on the left and next on the right. A width of 15 gives previous 7
            // pixels and next 8 pixels from x 7.
            previous_.setGeometry(0, 0, width / 2, height);
            next_.setGeometry(width / 2, 0, width - width / 2, height);
        }
    }

private:
    TUpDown& control_;
    QToolButton next_;
    QToolButton previous_;
};

}  // namespace

std::unique_ptr<TControlPeer> CreateUpDownPeer(TUpDown& control) { return MakePeer<UpDownPeer>(control); }

}  // namespace vcl::qt
