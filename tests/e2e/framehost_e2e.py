#!/usr/bin/env python3
"""framehost end to end: the real program on a private Xvfb, driven by real X11 input
(xdotool), checked by what a person sees: window size, which frame's memo shows (pixels),
the memo's text (copied to the X clipboard), where typed keys land, and a clean exit on close.

Usage: framehost_e2e.py --program PATH --scenario NAME   (NAME from SCENARIOS below)
"""

import argparse
import os
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from run_limits import limit_run
from virtual_display import VirtualDisplay, start_child, stop_child
from window_manager import WindowManager
from x11_client import XClient, time_left, wait_for
from x11_events import X11Events

TITLE = "MainForm"
CLIENT_SIZE = (490, 379)

# Design positions in logical pixels, relative to the main window's client area.
SELECTOR_CENTRES = {"Button1": (61, 20), "Button2": (141, 20), "Button3": (222, 20)}
FRAME_OF_SELECTOR = {"Button1": "Frame1", "Button2": "Frame2", "Button3": "Frame3"}

# Focusing a memo (by click or Tab) scrolls its frame so that the memo is in view; the memos
# then sit at window y 185..378, unscrolled at 226 (Frame2), 274 (Frame3), 290 (Frame1) on.
# Along y = 350 every memo shows in both states, so these points hold at any scroll position.
MEMO_POINTS = {"Frame1": (100, 350), "Frame2": (300, 350), "Frame3": (100, 350)}

# Where the memos overlap differently: the set of white points tells which frame shows.
WHITE_WHEN_SHOWN = {
    (15, 350): {"Frame3"},             # Frame3's memo reaches left past the frame's edge
    (100, 350): {"Frame1", "Frame3"},
    (200, 350): {"Frame1", "Frame2"},
    (300, 350): {"Frame2"},
}

HERE = Path(__file__).parent


def sanitizer_overrides():
    overrides = {}
    if "ASAN_OPTIONS" in os.environ:
        # Keep the preset's options; add suppressions for what Qt's X11 stack brings along
        # (see the two files for why each is there).
        for variable, file in (("ASAN_OPTIONS", "asan.supp"), ("LSAN_OPTIONS", "lsan.supp")):
            options = os.environ.get(variable, "")
            overrides[variable] = f"{options}:suppressions={HERE / file}".lstrip(":")
    return overrides


def program_environment(display, scale):
    overrides = {"QT_SCALE_FACTOR": str(scale)} if scale != 1 else {}
    return display.environment(**overrides, **sanitizer_overrides())


class Program:
    """One run of framehost on the display, from its first frame to its exit."""

    def __init__(self, path, display, scale=1, ignored_signals=(), window_manager=None):
        self.scale = scale
        self.window_manager = window_manager
        environment = program_environment(display, scale)
        self.output = tempfile.TemporaryFile()
        self.process = start_child([path], env=environment, ignored_signals=ignored_signals,
                                   stdout=self.output, stderr=self.output)
        self.x = XClient(environment)
        self.window = None

    def wait_until_ready(self):
        self.window = self.x.find_window(TITLE, check=self.check_running)
        if self.window_manager:
            # The focus is the window manager's to give; taken behind its back, its idea of
            # the active window (which its key bindings act on) and the server's would differ.
            self.window_manager.wait_until_managed(self.window)
            self.x.activate(self.window)
        else:
            self.x.focus(self.window)
        self.wait_until_shown("Frame1")

    def check_running(self):
        if self.process.poll() is not None:
            raise AssertionError(f"framehost ended with status {self.process.returncode} before its window showed")

    def at(self, point):
        return tuple(self.scale * value for value in point)

    def shown_frames(self):
        shot = self.x.screenshot(self.window)
        white = {point for point in WHITE_WHEN_SHOWN if shot.is_white(*self.at(point), radius=2 * self.scale)}
        return {frame for frame in ("Frame1", "Frame2", "Frame3")
                if all((frame in owners) == (point in white) for point, owners in WHITE_WHEN_SHOWN.items())}

    def wait_until_shown(self, frame):
        seen = []

        def probe():
            seen[:] = [self.shown_frames()]
            return seen[0] == {frame}
        wait_for(f"{frame} to be the frame that shows", probe,
                 seen=lambda: f"memo pixels that match {sorted(seen[0]) or 'no frame'}")

    def click(self, point):
        self.x.click(self.window, *self.at(point))

    def click_selector(self, button):
        self.click(SELECTOR_CENTRES[button])

    def memo_text(self, frame):
        """The text of frame's memo, as a person would copy it: click it, select all, copy."""
        self.click(MEMO_POINTS[frame])
        return self.focused_text()

    def focused_text(self):
        return self.x.copy_with("ctrl+a", "ctrl+c")

    def close(self):
        """Closes the window as a window manager would, and returns the exit status."""
        self.x.close_window(self.window)
        return self.exit_status("its window was asked to close")

    def exit_status(self, after):
        started = time.monotonic()
        try:
            return self.process.wait(time_left())
        except subprocess.TimeoutExpired:
            raise AssertionError(f"framehost still runs {time.monotonic() - started:.0f} s after {after}; "
                                 f"saw {self.window_state()}") from None

    def window_state(self):
        """What the display says about the program's window, for a failure's message."""
        if self.window is None:
            return "no window found yet"
        visible = self.window in self.x.windows_titled(TITLE)
        return (f"its window {'visible' if visible else 'not visible'}, the active window "
                f"{self.x.active_window()}, the focus on {self.x.focused_window()} (the window is {self.window})")

    def signal_dispositions(self):
        """The signals the running program ignores and those it catches, from the kernel."""
        masks = {}
        for line in Path(f"/proc/{self.process.pid}/status").read_text().splitlines():
            key, _, value = line.partition(":")
            if key in ("SigIgn", "SigCgt"):
                masks[key] = {number for number in signal.Signals if int(value, 16) >> (number - 1) & 1}
        return masks["SigIgn"], masks["SigCgt"]

    def log(self):
        self.output.seek(0)
        return self.output.read().decode(errors="replace")


def expect(what, actual, expected):
    if actual != expected:
        raise AssertionError(f"{what}: expected {expected!r}, got {actual!r}")


# ---- scenarios: each takes the program's path and the display, and raises on a fault

def run_program(path, display, body, scale=1, close=Program.close, ignored_signals=(), window_manager=None):
    """Runs body(program) and then closes the window, which must end the program with 0."""
    program = Program(path, display, scale, ignored_signals, window_manager)
    try:
        program.wait_until_ready()
        body(program)
        expect("exit status after closing the window", close(program), 0)
    except BaseException:
        sys.stderr.write("---- framehost output\n" + program.log())
        raise
    finally:
        stop_child(program.process)


def check_selectors(program):
    expect("client size in device pixels", program.x.window_size(program.window),
           tuple(program.scale * value for value in CLIENT_SIZE))
    expect("memo text at start", program.memo_text("Frame1"), "Frame1")
    for button in ("Button2", "Button3", "Button1", "Button3", "Button2"):
        frame = FRAME_OF_SELECTOR[button]
        program.click_selector(button)
        program.wait_until_shown(frame)
        expect(f"{frame}'s memo after clicking {button}", program.memo_text(frame), frame)


def selectors(path, display):
    run_program(path, display, check_selectors)


def hidpi(path, display):
    # Qt scales the logical design geometry: the X window is twice as large and still works.
    run_program(path, display, check_selectors, scale=2)


def typed_text(path, display):
    def body(program):
        program.click(MEMO_POINTS["Frame1"])
        program.x.key("ctrl+End")
        program.x.type(" kept")
        for button in ("Button3", "Button2", "Button1"):
            program.click_selector(button)
            program.wait_until_shown(FRAME_OF_SELECTOR[button])
        expect("Frame1's memo after showing Frame3, Frame2 and Frame1 again", program.memo_text("Frame1"), "Frame1 kept")
    run_program(path, display, body)


# Key presses from the start (focus opens on MainForm's Button1), then ctrl+End and "typed":
# the frame that shows and the text of its memo afterwards. Letters on a button do nothing.
TAB_CYCLE = [
    ([], "Frame1", "Frame1"),
    (["Tab", "space"], "Frame2", "Frame2"),
    (["Tab", "Tab", "space"], "Frame3", "Frame3"),
    (["Tab"] * 3, "Frame1", "Frame1"),                 # on Frame1 itself
    (["Tab"] * 4, "Frame1", "Frame1"),                 # on Frame1's Button1
    (["Tab"] * 5, "Frame1", "Frame1typed"),            # on Frame1's Memo1
    (["Tab"] * 6 + ["space"], "Frame1", "Frame1"),     # wrapped to Button1
    (["Tab"] * 7 + ["space"], "Frame2", "Frame2"),     # then Button2
    (["shift+Tab"], "Frame1", "Frame1typed"),          # backwards from Button1: the memo
    (["shift+Tab"] * 4 + ["space"], "Frame3", "Frame3"),
]


def tab_cycle(path, display):
    failures = []
    for keys, frame, text in TAB_CYCLE:
        def body(program):
            if keys:
                program.x.key(*keys)
            program.x.key("ctrl+End")
            program.x.type("typed")
            expect(f"{frame}'s memo after {' '.join(keys) or 'no keys'}, then typing", program.memo_text(frame), text)
        try:
            run_program(path, display, body)
        except AssertionError as error:
            failures.append(f"[{' '.join(keys)}] {error}")
    if failures:
        raise AssertionError("\n".join(failures))


def tab_into_memo_scrolls_it_into_view(path, display):
    # Frame1's memo reaches below Panel3; tabbing into it scrolls Frame1 to the end, so the
    # memo's upper part (window y 185 on) comes into view.
    upper_part = (100, 200)

    def body(program):
        expect("memo's upper part white before tabbing", program.x.screenshot(program.window).is_white(*upper_part), False)
        program.x.key(*["Tab"] * 5)
        wait_for("Frame1's memo to scroll into view", lambda: program.x.screenshot(program.window).is_white(*upper_part))
    run_program(path, display, body)


def keys_go_to_the_shown_frame(path, display):
    def body(program):
        program.x.key("Tab", "space")
        program.wait_until_shown("Frame2")
        program.x.key(*["Tab"] * 4, "ctrl+End")  # Button3, Frame2, its Button1, its Memo1
        program.x.type("typed")
        expect("Frame2's memo, typed into by keys alone", program.focused_text(), "Frame2typed")
        for button, text in (("Button1", "Frame1"), ("Button3", "Frame3"), ("Button2", "Frame2typed")):
            frame = FRAME_OF_SELECTOR[button]
            program.click_selector(button)
            program.wait_until_shown(frame)
            expect(f"{frame}'s memo", program.memo_text(frame), text)
    run_program(path, display, body)


# ---- under a window manager: the window is the user's to move, resize, maximise and close

def holds(program, what, probe):
    """Fails unless probe is still true once the program has laid out what it was given and
    the window manager has handled all it had by then: a window that jumps back asks the
    window manager to move it when it takes the new geometry."""
    program.window_manager.caught_up(program.window)
    if not probe():
        raise AssertionError(f"{what} did not hold")


def under_window_manager(path, display, body, **options):
    with WindowManager(display) as manager:
        try:
            run_program(path, display, body, window_manager=manager, **options)
        except BaseException:
            sys.stderr.write("---- openbox output\n" + manager.log())
            raise


# Window y of Frame1's memo when the frame does not scroll: 290 to 483. Seen whole, the client
# panel has grown past the frame's content and the frame has stopped scrolling.
MEMO_LOWER_PART, BELOW_MEMO = (100, 470), (100, 495)


def memo_seen_whole(program):
    shot = program.x.screenshot(program.window)
    return shot.height > BELOW_MEMO[1] and shot.is_white(*MEMO_LOWER_PART) and not shot.is_white(*BELOW_MEMO)


def scroll_bar_shows(program):
    """Whether the frame's vertical scroll bar shows along the window's right edge: there the
    pixels differ from the frame's plain face further left."""
    shot = program.x.screenshot(program.window)
    return shot.rgb(shot.width - 8, 300) != shot.rgb(shot.width - 60, 300)


def wm_move_then_resize(path, display):
    def body(program):
        x, window = program.x, program.window
        expect("window's place at start (the designed Left, Top)", x.frame_origin(window), (0, 0))
        x.move(window, 302, 240)
        wait_for("the window to move to 302,240", lambda: x.frame_origin(window) == (302, 240))
        for size in ((600, 500), (650, 520)):
            x.resize(window, *size)
            wait_for(f"the client area to be {size}", lambda: x.placement(window)[2:] == size)
            # The program has taken the new size when it has realigned its content to it.
            wait_for("the content to be laid out for the new size", lambda: memo_seen_whole(program))
            holds(program, f"the window's place at 302,240 after the resize to {size}",
                  lambda: x.frame_origin(window) == (302, 240))
    under_window_manager(path, display, body)


def wm_maximise_and_restore(path, display):
    def body(program):
        x, window = program.x, program.window
        x.move(window, 302, 240)
        wait_for("the window to move to 302,240", lambda: x.frame_origin(window) == (302, 240))
        expect("Frame1's scroll bar at the designed size", scroll_bar_shows(program), True)
        left, right, top, _ = x.frame_extents(window)
        title_bar = (302 + (left + 490 + right) // 2, 240 + top // 2)

        x.double_click_at(*title_bar)
        # Maximised, openbox drops the side borders.
        wait_for("the window to fill the screen's width", lambda: x.placement(window)[2] >= 1280 - left - right)
        wait_for("Frame1's memo to show whole in the larger client panel", lambda: memo_seen_whole(program))
        expect("Frame1's scroll bar when maximised", scroll_bar_shows(program), False)

        x.double_click_at(640, x.frame_extents(window)[2] // 2)
        wait_for("the window to be restored to 490x379", lambda: x.placement(window)[2:] == CLIENT_SIZE)
        wait_for("Frame1's scroll bar to be back", lambda: scroll_bar_shows(program))
        holds(program, "the restored window's place at 302,240", lambda: x.frame_origin(window) == (302, 240))
        program.wait_until_shown("Frame1")
    under_window_manager(path, display, body)


def wm_close(path, display):
    def close_with_alt_f4(program):
        # openbox's own key binding closes the window it has made active: the binding is
        # held, the window is the active one, and openbox has no event left that could change
        # that (the key is handled after all of them).
        manager = program.window_manager
        expect("openbox holding Alt+F4 on the root", manager.holds_close_binding(), True)
        program.x.activate(program.window)
        manager.caught_up(program.window)
        expect("the active window just before Alt+F4", program.x.active_window(), program.window)
        program.x.key("alt+F4")
        return program.exit_status("Alt+F4")
    under_window_manager(path, display, lambda program: None, close=close_with_alt_f4)


# ---- a close request at the first moments it can come: none may be lost

# Runs for each moment: a lost close is a race, so each moment is tried more than once.
CLOSE_RUNS = 5


def close_at(path, display, moment, window_manager=None):
    """Starts the program, sends WM_DELETE_WINDOW to its window the moment the X server
    reports it `moment` ("mapped", "painted" for its first paint), and returns the exit status."""
    with X11Events(display.name) as events:  # watching before the program makes its window
        program = Program(path, display, window_manager=window_manager)
        try:
            among = events.mapped if moment == "mapped" else events.painted
            found = events.wait(f"the main window to be {moment}",
                                lambda: program.check_running() or events.windows_named(TITLE, among),
                                seen=lambda: f"{len(events.mapped)} windows mapped, {len(events.painted)} painted")
            program.window = found[0]
            events.send_delete_window(program.window)
            return program.exit_status(f"WM_DELETE_WINDOW sent when its window was {moment}")
        except BaseException:
            sys.stderr.write("---- framehost output\n" + program.log())
            raise
        finally:
            stop_child(program.process)


def alt_f4_at_activation(path, display, window_manager):
    """Starts the program and presses Alt+F4 the moment openbox has made its window active
    (from then on the binding acts on it), and returns the exit status."""
    events = window_manager.events
    # A new window may get the id of the last one, which openbox leaves as the active window
    # when it goes: only a change made after this program started counts.
    changes = (events.root, events.atom("_NET_ACTIVE_WINDOW"))
    events.read_all()
    changes_before = events.property_changes.get(changes, 0)
    program = Program(path, display, window_manager=window_manager)
    try:
        program.window = program.x.find_window(TITLE, check=program.check_running)
        events.wait("openbox to make the main window active",
                    lambda: events.property_changes.get(changes, 0) > changes_before
                    and events.active_window() == program.window,
                    seen=lambda: f"the active window {events.active_window()}")
        program.x.key("alt+F4")
        return program.exit_status("Alt+F4 pressed when its window became active")
    except BaseException:
        sys.stderr.write("---- framehost output\n" + program.log())
        raise
    finally:
        stop_child(program.process)


def check_every_close(attempts):
    """attempts: (what, run) pairs, each run returning an exit status; all must be 0."""
    failures = []
    for what, attempt in attempts:
        try:
            status = attempt()
            if status != 0:
                failures.append(f"{what}: exit status {status}")
        except AssertionError as error:
            failures.append(f"{what}: {error}")
    if failures:
        raise AssertionError("\n".join(failures))


def close_when(moment):
    """The scenario: WM_DELETE_WINDOW sent the moment the window is mapped (before the message
    loop has run once) or has first painted (when the loop has just begun), CLOSE_RUNS times."""
    def scenario(path, display):
        check_every_close([(f"run {run + 1}, closed when {moment}", lambda: close_at(path, display, moment))
                           for run in range(CLOSE_RUNS)])
    return scenario


def close_while_switching(path, display):
    # Between a click on a selector and the repaint of the frame it shows.
    def switch_and_close(program):
        program.click_selector("Button2")
        return Program.close(program)
    check_every_close([(f"run {run + 1}, closed while switching to Frame2",
                        lambda: run_program(path, display, lambda program: None, close=switch_and_close) or 0)
                       for run in range(CLOSE_RUNS)])


def wm_close_when(moment):
    """Under openbox, which is still placing and focusing the window then: WM_DELETE_WINDOW at
    map or at the first paint ("mapped", "painted"), or Alt+F4 the moment openbox has made the
    window active ("active"), CLOSE_RUNS times."""
    def scenario(path, display):
        with WindowManager(display) as manager:
            def attempt():
                if moment == "active":
                    return alt_f4_at_activation(path, display, manager)
                return close_at(path, display, moment, manager)
            what = "Alt+F4 pressed" if moment == "active" else "closed"
            try:
                check_every_close([(f"run {run + 1}, {what} when {moment}", attempt) for run in range(CLOSE_RUNS)])
            except BaseException:
                sys.stderr.write("---- openbox output\n" + manager.log())
                raise
    return scenario


# ---- ending on a signal

def signals(path, display):
    failures = []
    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        def close_with_signal(program):
            program.process.send_signal(number)
            return program.exit_status(number.name)
        try:
            run_program(path, display, lambda program: None, close=close_with_signal)
        except AssertionError as error:
            failures.append(f"{number.name}: {error}")
    if failures:
        raise AssertionError("\n".join(failures))


def second_signal_ends_at_once(path, display):
    # Stopped, the program holds both signals; resumed, it takes the first and starts to
    # close, and the second, arriving while it closes, ends it by that signal.
    def close_with_two_signals(program):
        program.process.send_signal(signal.SIGSTOP)
        program.process.send_signal(signal.SIGINT)
        program.process.send_signal(signal.SIGTERM)
        program.process.send_signal(signal.SIGCONT)
        status = program.exit_status("SIGINT and SIGTERM")
        expect("killed by the second signal", status in (-signal.SIGINT, -signal.SIGTERM), True)
        return 0
    run_program(path, display, lambda program: None, close=close_with_two_signals)


def signals_left_ignored(path, display):
    # Started as nohup starts it: SIGHUP stays ignored, so closing the terminal leaves the
    # window open, and SIGTERM still closes it.
    def hang_up_then_terminate(program):
        ignored, caught = program.signal_dispositions()
        expect("SIGHUP ignored by the running program", signal.SIGHUP in ignored, True)
        expect("SIGTERM and SIGINT caught", {signal.SIGTERM, signal.SIGINT} <= caught, True)
        # The system drops a signal that is ignored when it is sent; after it, the program
        # still answers a click.
        program.process.send_signal(signal.SIGHUP)
        program.click_selector("Button2")
        program.wait_until_shown("Frame2")
        expect("running after SIGHUP", program.process.poll(), None)
        program.process.send_signal(signal.SIGTERM)
        return program.exit_status("SIGTERM")
    run_program(path, display, lambda program: None, close=hang_up_then_terminate,
                ignored_signals=(signal.SIGHUP,))


SCENARIOS = {
    "selectors": selectors,
    "typed_text": typed_text,
    "tab_cycle": tab_cycle,
    "tab_into_memo_scrolls_it_into_view": tab_into_memo_scrolls_it_into_view,
    "keys_go_to_the_shown_frame": keys_go_to_the_shown_frame,
    "hidpi": hidpi,
    "wm_move_then_resize": wm_move_then_resize,
    "wm_maximise_and_restore": wm_maximise_and_restore,
    "wm_close": wm_close,
    "signals": signals,
    "second_signal_ends_at_once": second_signal_ends_at_once,
    "signals_left_ignored": signals_left_ignored,
    "close_when_mapped": close_when("mapped"),
    "close_when_painted": close_when("painted"),
    "close_while_switching": close_while_switching,
    "wm_close_when_mapped": wm_close_when("mapped"),
    "wm_close_when_painted": wm_close_when("painted"),
    "wm_alt_f4_when_active": wm_close_when("active"),
}


def main(scenarios=SCENARIOS, description=__doc__):
    """Runs the scenario that the command line names, from scenarios, on a display of its own."""
    parser = argparse.ArgumentParser(description=description.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--scenario", required=True, choices=sorted(scenarios))
    parser.add_argument("--timeout", type=int, default=100, help="seconds before the run gives up")
    arguments = parser.parse_args()

    limit_run(arguments.timeout, "the scenario")

    with VirtualDisplay() as display:
        scenarios[arguments.scenario](arguments.program, display)
    print(f"e2e {arguments.scenario}: passed")


if __name__ == "__main__":
    main()
