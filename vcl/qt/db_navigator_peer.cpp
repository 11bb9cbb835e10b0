// A data navigator: a row (or column) of its buttons, each with its arrow or sign, all
// disabled, as with no data to move through.
#include <QToolButton>

#include <memory>
#include <vector>

#include "peers.h"
#include "vcl/db_grid.h"

namespace vcl::qt {

namespace {

// The text each button shows in place of an image; a value outside the cases gives an empty
// string.
QString Glyph(TNavigateButton button) {
    switch (button) {
    case TNavigateButton::nbFirst: return QStringLiteral("|\u25C0");
    case TNavigateButton::nbPrior: return QStringLiteral("\u25C0");
    case TNavigateButton::nbNext: return QStringLiteral("\u25B6");
    case TNavigateButton::nbLast: return QStringLiteral("\u25B6|");
    case TNavigateButton::nbInsert: return QStringLiteral("+");
    case TNavigateButton::nbDelete: return QStringLiteral("\u2212");
    case TNavigateButton::nbEdit: return QStringLiteral("\u25B2");
    case TNavigateButton::nbPost: return QStringLiteral("\u2713");
    case TNavigateButton::nbCancel: return QStringLiteral("\u2715");
    case TNavigateButton::nbRefresh: return QStringLiteral("\u21BB");
    case TNavigateButton::nbApplyUpdates: return QStringLiteral("\u2714");
    case TNavigateButton::nbCancelUpdates: return QStringLiteral("\u2716");
    }
    return {};
}

// What assistive technology says for each button.
QString Name(TNavigateButton button) {
    // Indexed by the enumerator's value, so the twelve entries follow the enumeration's order.
    static const char* const names[] = {"First", "Prior",  "Next",    "Last",          "Insert",        "Delete",
                                        "Edit",  "Post",   "Cancel",  "Refresh",       "Apply updates", "Cancel updates"};
    return QString::fromLatin1(names[static_cast<int>(button)]);
}

class DBNavigatorPeer final : public WidgetPeer {
public:
    explicit DBNavigatorPeer(TDBNavigator& navigator)
        : WidgetPeer(navigator, std::make_unique<QWidget>()), navigator_(navigator) {
        // Neither the navigator nor its buttons take focus.
        Widget()->setFocusPolicy(Qt::NoFocus);
    }

protected:
    void Apply(TPeerChange change) override {
        // Only a change in the buttons shown or in the size lays them out again.
        if (change != TPeerChange::Items && change != TPeerChange::Bounds) return;
        const std::vector<TNavigateButton> shown = navigator_.ShownButtons();
        // Shrinking destroys the surplus buttons; growing adds empty slots, which are filled
        // below.
        buttons_.resize(shown.size());
        const int count = static_cast<int>(shown.size());
        const bool across = navigator_.Kind() == TDBNavigatorKind::dbnHorizontal;
        const int length = across ? Widget()->width() : Widget()->height();
        for (int i = 0; i < count; ++i) {
            auto& button = buttons_[static_cast<std::size_t>(i)];
            if (!button) {
                // Made as children of the navigator's widget, so they sit inside it.
                button = std::make_unique<QToolButton>(Widget());
                button->setFocusPolicy(Qt::NoFocus);
                button->show();
            }
            const TNavigateButton kind = shown[static_cast<std::size_t>(i)];
            button->setText(Glyph(kind));
            button->setAccessibleName(Name(kind));
            // The object name matches the spoken name, so each button can be found by it.
            button->setObjectName(Name(kind));
            button->setAutoRaise(navigator_.Flat());
            // Every button stays disabled, whatever the navigator's state.
            button->setEnabled(false);
            // Integer division spreads the remainder over the buttons: a length of 100 and 3
            // buttons give spans 0 to 33, 33 to 66 and 66 to 100. With no buttons the loop does
            // not run, so count is never 0 here.
            const int from = length * i / count;
            const int to = length * (i + 1) / count;
            // Horizontal buttons take the full height of the widget, vertical ones its full width.
            if (across)
                button->setGeometry(from, 0, to - from, Widget()->height());
            else
                button->setGeometry(0, from, Widget()->width(), to - from);
        }
    }

private:
    TDBNavigator& navigator_;
    std::vector<std::unique_ptr<QToolButton>> buttons_;
};

}  // namespace

std::unique_ptr<TControlPeer> CreateDBNavigatorPeer(TDBNavigator& navigator) {
    return MakePeer<DBNavigatorPeer>(navigator);
}

}  // namespace vcl::qt
