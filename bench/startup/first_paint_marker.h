// Ends a start-up measurement the way a user would: once the window named "MainForm" has
// painted for the first time (and flushed: the close is posted), it is asked to close, so the
// run includes the whole shutdown. Under callgrind the counts so far are dumped first, as
// "first paint". A run that never paints is ended by a watchdog, so that a broken build cannot
// hang the measurement. With BENCH_STAY_OPEN set in the environment it does nothing at all,
// for measurements of a running window.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

class FirstPaintCloser final : public QObject {
public:
    // Watches every event of the application; the application owns the closer.
    explicit FirstPaintCloser(QCoreApplication& application);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTimer watchdog_;
    bool stay_open_;
    bool closing_ = false;
};
