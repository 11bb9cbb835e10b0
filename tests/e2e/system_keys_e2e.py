#!/usr/bin/env python3
"""framehost's window and the desktop's system keys, with real X input: Alt+F4 closes the
main window where no window manager has taken the key (a bare X server, a kiosk), and where
one has bound it, its binding alone acts.

Usage: system_keys_e2e.py --program PATH --scenario NAME   (NAME from SCENARIOS below)
"""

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


SCENARIOS = {
    "alt_f4_without_window_manager": alt_f4_without_window_manager,
    "alt_f4_bound_by_window_manager_is_its_alone": alt_f4_bound_by_window_manager_is_its_alone,
}


if __name__ == "__main__":
    main(SCENARIOS, __doc__)
