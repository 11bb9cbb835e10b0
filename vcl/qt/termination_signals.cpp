// A self-pipe: the handler only writes the signal's number into a pipe, and the message loop
// reads it through a socket notifier and closes the main window there, as model code must run.
//
// The pipe is made once and kept open until the process ends. A handler that the system entered
// just before the handlers were put back may still be running on another thread when the
// object goes, and closing its descriptor would let it write into whatever file is opened next
// under the same number.
#include "termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cassert>
#include <cerrno>
#include <csignal>

#include "dispatch.h"

namespace vcl::qt {

namespace {

constexpr std::array handled_signals = {SIGTERM, SIGINT, SIGHUP};

std::array<struct sigaction, handled_signals.size()> previous_actions{};
// A signal ignored when the program started stays ignored (nohup, a shell's background job):
// the user asked for that, and closing the terminal must not close the window then.
std::array<bool, handled_signals.size()> handling{};
// The pipe's two ends, made by the first TerminationSignals and never closed.
int read_end = -1;
std::atomic<int> write_end = -1;
static_assert(std::atomic<int>::is_always_lock_free, "the handler may use only lock-free atomics");
// Whether a TerminationSignals exists.
bool installed = false;
// Set by the first signal; from then on the program is on its way out. Two signals that were
// pending together (a stopped program resumed) may run their handlers at once on two of the
// process's threads, so the first is told apart by one atomic exchange, not a test and a set.
std::atomic<int> closing = 0;

extern "C" void OnTerminationSignal(int number) {
    if (closing.exchange(1)) {
        // The first one did not end the program (yet): this one does, the way the signal
        // would have without us. It stays blocked until the handler returns.
        struct sigaction default_action {};
        default_action.sa_handler = SIG_DFL;
        sigaction(number, &default_action, nullptr);
        raise(number);
        return;
    }
    const int saved_errno = errno;
    const auto byte = static_cast<unsigned char>(number);
    // A full pipe already holds a wake-up; nothing is lost by dropping this one.
    [[maybe_unused]] const ssize_t written = write(write_end.load(), &byte, 1);
    errno = saved_errno;
}

// Empties the pipe of what a handler wrote before (a late one of a program that ended since).
void Drain(int descriptor) {
    std::array<unsigned char, 16> bytes;
    while (read(descriptor, bytes.data(), bytes.size()) > 0) {
    }
}

}  // namespace

TerminationSignals::TerminationSignals() {
    assert(!installed && "one TerminationSignals at a time");
    if (read_end == -1) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;  // then the signals keep their default
        read_end = ends[0];
        write_end.store(ends[1]);
    }
    installed = true;
    Drain(read_end);
    read_end_ = read_end;
    closing.store(0);
    notifier_ = std::make_unique<QSocketNotifier>(read_end_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { Received(); });

    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < handled_signals.size(); ++i) {
        handling[i] = sigaction(handled_signals[i], nullptr, &previous_actions[i]) == 0 &&
                      previous_actions[i].sa_handler != SIG_IGN;
        if (handling[i]) sigaction(handled_signals[i], &action, nullptr);
    }
}

TerminationSignals::~TerminationSignals() {
    if (read_end_ == -1) return;
    for (std::size_t i = 0; i < handled_signals.size(); ++i)
        if (handling[i]) sigaction(handled_signals[i], &previous_actions[i], nullptr);
    // The pipe stays open: a handler entered before the line above may not have written yet.
    notifier_.reset();
    installed = false;
}

void TerminationSignals::Received() {
    Drain(read_end_);
    Dispatch([] {
        if (!Application) return;
        // Before the main window exists (an error box during start-up), there is nothing to
        // close: the program simply ends.
        if (TCustomForm* form = Application->MainForm())
            form->Close();
        else
            Application->Terminate();
    });
}

}  // namespace vcl::qt
