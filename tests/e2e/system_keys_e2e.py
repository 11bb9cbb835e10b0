#!/usr/bin/env python3
"""framehost's window and the desktop's system keys, with real X input: Alt+F4 closes the
main window where no window manager has taken the key (a bare X server, a kiosk), and where
one has bound it, its binding alone acts; on the memo's open context menu it closes the menu.

Usage: system_keys_e2e.py --program PATH --scenario NAME   (NAME from SCENARIOS below)
"""

import ctypes
import re
import sys
from pathlib import Path

from framehost_e2e import MEMO_POINTS, TITLE, expect, main, run_program
from window_manager import CLOSE_KEY, CLOSE_MODIFIERS, WindowManager
from x11_client import wait_for
from x11_events import X11Events

# Where the keyboard is when Alt+F4 is pressed: the window opens with the focus on Button1;
# a click puts it into Frame1's memo, which takes most keys for itself.
FOCUS_PLACES = {"the first selector": None, "Frame1's memo": MEMO_POINTS["Frame1"]}


def alt_f4_without_window_manager(path, display):
    failures = []
    for place, point in FOCUS_PLACES.items():
        def close_with_alt_f4(program):
            with X11Events(display.name) as events:
                expect("Alt+F4 grabbed by another client on a bare X server",
                       events.key_grabbed_elsewhere(CLOSE_KEY, CLOSE_MODIFIERS), False)
            if point:
                program.click(point)
            program.x.key("alt+F4")
            return program.exit_status(f"Alt+F4 with the focus on {place}")
        try:
            run_program(path, display, lambda program: None, close=close_with_alt_f4)
        except AssertionError as error:
            failures.append(f"{place}: {error}")
    if failures:
        raise AssertionError("\n".join(failures))


# Debian's openbox configuration, with Alt+F4 bound to iconify the window instead of closing it.
DEFAULT_RC = Path("/etc/xdg/openbox/rc.xml")
ALT_F4_CLOSES = re.compile(r'(<keybind key="A-F4">\s*<action name=")Close("/>)')


def alt_f4_bound_by_window_manager_is_its_alone(path, display):
    default = DEFAULT_RC.read_text()
    expect("Debian's openbox binds Alt+F4 to Close", len(ALT_F4_CLOSES.findall(default)), 1)
    iconify = ALT_F4_CLOSES.sub(r"\1Iconify\2", default)

    def body(program):
        x, window, manager = program.x, program.window, program.window_manager
        expect("openbox holding Alt+F4 on the root", manager.holds_close_binding(), True)
        manager.caught_up(window)
        expect("the active window just before Alt+F4", x.active_window(), window)
        x.key("alt+F4")
        normal, iconic = 1, 3

        def wm_state():
            return x.window_cardinals(window, "WM_STATE")[:1]
        wait_for("openbox to iconify the window (its WM_STATE)", lambda: wm_state() == [iconic],
                 seen=lambda: f"WM_STATE {wm_state()}")
        # Brought back, the program paints its window again and answers a click, both of which
        # it can only read after the key: had the key reached it too, it would have closed.
        x.activate(window)
        wait_for("openbox to map the window again (its WM_STATE)", lambda: wm_state() == [normal],
                 seen=lambda: f"WM_STATE {wm_state()}")
        wait_for("the window to be viewable again", lambda: window in x.windows_titled(TITLE),
                 seen=lambda: f"the visible windows titled {TITLE}: {x.windows_titled(TITLE)}")
        program.wait_until_shown("Frame1")
        program.click_selector("Button2")
        program.wait_until_shown("Frame2")
        expect("running after Alt+F4 under a binding of its own", program.process.poll(), None)

    with WindowManager(display, configuration=iconify) as manager:
        try:
            run_program(path, display, body, window_manager=manager)
        except BaseException:
            sys.stderr.write("---- openbox output\n" + manager.log())
            raise


ALT_F4_BINDING = re.compile(r'<keybind key="A-F4">\s*<action name="Close"/>\s*</keybind>')


def leave_stale_check_window(display):
    """Leaves the root's _NET_SUPPORTING_WM_CHECK naming a window that no longer exists, as a
    window manager that was killed leaves it."""
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XCreateSimpleWindow.restype = ctypes.c_ulong
    xlib.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 4 + [ctypes.c_uint] + \
        [ctypes.c_ulong] * 2
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                     ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
    xlib.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    connection = xlib.XOpenDisplay(display.name.encode())
    if not connection:
        raise RuntimeError(f"cannot open display {display.name}")
    try:
        root = xlib.XDefaultRootWindow(connection)
        check = ctypes.c_ulong(xlib.XCreateSimpleWindow(connection, root, 0, 0, 1, 1, 0, 0, 0))
        atom = xlib.XInternAtom(connection, b"_NET_SUPPORTING_WM_CHECK", 0)
        xa_window, prop_mode_replace = 33, 0
        for window in (root, check.value):
            xlib.XChangeProperty(connection, window, atom, xa_window, 32, prop_mode_replace, ctypes.byref(check), 1)
        xlib.XDestroyWindow(connection, check.value)
        xlib.XSync(connection, 0)
    finally:
        xlib.XCloseDisplay(connection)


def alt_f4_follows_the_window_manager_of_the_moment(path, display):
    """Whether a window manager runs is asked at each press: under openbox without a binding for
    Alt+F4 the key reaches the program, which leaves it to the window manager all the same; once
    openbox has gone, leaving its check window's name behind, Alt+F4 closes the window."""
    no_binding = ALT_F4_BINDING.sub("", DEFAULT_RC.read_text())
    expect("Alt+F4 bindings left in openbox's configuration", len(ALT_F4_BINDING.findall(no_binding)), 0)
    manager = WindowManager(display, configuration=no_binding)
    log = []

    def stop_window_manager():
        if not log:
            log.append(manager.log())
            manager.close()

    def body(program):
        x, window = program.x, program.window
        try:
            expect("openbox holding Alt+F4 on the root", manager.holds_close_binding(), False)
            manager.caught_up(window)
            expect("the active window just before Alt+F4", x.active_window(), window)
            x.key("alt+F4")
            program.click_selector("Button2")
            program.wait_until_shown("Frame2")
            expect("running after Alt+F4 under a window manager", program.process.poll(), None)
        finally:
            stop_window_manager()
        leave_stale_check_window(display)
        x.focus(window)

    def close_with_alt_f4(program):
        program.x.key("alt+F4")
        return program.exit_status("Alt+F4 once the window manager had gone")

    try:
        run_program(path, display, body, close=close_with_alt_f4, window_manager=manager)
    except BaseException:
        stop_window_manager()
        sys.stderr.write("---- openbox output\n" + log[0])
        raise
    finally:
        stop_window_manager()


def keyboard_grabbed(display):
    """Whether a client holds the keyboard, as an open popup menu does: a grab of it is refused
    (and one that succeeds is let go at once)."""
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XGrabKeyboard.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                   ctypes.c_ulong]
    xlib.XUngrabKeyboard.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    connection = xlib.XOpenDisplay(display.name.encode())
    if not connection:
        raise RuntimeError(f"cannot open display {display.name}")
    try:
        grab_mode_async, grab_success = 1, 0
        status = xlib.XGrabKeyboard(connection, xlib.XDefaultRootWindow(connection), 0, grab_mode_async,
                                    grab_mode_async, 0)
        if status == grab_success:
            xlib.XUngrabKeyboard(connection, 0)
            xlib.XSync(connection, 0)
        return status != grab_success
    finally:
        xlib.XCloseDisplay(connection)


def alt_f4_on_the_memos_menu_closes_the_menu(path, display):
    """With the memo's context menu open, Alt+F4 closes the menu and nothing else, on a bare X
    server and under openbox (whose own Alt+F4 binding closes windows), time after time."""
    def body(program):
        program.click(MEMO_POINTS["Frame1"])
        for attempt in range(1, 4):
            program.x.key("shift+F10")
            wait_for(f"the memo's menu to open and take the keyboard (attempt {attempt})",
                     lambda: keyboard_grabbed(display), seen=lambda: "the keyboard free")
            program.x.key("alt+F4")
            wait_for(f"the menu to close and let the keyboard go after Alt+F4 (attempt {attempt})",
                     lambda: not keyboard_grabbed(display), seen=lambda: "the keyboard still held")
        # A click the program can only read after the keys: had one of them closed the window,
        # it would be gone.
        program.click_selector("Button2")
        program.wait_until_shown("Frame2")
        expect("running after Alt+F4 on the memo's menu", program.process.poll(), None)

    failures = []
    for setting in ("a bare X server", "openbox"):
        try:
            if setting == "openbox":
                with WindowManager(display) as manager:
                    run_program(path, display, body, window_manager=manager)
            else:
                run_program(path, display, body)
        except AssertionError as error:
            failures.append(f"{setting}: {error}")
    if failures:
        raise AssertionError("\n".join(failures))


SCENARIOS = {
    "alt_f4_without_window_manager": alt_f4_without_window_manager,
    "alt_f4_bound_by_window_manager_is_its_alone": alt_f4_bound_by_window_manager_is_its_alone,
    "alt_f4_on_the_memos_menu_closes_the_menu": alt_f4_on_the_memos_menu_closes_the_menu,
    "alt_f4_follows_the_window_manager_of_the_moment": alt_f4_follows_the_window_manager_of_the_moment,
}


if __name__ == "__main__":
    main(SCENARIOS, __doc__)
