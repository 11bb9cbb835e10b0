#!/usr/bin/python3
"""framehost as a screen reader meets it: the program on a private Xvfb and a private session
bus (dbus-daemon), with accessibility switched on there as a screen reader switches it on, and
its tree read over AT-SPI: the roles and names of the controls, and the focused object at each
step of the Tab cycle (real key presses through xdotool).

Runs under the system's Python, whose Debian packages hold the AT-SPI bindings.
Usage: accessibility_e2e.py --program PATH
"""

import argparse
import os
import signal
import subprocess
import sys
import tempfile

from framehost_e2e import sanitizer_overrides
from run_limits import limit_run
from virtual_display import VirtualDisplay, start_child, stop_child
from x11_client import XClient, time_left, wait_for

TITLE = "MainForm"


class SessionBus:
    """A dbus-daemon of our own: the accessibility bus it starts on demand is ours as well."""

    def __init__(self):
        read_end, write_end = os.pipe()
        try:
            self.process = start_child(["dbus-daemon", "--session", "--nofork", f"--print-address={write_end}"],
                                       pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        finally:
            os.close(write_end)
        with os.fdopen(read_end) as addresses:
            self.address = addresses.readline().strip()
        if not self.address:
            stop_child(self.process)
            raise RuntimeError("dbus-daemon did not report its address")

    def close(self):
        stop_child(self.process)


def switch_accessibility_on(environment):
    """What a screen reader does at start: tell the toolkits on the bus to expose their trees."""
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                    "string:ScreenReaderEnabled", "variant:boolean:true"],
                   env=environment, check=True, capture_output=True, timeout=time_left())


def describe(accessible):
    return f"{accessible.getRoleName()} {accessible.name!r}"


def path_of(accessible):
    """The names from the window down to the object, e.g. MainForm/Panel3/Frame1/Memo1."""
    names = []
    while accessible is not None and accessible.getRoleName() != "application":
        names.append(accessible.name)
        accessible = accessible.parent
    return "/".join(reversed(names))


def walk(accessible):
    yield accessible
    for child in accessible:
        if child is not None:
            yield from walk(child)


def focused(application, pyatspi):
    for accessible in walk(application):
        if accessible.getState().contains(pyatspi.STATE_FOCUSED):
            return accessible
    return None


# The shown part of the tree (role and name by path), as a screen reader user meets it.
EXPECTED_OBJECTS = {
    "MainForm": "frame",
    "MainForm/Panel1": "filler",
    "MainForm/Panel1/Button1": "push button",
    "MainForm/Panel1/Button2": "push button",
    "MainForm/Panel1/Button3": "push button",
    "MainForm/Panel2": "filler",
    "MainForm/Panel3": "filler",
    "MainForm/Panel3/Frame1": "panel",
    "MainForm/Panel3/Frame1/Button1": "push button",
    "MainForm/Panel3/Frame1/Memo1": "text",
}

# Where the focus is after each Tab, from the start (MainForm's Button1), around once.
TAB_CYCLE = [
    ("MainForm/Panel1/Button1", "push button"),
    ("MainForm/Panel1/Button2", "push button"),
    ("MainForm/Panel1/Button3", "push button"),
    ("MainForm/Panel3/Frame1", "panel"),
    ("MainForm/Panel3/Frame1/Button1", "push button"),
    ("MainForm/Panel3/Frame1/Memo1", "text"),
    ("MainForm/Panel1/Button1", "push button"),
]


def check(program, bus):
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = bus.address
    # Imported only now: the bindings find the accessibility bus through the session bus.
    import pyatspi

    def application():
        for candidate in pyatspi.Registry.getDesktop(0):
            if candidate is not None and candidate.get_process_id() == program.pid:
                return candidate
        return None
    app = wait_for("framehost on the accessibility bus", application)
    wait_for("the main window in its tree", lambda: any(path_of(a) == TITLE for a in walk(app)))

    shown = {}
    for accessible in walk(app):
        if accessible.getState().contains(pyatspi.STATE_SHOWING):
            shown.setdefault(path_of(accessible), accessible.getRoleName())
    failures = [f"{path}: expected a {role}, found {shown.get(path, 'nothing')}"
                for path, role in EXPECTED_OBJECTS.items() if shown.get(path) != role]

    x = XClient(program.x_environment)
    window = x.find_window(TITLE)
    x.focus(window)
    for step, (path, role) in enumerate(TAB_CYCLE):
        if step:
            x.key("Tab")

        def probe():
            now = focused(app, pyatspi)
            return now is not None and path_of(now) == path and now
        try:
            now = wait_for(f"{path} to have the focus", probe)
            if now.getRoleName() != role:
                failures.append(f"after {step} Tab: {path} is a {now.getRoleName()}, expected a {role}")
            if not now.getState().contains(pyatspi.STATE_FOCUSABLE):
                failures.append(f"after {step} Tab: {path} has the focus but is not focusable")
        except AssertionError:
            now = focused(app, pyatspi)
            failures.append(f"after {step} Tab: focus on {path_of(now) if now else 'nothing'} "
                            f"({describe(now) if now else '-'}), expected {path}")
            break
    if failures:
        raise AssertionError("\n".join(failures))


def run(program_path):
    with VirtualDisplay() as display:
        bus = SessionBus()
        output = tempfile.TemporaryFile()
        process = None
        try:
            environment = display.environment(DBUS_SESSION_BUS_ADDRESS=bus.address, **sanitizer_overrides())
            environment.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
            switch_accessibility_on(environment)
            process = start_child([program_path], env=environment, stdout=output, stderr=output)
            process.x_environment = environment
            check(process, bus)
            process.send_signal(signal.SIGTERM)
            status = process.wait(time_left())
            if status != 0:
                raise AssertionError(f"exit status {status} after SIGTERM")
        except BaseException:
            output.seek(0)
            sys.stderr.write("---- framehost output\n" + output.read().decode(errors="replace"))
            raise
        finally:
            if process:
                stop_child(process)
            bus.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--timeout", type=int, default=100, help="seconds before the run gives up")
    arguments = parser.parse_args()

    limit_run(arguments.timeout, "the accessibility test")

    run(arguments.program)
    print("e2e accessibility: passed")


if __name__ == "__main__":
    main()
