// A page control: Qt's tab bar along the side the control names, holding a tab for each page
// that has one, and a frame around the pages. The pages are the model's children and lie
// where the model puts them; choosing a tab asks the model to show its page. The tab bar's
// height (or width, at the sides) goes back to the model, which places the pages beside it.
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include <vector>

#include "dispatch.h"
#include "peers.h"
#include "qt_convert.h"
#include "vcl/page_control.h"

namespace vcl::qt {

namespace {

// tpTop breaks out to the closing return, so it and any unmatched value give a tab bar along the
// top.
QTabBar::Shape ShapeOf(TTabPosition position) {
    switch (position) {
    case TTabPosition::tpTop: break;
    case TTabPosition::tpBottom: return QTabBar::RoundedSouth;
    case TTabPosition::tpLeft: return QTabBar::RoundedWest;
    case TTabPosition::tpRight: return QTabBar::RoundedEast;
    }
    return QTabBar::RoundedNorth;
}

// Paints the tab-widget frame around the model's client rectangle; the pages themselves are not
// drawn here.
class PageControlWidget final : public QWidget {
public:
    explicit PageControlWidget(TPageControl& control) : control_(control) {
        setAutoFillBackground(true);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const TRect client = control_.ClientRect();
        QStyleOptionTabWidgetFrame frame;
        frame.initFrom(this);
        // The frame lies 2 pixels outside the client area on each side; a client of (4, 30, 100,
        // 50) gives a frame at (2, 28) sized 104 by 54.
        frame.rect = QRect(client.Left, client.Top, client.Width(), client.Height()).adjusted(-2, -2, 2, 2);
        QPainter painter(this);
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
    }

private:
    TPageControl& control_;
};

// Owns the QTabBar as a member, parented to the frame widget. tabbed_ maps each tab index to its
// page, and updating_ keeps the tab bar's own changes from reaching the model while the tabs are
// rebuilt.
class PageControlPeer final : public WidgetPeer {
public:
    explicit PageControlPeer(TPageControl& control)
        : WidgetPeer(control, std::make_unique<PageControlWidget>(control)), control_(control) {
        tabs_.setParent(Widget());
        tabs_.setObjectName(QStringLiteral("tabs"));
        tabs_.setDrawBase(false);
        tabs_.setFocusPolicy(Qt::StrongFocus);
        QObject::connect(&tabs_, &QTabBar::currentChanged, this, [this](int index) {
            // Ignored while MirrorTabs is rebuilding the tabs, and for -1 (no current tab) or an
            // index with no page behind it.
            if (updating_ || index < 0 || static_cast<std::size_t>(index) >= tabbed_.size()) return;
            TTabSheet* page = tabbed_[static_cast<std::size_t>(index)];
            Dispatch([this, page] { control_.SelectPage(page); });
        });
    }

    QTabBar& Tabs() noexcept { return tabs_; }

protected:
    // Items, text and font changes rebuild the tabs and report their extent again; a bounds change
    // only moves the tab bar.
    void Apply(TPeerChange change) override {
        switch (change) {
        case TPeerChange::Items:
        case TPeerChange::Text:
        case TPeerChange::Font: MirrorTabs(); break;
        case TPeerChange::Bounds: PlaceTabs(); break;
        default: break;
        }
    }

private:
    void MirrorTabs() {
        {
            // updating_ stays true until this block ends, then returns to its old value, so
            // currentChanged signals raised here select no page.
            const QScopedValueRollback updating(updating_, true);
            tabbed_.clear();
            for (int i = 0; i < control_.PageCount(); ++i)
                if (TTabSheet* page = control_.Pages(i); page->TabVisible()) tabbed_.push_back(page);
            while (tabs_.count() > static_cast<int>(tabbed_.size())) tabs_.removeTab(tabs_.count() - 1);
            tabs_.setShape(ShapeOf(control_.TabPosition()));
            for (std::size_t i = 0; i < tabbed_.size(); ++i) {
                const QString caption = ToQString(tabbed_[i]->Caption());
                const int index = static_cast<int>(i);
                if (index < tabs_.count())
                    tabs_.setTabText(index, caption);
                else
                    tabs_.addTab(caption);
            }
            const auto active = std::find(tabbed_.begin(), tabbed_.end(), control_.ActivePage());
            // An active page with no tab, or no active page at all, leaves no tab current (-1).
            tabs_.setCurrentIndex(active == tabbed_.end() ? -1 : static_cast<int>(active - tabbed_.begin()));
        }
        // Runs after the block has closed, once updating_ has been restored.
        PlaceTabs();
        // What the display gives the row of tabs is where the pages begin.
        const QSize hint = tabs_.sizeHint();
        const bool across = control_.TabPosition() == TTabPosition::tpTop ||
                            control_.TabPosition() == TTabPosition::tpBottom;
        // Across the top or bottom the extent is the tab bar's height, at the sides its width; a
        // hint of 300 by 24 at the top gives 24. Without tabs it is 0.
        const int extent = tabbed_.empty() ? 0 : (across ? hint.height() : hint.width());
        // The model is told only when the extent differs from what it already holds.
        if (extent != control_.TabExtent()) Dispatch([this, extent] { control_.SetTabExtent(extent); });
        Widget()->update();
    }

    // Sets the tab bar to its size hint, inset 2 pixels along its run and cut to the widget; at
    // the top of a widget 200 wide with a hint of 300 by 24, the bar lies at (2, 0), sized 198 by
    // 24.
    void PlaceTabs() {
        const QSize hint = tabs_.sizeHint();
        const int width = Widget()->width();
        const int height = Widget()->height();
        const int edge = 2;
        switch (control_.TabPosition()) {
        case TTabPosition::tpTop: tabs_.setGeometry(edge, 0, std::min(hint.width(), width - edge), hint.height()); break;
        case TTabPosition::tpBottom:
            tabs_.setGeometry(edge, height - hint.height(), std::min(hint.width(), width - edge), hint.height());
            break;
        case TTabPosition::tpLeft: tabs_.setGeometry(0, edge, hint.width(), std::min(hint.height(), height - edge)); break;
        case TTabPosition::tpRight:
            tabs_.setGeometry(width - hint.width(), edge, hint.width(), std::min(hint.height(), height - edge));
            break;
        }
        // With no tabbed pages the tab bar is hidden; MirrorTabs reports an extent of 0 in that
        // case.
        tabs_.setVisible(!tabbed_.empty());
        // Raises the tab bar above the widget's other children so that none of them covers it.
        tabs_.raise();
    }

    TPageControl& control_;
    QTabBar tabs_;
    std::vector<TTabSheet*> tabbed_;  // the pages with a tab, in the tabs' order
    // True only while MirrorTabs rebuilds the tabs.
    bool updating_ = false;
};

}  // namespace

std::unique_ptr<TControlPeer> CreatePageControlPeer(TPageControl& control) {
    return MakePeer<PageControlPeer>(control);
}

}  // namespace vcl::qt
