// A tool button: Qt's tool button with the button's caption, as image lists are left out; a
// separator is a blank gap, a divider a line. A check button shows as down while it is.
#include <QPainter>
#include <QToolButton>

#include "dispatch.h"
#include "peers.h"
#include "qt_convert.h"
#include "vcl/tool_bar.h"

namespace vcl::qt {

namespace {

// A QToolButton that paints itself normally, except when it is a separator: then it paints a blank
// gap, or a two-tone line for a divider.
class ToolButtonWidget final : public QToolButton {
public:
    explicit ToolButtonWidget(TToolButton& button) : button_(button) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        // A separator that is not a divider paints nothing, which leaves a gap.
        if (!button_.IsSeparator()) return QToolButton::paintEvent(event);
        if (button_.Style() != TToolButtonStyle::tbsDivider) return;
        QPainter painter(this);
        // A dark line with a light one just to its right, 2 pixels from the top and bottom edges:
        // a width of 8 puts the lines at x 4 and x 5.
        const int middle = width() / 2;
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(middle, 2, middle, height() - 3);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(middle + 1, 2, middle + 1, height() - 3);
    }

private:
    TToolButton& button_;
};

class ToolButtonPeer final : public WidgetPeer {
public:
    explicit ToolButtonPeer(TToolButton& button)
        : WidgetPeer(button, std::make_unique<ToolButtonWidget>(button)), button_(button) {
        // The cast holds because the base was given a ToolButtonWidget, which is a QToolButton.
        auto* tool = static_cast<QToolButton*>(Widget());
        tool->setFocusPolicy(Qt::NoFocus);
        tool->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // Each click runs the model's Click through Dispatch.
        QObject::connect(tool, &QToolButton::clicked, this, [this] { Dispatch([this] { button_.Click(); }); });
    }

protected:
    void Apply(TPeerChange change) override {
        if (change != TPeerChange::Text && change != TPeerChange::Value) return;
        auto* tool = static_cast<QToolButton*>(Widget());
        // The parent may not be a TToolBar. Without one the button auto-raises, as it does on a
        // flat bar.
        const auto* bar = dynamic_cast<const TToolBar*>(button_.Parent());
        tool->setText(button_.IsSeparator() ? QString() : ToQString(button_.Caption()));
        // A separator is disabled, so it never emits clicked.
        tool->setEnabled(button_.Enabled() && !button_.IsSeparator());
        tool->setAutoRaise(!bar || bar->Flat());
        tool->setCheckable(button_.Style() == TToolButtonStyle::tbsCheck);
        // Both are set from Down: setChecked covers check buttons, and setDown shows other buttons
        // pressed while the model holds them down.
        tool->setChecked(button_.Down());
        tool->setDown(button_.Down());
        // Only a tbsDropDown button gets the separate menu arrow part.
        tool->setPopupMode(button_.Style() == TToolButtonStyle::tbsDropDown ? QToolButton::MenuButtonPopup
                                                                            : QToolButton::DelayedPopup);
        tool->update();
    }

private:
    TToolButton& button_;
};

}  // namespace

std::unique_ptr<TControlPeer> CreateToolButtonPeer(TToolButton& button) { return MakePeer<ToolButtonPeer>(button); }

}  // namespace vcl::qt
