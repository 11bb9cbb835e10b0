#include "user_events.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <array>
#include <utility>

namespace fuzz {

namespace {

// The widgets of `window` that an action can reach: shown ones (the window first), and of
// those only the kind the action asks for.
template <typename Kind = QWidget>
QList<Kind*> ShownWidgets(QWidget& window) {
    QList<Kind*> shown;
    if (!window.isVisible()) return shown;
    if (auto* itself = qobject_cast<Kind*>(&window)) shown.append(itself);
    for (Kind* widget : window.findChildren<Kind*>())
        if (widget->isVisible()) shown.append(widget);
    return shown;
}

template <typename Kind>
Kind* Pick(const QList<Kind*>& widgets, std::uint8_t target) {
    return widgets.isEmpty() ? nullptr : widgets[target % widgets.size()];
}

// A point of `widget` on a 16 by 16 grid over it: the low half of `detail` across, the high
// half down; the last row and column are the far edges. QTest takes (0, 0) for "the centre",
// so the top-left corner is the pixel right of it.
QPoint PointIn(const QWidget& widget, std::uint8_t detail) {
    const int across = detail & 15, down = detail >> 4;
    const QPoint point((widget.width() - 1) * across / 15, (widget.height() - 1) * down / 15);
    return point.isNull() ? QPoint(1, 0) : point;
}

// Wheels' steps in eighths of a degree: a notch each way, several notches, and the fractions
// of a notch that high-resolution wheels and touchpads send.
constexpr std::array<int, 8> WheelSteps = {-120, 120, -360, 360, 40, -15, 1, -1200};

void Wheel(QWidget& window, const TUserEvent& event) {
    QWidget* widget = Pick(ShownWidgets(window), event.Target);
    if (!widget) return;
    const int step = WheelSteps[event.Detail % WheelSteps.size()];
    // Bit 3 turns the wheel sideways, as a tilt wheel or Shift does.
    const bool sideways = event.Detail & 8;
    const QPoint angle = sideways ? QPoint(step, 0) : QPoint(0, step);
    const QPoint at = PointIn(*widget, static_cast<std::uint8_t>(event.Detail ^ 0x5a));
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    // Spontaneous, as the window system's own: Qt then hands a wheel that a widget leaves
    // to its parent, up to the window.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(widget, &wheel);
}

void Mouse(QWidget& window, const TUserEvent& event) {
    QWidget* widget = Pick(ShownWidgets(window), event.Target);
    if (!widget) return;
    const QPoint at = PointIn(*widget, event.Detail);
    // A press whose widget goes (hidden or deleted by what the press did) is released over
    // the window, as the window system does: QTest keeps the buttons it pressed down until
    // they are released, for this input and every one after it.
    const QPointer alive(widget);
    const auto release = [&](QPoint where) {
        if (alive)
            QTest::mouseRelease(alive, Qt::LeftButton, Qt::NoModifier, where);
        else
            QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(1, 0));
    };
    switch (event.Action) {
    case TUserAction::Click:
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
        release(at);
        break;
    case TUserAction::DoubleClick:
        // As the window system sends it: a click, then the second press as a double click,
        // and its release.
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
        release(at);
        if (!alive) break;
        QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
        release(at);
        break;
    case TUserAction::Drag: {
        // From the point to its mirror image through the widget's centre: across the text of
        // a memo, along a scroll bar's thumb, off the edge of a panel.
        QPoint to(widget->width() - 1 - at.x(), widget->height() - 1 - at.y());
        if (to.isNull()) to = QPoint(1, 0);
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
        if (alive) QTest::mouseMove(alive, to);
        release(to);
        break;
    }
    default: break;
    }
}

// The keys that mean something to a window, a memo or a button, with their modifiers.
constexpr std::array<std::pair<Qt::Key, Qt::KeyboardModifiers::Int>, 24> Keys = {{
    {Qt::Key_Tab, Qt::NoModifier},         {Qt::Key_Backtab, Qt::ShiftModifier},
    {Qt::Key_Tab, Qt::ControlModifier},    {Qt::Key_Return, Qt::NoModifier},
    {Qt::Key_Enter, Qt::KeypadModifier},   {Qt::Key_Return, Qt::ControlModifier},
    {Qt::Key_Space, Qt::NoModifier},       {Qt::Key_Left, Qt::NoModifier},
    {Qt::Key_Right, Qt::NoModifier},       {Qt::Key_Up, Qt::NoModifier},
    {Qt::Key_Down, Qt::NoModifier},        {Qt::Key_PageDown, Qt::NoModifier},
    {Qt::Key_PageUp, Qt::NoModifier},      {Qt::Key_End, Qt::ControlModifier},
    {Qt::Key_Home, Qt::ShiftModifier},     {Qt::Key_A, Qt::NoModifier},
    {Qt::Key_A, Qt::ControlModifier},      {Qt::Key_C, Qt::ControlModifier},
    {Qt::Key_V, Qt::ControlModifier},      {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_Backspace, Qt::NoModifier},   {Qt::Key_Delete, Qt::NoModifier},
    {Qt::Key_Escape, Qt::NoModifier},      {Qt::Key_Down, Qt::KeypadModifier},
}};

void Key(QWidget& window, const TUserEvent& event) {
    // A key goes to the widget with the focus; before anything has it, to the window's.
    QWidget* widget = QApplication::focusWidget();
    if (!widget || widget->window() != &window) widget = Pick(ShownWidgets(window), event.Target);
    if (!widget) return;
    const auto& [key, modifiers] = Keys[event.Detail % Keys.size()];
    QTest::keyClick(widget, key, Qt::KeyboardModifiers(modifiers));
}

void ScrollBarStep(QWidget& window, const TUserEvent& event) {
    QScrollBar* bar = Pick(ShownWidgets<QScrollBar>(window), event.Target);
    if (!bar) return;
    // Along the bar: its first and last pixels are the arrows, the quarters are the trough
    // on either side of a thumb that is not too long.
    const int length = bar->orientation() == Qt::Vertical ? bar->height() : bar->width();
    const int along[] = {1, length - 2, length / 4, length * 3 / 4};
    const int place = along[event.Detail % 4];
    const int across = (bar->orientation() == Qt::Vertical ? bar->width() : bar->height()) / 2;
    const QPoint at = bar->orientation() == Qt::Vertical ? QPoint(across, place) : QPoint(place, across);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, at);
}

void WindowChange(QWidget& window, const TUserEvent& event) {
    if (!window.isVisible()) return;
    switch (event.Detail % 4) {
    case 0: {
        // As a window manager resizes it: the window's own resize, then its events.
        const int width = 1 + (event.Target & 15) * 60, height = 1 + (event.Target >> 4) * 50;
        window.resize(width, height);
        break;
    }
    case 1: window.setWindowState(Qt::WindowMaximized); break;
    case 2: window.setWindowState(Qt::WindowMinimized); break;
    case 3: window.setWindowState(Qt::WindowNoState); break;
    }
    QApplication::processEvents();
}

void Close(QWidget& window) {
    if (window.isVisible()) window.close();
}

// What another program hands over: nothing, a word, lines with each kind of line end, a long
// line, text with a NUL and controls in it, text beyond the BMP.
const std::array<QString, 6> HandedTexts = {
    QString(), QStringLiteral("pasted"), QStringLiteral("one\ntwo\r\nthree\rfour\n"),
    QString(300, QLatin1Char('w')), QString::fromUtf16(u"a\u0000b\tc\u001bd\u2028e"),
    QString::fromUtf16(u"\u00e4\u0627\U0001F600"),
};

// The widget with the focus in `window`, else one of its shown widgets.
QWidget* KeyTarget(QWidget& window, std::uint8_t target) {
    QWidget* widget = QApplication::focusWidget();
    if (!widget || widget->window() != &window) widget = Pick(ShownWidgets(window), target);
    return widget;
}

// A menu opens in a loop of its own, until an item is chosen or it is dismissed: once open,
// `item` Down keys and Return choose (none, Escape), and whatever is still open then is
// closed, so that the loop ends. The chooser goes with the scope when no menu opened.
class TMenuChooser {
public:
    explicit TMenuChooser(std::uint8_t item) {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [item] {
            QWidget* menu = QApplication::activePopupWidget();
            if (!menu) return;
            const QPointer alive(menu);
            if (item == 0) {
                QTest::keyClick(menu, Qt::Key_Escape);
            } else {
                for (int step = 0; step < item && alive; ++step) QTest::keyClick(menu, Qt::Key_Down);
                if (alive) QTest::keyClick(menu, Qt::Key_Return);
            }
            for (int left = 0; left < 8; ++left) {
                QWidget* open = QApplication::activePopupWidget();
                if (!open) break;
                open->close();
            }
        });
        timer_.start(0);
    }

private:
    QTimer timer_;
};

void ContextMenu(QWidget& window, const TUserEvent& event) {
    const TMenuChooser chooser(static_cast<std::uint8_t>((event.Detail >> 2) % 8));
    switch (event.Detail % 3) {
    case 0: {
        // A right click, then the menu request the window system sends with it.
        QWidget* widget = Pick(ShownWidgets(window), event.Target);
        if (!widget) return;
        const QPoint at = PointIn(*widget, static_cast<std::uint8_t>(event.Target ^ event.Detail));
        const QPointer alive(widget);
        QTest::mousePress(widget, Qt::RightButton, Qt::NoModifier, at);
        if (alive) QTest::mouseRelease(alive, Qt::RightButton, Qt::NoModifier, at);
        else QTest::mouseRelease(&window, Qt::RightButton, Qt::NoModifier, QPoint(1, 0));
        if (!alive) return;
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, alive->mapToGlobal(at));
        QSpontaneKeyEvent::setSpontaneous(&menu);
        QApplication::instance()->notify(alive, &menu);
        break;
    }
    case 1: {
        // The Menu key: the key itself, then the menu request the window system makes of it
        // (at the widget's middle, as keyboard requests come).
        QWidget* widget = KeyTarget(window, event.Target);
        if (!widget) return;
        const QPointer alive(widget);
        QTest::keyClick(widget, Qt::Key_Menu);
        if (!alive) return;
        const QPoint middle = alive->rect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, middle, alive->mapToGlobal(middle));
        QSpontaneKeyEvent::setSpontaneous(&menu);
        QApplication::instance()->notify(alive, &menu);
        break;
    }
    case 2:
        if (QWidget* widget = KeyTarget(window, event.Target)) QTest::keyClick(widget, Qt::Key_F10, Qt::ShiftModifier);
        break;
    }
}

void Paste(QWidget& window, const TUserEvent& event) {
    QWidget* widget = KeyTarget(window, event.Target);
    if (!widget) return;
    const QPointer alive(widget);
    // Bit 0: copied here first (what is selected, with Ctrl+C), else handed over by another
    // program; bit 1: Shift+Insert rather than Ctrl+V; the rest pick the text.
    if (event.Detail & 1)
        QTest::keyClick(widget, Qt::Key_C, Qt::ControlModifier);
    else
        QGuiApplication::clipboard()->setText(HandedTexts[(event.Detail >> 2) % HandedTexts.size()]);
    if (!alive) return;
    if (event.Detail & 2)
        QTest::keyClick(alive, Qt::Key_Insert, Qt::ShiftModifier);
    else
        QTest::keyClick(alive, Qt::Key_V, Qt::ControlModifier);
}

// As the window system delivers a drag from another program: to the widget under the point,
// or the nearest of its parents that takes drops, it enters, moves and is dropped there; a
// widget that refuses the entry or the move sees no more of it.
void Drop(QWidget& window, const TUserEvent& event) {
    QWidget* under = Pick(ShownWidgets(window), event.Target);
    if (!under) return;
    QPoint at = PointIn(*under, event.Detail);
    QWidget* widget = under;
    while (widget && !widget->acceptDrops() && !widget->isWindow()) {
        at = widget->mapToParent(at);
        widget = widget->parentWidget();
    }
    if (!widget || !widget->acceptDrops()) return;
    QMimeData data;
    data.setText(HandedTexts[(event.Detail >> 4) % HandedTexts.size()]);
    const QPointer alive(widget);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&enter);
    QApplication::instance()->notify(widget, &enter);
    if (!alive || !enter.isAccepted()) return;
    QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&move);
    QApplication::instance()->notify(widget, &move);
    if (!alive || !move.isAccepted()) return;
    QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&drop);
    QApplication::instance()->notify(widget, &drop);
}

}  // namespace

void SendUserEvent(QWidget& window, const TUserEvent& event) {
    switch (event.Action) {
    case TUserAction::WheelNotch: Wheel(window, event); break;
    case TUserAction::Click:
    case TUserAction::DoubleClick:
    case TUserAction::Drag: Mouse(window, event); break;
    case TUserAction::Key: Key(window, event); break;
    case TUserAction::ScrollBarStep: ScrollBarStep(window, event); break;
    case TUserAction::WindowChange: WindowChange(window, event); break;
    case TUserAction::Close: Close(window); break;
    case TUserAction::ContextMenu: ContextMenu(window, event); break;
    case TUserAction::Paste: Paste(window, event); break;
    case TUserAction::Drop: Drop(window, event); break;
    }
}

}  // namespace fuzz
