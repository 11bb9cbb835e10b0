// Watches a program's window from outside, through the X server, as a user's display sees it.
//
//   x11_probe first-paint -- program [args...]
//     Starts the program and reports when its top-level window was mapped and first painted
//     (the first DAMAGE report on it). At that paint it asks the window to close, as a window
//     manager does for the close button (WM_DELETE_WINDOW), then waits for the program to end
//     and reports its CPU time and peak resident set, so that a run is the program's whole
//     life. One line: map_ms paint_ms user_ms system_ms peak_rss_kib status
//   x11_probe switch-latency CLICKS X1,Y1 X2,Y2 ... -- program [args...]
//     Starts the program, waits for its window to paint and settle, then clicks the given
//     points of the window in turn with XTest and reports, per click, the time from the click
//     to the last paint it caused (the last DAMAGE report before the window is quiet again).
//     One line per click, in milliseconds; the program is ended with SIGTERM afterwards.
//
// The program runs on the display in DISPLAY. Without a window manager its window is a child
// of the root window, so the root's substructure events name it.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double StartLimitMs = 300000;  // callgrind on a busy machine is slow
constexpr double QuietMs = 150;         // no paint for this long: the switch has settled
constexpr double SettleMs = 500;

double NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "x11_probe: %s\n", what);
    std::exit(2);
}

class Probe {
public:
    Probe() {
        display_ = XOpenDisplay(nullptr);
        if (!display_) Fail("cannot open the display in DISPLAY");
        int error_base = 0, major = 0, minor = 0, event_base = 0;
        if (!XDamageQueryExtension(display_, &damage_event_base_, &error_base)) Fail("the X server has no DAMAGE");
        if (!XTestQueryExtension(display_, &event_base, &error_base, &major, &minor)) Fail("the X server has no XTEST");
        // A window that goes away while we make its damage object is no error of ours.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        wm_protocols_ = XInternAtom(display_, "WM_PROTOCOLS", False);
        wm_delete_window_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
        XSync(display_, False);
    }
    ~Probe() { XCloseDisplay(display_); }

    pid_t Start(char** argv) {
        start_ms_ = NowMs();
        const pid_t child = fork();
        if (child < 0) Fail("fork failed");
        if (child == 0) {
            execvp(argv[0], argv);
            std::perror(argv[0]);
            _exit(127);
        }
        return child;
    }

    // Handles the events that arrive within `timeout_ms`; false when none came.
    bool Pump(double timeout_ms) {
        if (!XPending(display_)) {
            pollfd fd{ConnectionNumber(display_), POLLIN, 0};
            if (poll(&fd, 1, static_cast<int>(timeout_ms)) <= 0) return false;
        }
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
            Handle(event, NowMs());
        }
        return true;
    }

    void WaitForFirstPaint(pid_t child) {
        while (!first_paint_ms_) {
            if (NowMs() - start_ms_ > StartLimitMs) Fail("the program's window did not paint in time");
            Pump(50);
            int status = 0;
            if (!first_paint_ms_ && waitpid(child, &status, WNOHANG) == child) Fail("the program ended before it painted");
        }
    }

    double MapMs() const { return map_ms_.value_or(-1) - start_ms_; }
    double FirstPaintMs() const { return *first_paint_ms_ - start_ms_; }

    // Waits until no paint has come for `quiet_ms`; returns when the last one came.
    std::optional<double> LastPaintAfter(double since_ms, double quiet_ms) {
        const double limit = since_ms + 5000;
        last_paint_ms_.reset();
        double last_activity = since_ms;
        while (NowMs() < limit) {
            Pump(quiet_ms / 4);
            if (last_paint_ms_) last_activity = *last_paint_ms_;
            if (NowMs() - last_activity >= quiet_ms && (last_paint_ms_ || NowMs() - since_ms > 1000)) break;
        }
        return last_paint_ms_;
    }

    // What a window manager sends when the user closes the window.
    void RequestClose() {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window_;
        event.xclient.message_type = wm_protocols_;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(wm_delete_window_);
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display_, window_, False, NoEventMask, &event);
        XFlush(display_);
    }

    void Click(int x, int y) {
        int root_x = x, root_y = y;
        Window child = 0;
        XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), x, y, &root_x, &root_y, &child);
        XTestFakeMotionEvent(display_, DefaultScreen(display_), root_x, root_y, CurrentTime);
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        XFlush(display_);
    }

private:
    void Handle(const XEvent& event, double at) {
        if (event.type == CreateNotify && event.xcreatewindow.parent == DefaultRootWindow(display_)) {
            damage_[event.xcreatewindow.window] = XDamageCreate(display_, event.xcreatewindow.window, XDamageReportRawRectangles);
            XFlush(display_);
        } else if (event.type == MapNotify && !window_ && damage_.count(event.xmap.window) &&
                   !event.xmap.override_redirect) {
            window_ = event.xmap.window;
            map_ms_ = at;
        } else if (event.type == damage_event_base_ + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (damage.drawable != window_ || !window_) return;
            if (!first_paint_ms_) first_paint_ms_ = at;
            last_paint_ms_ = at;
        }
    }

    Display* display_ = nullptr;
    Atom wm_protocols_ = 0;
    Atom wm_delete_window_ = 0;
    int damage_event_base_ = 0;
    std::map<Window, Damage> damage_;
    Window window_ = 0;
    double start_ms_ = 0;
    std::optional<double> map_ms_;
    std::optional<double> first_paint_ms_;
    std::optional<double> last_paint_ms_;
};

int FirstPaint(char** argv) {
    Probe probe;
    const pid_t child = probe.Start(argv);
    probe.WaitForFirstPaint(child);
    probe.RequestClose();
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) Fail("lost the program");
    auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
    std::printf("%.2f %.2f %.2f %.2f %ld %d\n", probe.MapMs(), probe.FirstPaintMs(), ms(usage.ru_utime),
                ms(usage.ru_stime), usage.ru_maxrss, WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    return 0;
}

int SwitchLatency(int clicks, const std::vector<std::pair<int, int>>& points, char** argv) {
    Probe probe;
    const pid_t child = probe.Start(argv);
    probe.WaitForFirstPaint(child);
    probe.LastPaintAfter(NowMs(), SettleMs);
    for (int i = 0; i < clicks; ++i) {
        const auto [x, y] = points[static_cast<std::size_t>(i) % points.size()];
        const double clicked = NowMs();
        probe.Click(x, y);
        const std::optional<double> last = probe.LastPaintAfter(clicked, QuietMs);
        if (last)
            std::printf("%.3f\n", *last - clicked);
        else
            std::printf("nan\n");
        std::fflush(stdout);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int separator = 1;
    while (separator < argc && std::strcmp(argv[separator], "--") != 0) ++separator;
    if (argc < 3 || separator + 1 >= argc) Fail("usage: x11_probe first-paint | switch-latency CLICKS X,Y... -- program [args]");
    char** program = argv + separator + 1;
    const std::string mode = argv[1];
    if (mode == "first-paint") return FirstPaint(program);
    if (mode == "switch-latency" && separator > 3) {
        std::vector<std::pair<int, int>> points;
        for (int i = 3; i < separator; ++i) {
            int x = 0, y = 0;
            if (std::sscanf(argv[i], "%d,%d", &x, &y) != 2) Fail("a click point is X,Y");
            points.emplace_back(x, y);
        }
        return SwitchLatency(std::atoi(argv[2]), points, program);
    }
    Fail("unknown mode");
}
