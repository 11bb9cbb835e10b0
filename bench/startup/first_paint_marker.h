// Marks the end of a start-up measurement: once the window named "MainForm" (or another name
// given; with "", whichever window paints first) has painted for the first time (and flushed:
// the mark is posted), the counts so far are dumped under callgrind, as "first paint". The
// probe closes the window from outside at that paint (x11_probe), so that the run goes on
// through the whole shutdown. A run that never paints is
// ended by a watchdog, so that a broken build cannot hang the measurement. With
// BENCH_NO_MARKER set in the environment it does nothing at all, for measurements of a
// running window and of the whole run as the program itself would make it.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QTimer>

class FirstPaintMarker final : public QObject {
public:
    // Watches every event of the application; the application owns the marker.
    explicit FirstPaintMarker(QCoreApplication& application, QString window_name = QStringLiteral("MainForm"));

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString window_name_;
    QTimer watchdog_;
    bool painted_ = false;
};
