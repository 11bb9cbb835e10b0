#include "first_paint_marker.h"

#include <QEvent>
#include <QWidget>
#include <valgrind/callgrind.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {
constexpr std::chrono::seconds WatchdogTimeout{120};  // callgrind on a busy machine is slow
constexpr int NeverPaintedStatus = 3;
}  // namespace

FirstPaintMarker::FirstPaintMarker(QCoreApplication& application, QString window_name)
    : QObject(&application), window_name_(std::move(window_name)) {
    // Not even watching: a filter of every event would be work the program itself does not do.
    if (std::getenv("BENCH_NO_MARKER")) return;
    application.installEventFilter(this);
    watchdog_.setSingleShot(true);
    connect(&watchdog_, &QTimer::timeout, [] {
        std::fputs("first paint marker: the main window did not paint in time\n", stderr);
        std::_Exit(NeverPaintedStatus);
    });
    watchdog_.start(WatchdogTimeout);
}

bool FirstPaintMarker::eventFilter(QObject* watched, QEvent* event) {
    if (painted_ || event->type() != QEvent::Paint) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    QWidget* window = widget ? widget->window() : nullptr;
    if (!window || (!window_name_.isEmpty() && window->objectName() != window_name_)) return false;
    // Any widget of the window will do: Qt skips a window that its children cover entirely.
    // The whole window paints in one pass, before a posted call is delivered.
    painted_ = true;
    QMetaObject::invokeMethod(
        window,
        [] {
            // Under callgrind, the instructions up to here are the cost of the first paint.
            CALLGRIND_DUMP_STATS_AT("first paint");
        },
        Qt::QueuedConnection);
    return false;
}
