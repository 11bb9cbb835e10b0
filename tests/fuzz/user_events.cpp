#include "user_events.h"

#include <QApplication>
#include <QScrollBar>
#include <QPointer>
#include <QTest>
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
    }
}

}  // namespace fuzz
