// A form: a top-level window whose client area is the form's client size. Closing it goes to
// the model; so does Tab, whose cycle is the model's.
//
// Alt+F4 is the window's own system key, as on the platform, where no window manager takes it
// (a bare X server, a kiosk): it closes the window as the close box does. A window manager that
// binds it grabs it, but lets it through for a moment whenever it takes its grabs back (after
// a keyboard change, which the first key of a session is); so while one runs, a press that
// reaches the window all the same is its, not ours, and is dropped. On Wayland the compositor
// keeps the keys it binds.
//
// Geometry and window state go both ways. What the user or the window manager does to the
// window (move, resize, maximise, minimise) is written into the model, which realigns; what
// the program sets in the model is applied to the window. Two flags keep each direction from
// echoing the other: a change that came from the window is never sent back to it (so a size
// the window manager imposes is accepted, not fought), and the events that our own changes
// raise are not taken for the user's. Where the window cannot have what the model asked (it
// is held to the desktop), the model is told what it got, as after a resize by the user.
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeySequence>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QWindowStateChangeEvent>

#include "dispatch.h"
#include "graphic_accessible.h"
#include "graphic_painters.h"
#include "menu_display.h"
#include "peers.h"
#include "picture_display.h"
#include "qt_convert.h"
#include "vcl/form.h"
#include "window_manager_presence.h"
#include "vcl/menu.h"

namespace vcl::qt {

namespace {

TWindowState ToWindowState(Qt::WindowStates states) {
    if (states & Qt::WindowMinimized) return TWindowState::wsMinimized;
    if (states & (Qt::WindowMaximized | Qt::WindowFullScreen)) return TWindowState::wsMaximized;
    return TWindowState::wsNormal;
}

Qt::WindowStates ToWindowStates(TWindowState state, Qt::WindowStates current) {
    switch (state) {
    // Minimised from maximised, the window comes back maximised.
    case TWindowState::wsMinimized: return (current & Qt::WindowMaximized) | Qt::WindowMinimized;
    case TWindowState::wsMaximized: return Qt::WindowMaximized;
    case TWindowState::wsNormal: break;
    }
    return Qt::WindowNoState;
}

class FormWidget;
QAccessibleInterface* FormAccessible(const QString& class_name, QObject* object);

class FormWidget final : public QWidget {
public:
    explicit FormWidget(TCustomForm& form) : form_(form) {
        setAutoFillBackground(true);
        setFocusPolicy(Qt::NoFocus);
        InstallAccessibleFactory(FormAccessible);
        auto* close_key = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this, this, [this] {
            if (!WindowManagerRunning(*this)) close();
        }, Qt::WindowShortcut);
        // A held key closes once; the repeats would ask again while the first close runs.
        close_key->setAutoRepeat(false);
    }

    // Whether the model is being told what the window did: nothing goes back then.
    bool FollowingWindow() const noexcept { return following_window_; }
    // Runs `apply`, which changes the window as the model says; the events it raises are ours.
    template <typename Apply>
    void ApplyModel(Apply&& apply) {
        const QScopedValueRollback applying(applying_model_, true);
        apply();
    }
    // Tells the model the bounds the window has, which are not the ones it asked for.
    void HandBack(const QRect& bounds) {
        const QScopedValueRollback following(following_window_, true);
        form_.SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        // The model decides what closing means; the window stays until the form is destroyed.
        event->ignore();
        Dispatch([&] { form_.Close(); });
    }
    void moveEvent(QMoveEvent* event) override {
        QWidget::moveEvent(event);
        FollowGeometry();
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        FollowGeometry();
    }
    void changeEvent(QEvent* event) override {
        QWidget::changeEvent(event);
        if (event->type() != QEvent::WindowStateChange || applying_model_) return;
        const QScopedValueRollback following(following_window_, true);
        Dispatch([&] { form_.SetWindowState(ToWindowState(windowState())); });
    }
    bool focusNextPrevChild(bool next) override {
        Dispatch([&] { form_.SelectNext(next); });
        return true;
    }

private:
    void FollowGeometry() {
        // A hidden window only replays what the model set; a shown one reports where it is.
        if (applying_model_ || !isVisible()) return;
        const QScopedValueRollback following(following_window_, true);
        // The frame's place, as the model's Left and Top are; the client area's size.
        const QPoint place = pos();
        Dispatch([&] { form_.SetBounds(place.x(), place.y(), width(), height()); });
    }

    TCustomForm& form_;
    bool following_window_ = false;
    bool applying_model_ = false;
};

// To assistive technology a form is a window (a frame, named by its caption), not a plain
// widget among others.
QAccessibleInterface* FormAccessible(const QString&, QObject* object) {
    auto* window = dynamic_cast<FormWidget*>(object);
    return window ? new HostAccessible(window, QAccessible::Window) : nullptr;
}

class FormPeer final : public WidgetPeer {
public:
    explicit FormPeer(TCustomForm& form)
        : WidgetPeer(form, std::make_unique<FormWidget>(form)), form_(form), window_(static_cast<FormWidget&>(*Widget())) {
        // Set before the first show, the state is the one the window opens in.
        ApplyWindowState();
        ApplyIcon();
    }

    std::optional<QAccessible::Role> HostRole() const override { return QAccessible::Window; }

protected:
    void ApplyBounds() override {
        // A shown window that is maximised or minimised has the window manager's geometry; a
        // hidden one takes the bounds it will be restored to.
        const bool managed = Widget()->isVisible() && (Widget()->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized));
        if (window_.FollowingWindow() || managed) return;
        const QRect asked = ToQRect(form_.Left(), form_.Top(), form_.Width(), form_.Height());
        window_.ApplyModel([&] {
            Widget()->move(asked.topLeft());
            Widget()->resize(asked.size().boundedTo(LargestWindow()));
        });
        // The size is the one Qt now gives the window (what a window manager makes of it
        // later comes as a resize); the place is the one asked, as a move is the window
        // manager's to carry out.
        const QRect given(asked.topLeft(), Widget()->size());
        // Compared field by field: the model's stored bounds may not make a QRect (Left + Width
        // beyond int).
        if (given.x() != form_.Left() || given.y() != form_.Top() || given.width() != form_.Width() ||
            given.height() != form_.Height())
            window_.HandBack(given);
    }
    QPoint ClientOffset() const noexcept override { return QPoint(0, menu_bar_ ? form_.MenuBarHeight() : 0); }

    void Apply(TPeerChange change) override {
        if (change == TPeerChange::Items) MirrorMenu();
        if (change == TPeerChange::Bounds && menu_bar_) PlaceMenuBar();
        if (change == TPeerChange::Text) Widget()->setWindowTitle(ToQString(form_.Caption()));
        if (change == TPeerChange::WindowState && !window_.FollowingWindow()) ApplyWindowState();
        if (change == TPeerChange::Icon) ApplyIcon();
        // A window the program shows is the one the user works in next.
        if (change == TPeerChange::Visible && form_.Visible()) Widget()->activateWindow();
    }

private:
    // The menu bar above the client area: made when the form has a menu, gone when it has
    // none. The controls below it are placed again as their origin moves.
    void MirrorMenu() {
        const TMainMenu* menu = form_.Menu();
        const bool had_bar = menu_bar_ != nullptr;
        if (!menu) {
            menu_bar_.reset();
        } else {
            if (!menu_bar_) {
                menu_bar_ = std::make_unique<QMenuBar>(Widget());
                menu_bar_->setObjectName(QStringLiteral("menu"));
                menu_bar_->show();
            }
            FillMenuBar(*menu_bar_, *menu);
            PlaceMenuBar();
        }
        if (had_bar != (menu_bar_ != nullptr)) PlaceChildren();
    }

    void PlaceMenuBar() {
        const int height = menu_bar_->heightForWidth(Widget()->width());
        const int bar_height = height > 0 ? height : menu_bar_->sizeHint().height();
        menu_bar_->setGeometry(0, 0, Widget()->width(), bar_height);
        menu_bar_->raise();
        // The client area begins below the bar the display draws.
        if (bar_height != form_.MenuBarHeight()) {
            Dispatch([&] { form_.SetMenuBarHeight(bar_height); });
            // While the peer is being made, the model's new height reaches no one else.
            ApplyBounds();
            PlaceChildren();
        }
    }

    void PlaceChildren() {
        for (int i = 0; i < form_.ControlCount(); ++i)
            if (auto* child = dynamic_cast<TWinControl*>(form_.Controls(i)); child && child->Peer())
                child->Peer()->Changed(TPeerChange::Bounds);
    }

    // As on the platform, a window is never made larger than the desktop it is on: a stored
    // size far beyond it would otherwise ask the window system for a backing store of that size.
    QSize LargestWindow() const {
        if (const QSize pictures = PictureWindowLimit(); !pictures.isEmpty()) return pictures;
        const QScreen* screen = Widget()->screen();
        return screen ? screen->virtualSize().expandedTo(QSize(1, 1)) : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }

    void ApplyWindowState() {
        const Qt::WindowStates states = ToWindowStates(form_.WindowState(), Widget()->windowState());
        if (states != Widget()->windowState()) window_.ApplyModel([&] { Widget()->setWindowState(states); });
    }

    // The form's own icon, or the application's where it has none (or none that decoded).
    void ApplyIcon() {
        const TPictureImage* image = form_.Icon()->Graphic().Image();
        // Qt cannot forget a window's own icon, so the application's is set in its place.
        if (!image && Widget()->testAttribute(Qt::WA_SetWindowIcon)) Widget()->setWindowIcon(QApplication::windowIcon());
        if (image) Widget()->setWindowIcon(QIcon(QPixmap::fromImage(ToQImage(*image, false))));
    }

    TCustomForm& form_;
    FormWidget& window_;
    std::unique_ptr<QMenuBar> menu_bar_;
};

}  // namespace

std::unique_ptr<TControlPeer> CreateFormPeer(TCustomForm& form) { return MakePeer<FormPeer>(form); }

}  // namespace vcl::qt
