#include "first_paint_closer.h"

#include <QEvent>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr std::chrono::seconds WatchdogTimeout{20};
constexpr int NeverPaintedStatus = 3;
}  // namespace

FirstPaintCloser::FirstPaintCloser(QCoreApplication& application) : QObject(&application) {
    application.installEventFilter(this);
    watchdog_.setSingleShot(true);
    connect(&watchdog_, &QTimer::timeout, [] {
        std::fputs("first paint closer: the main window did not paint in time\n", stderr);
        std::_Exit(NeverPaintedStatus);
    });
    watchdog_.start(WatchdogTimeout);
}

bool FirstPaintCloser::eventFilter(QObject* watched, QEvent* event) {
    if (closing_ || event->type() != QEvent::Paint) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    QWidget* window = widget ? widget->window() : nullptr;
    if (!window || window->objectName() != QLatin1String("MainForm")) return false;
    // Any widget of the window will do: Qt skips a window that its children cover entirely.
    // The whole window paints in one pass, before a posted call is delivered.
    closing_ = true;
    QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
    return false;
}
