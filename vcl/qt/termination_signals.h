// SIGTERM, SIGINT and SIGHUP (logout, Ctrl+C, a closed terminal) close the main window as its
// close button does, so that the program shuts down in order and exits with 0. A second one
// while the first is being handled ends the process at once, by the signal itself. A signal
// that was ignored when the program started (as under nohup) is left ignored.
#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <memory>

namespace vcl::qt {

class TerminationSignals final : public QObject {
public:
    // Installs the handlers for the signals not ignored at start; needs the Qt application
    // object. Only one may exist at a time.
    TerminationSignals();
    // Puts back the handlers that were there before; the pipe stays open for the process.
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    void Received();

    int read_end_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace vcl::qt
