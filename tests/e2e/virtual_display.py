"""A private X server for one test run, and the child processes started on it.

Every child is tied to this process with PR_SET_PDEATHSIG, so that even a SIGKILL from
ctest's timeout takes Xvfb and the program down with the test instead of leaving them behind.
"""

import ctypes
import os
import select
import signal
import subprocess
import tempfile
import time

_PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)


def _die_with_parent():
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL)


def start_child(argv, env=None, ignored_signals=(), **popen_args):
    """Starts argv so that it cannot outlive the test; ignored_signals start out ignored in
    it, as nohup leaves SIGHUP."""
    def prepare():
        _die_with_parent()
        for number in ignored_signals:
            signal.signal(number, signal.SIG_IGN)
    return subprocess.Popen(argv, env=env, preexec_fn=prepare, **popen_args)


def stop_child(process, grace_seconds=3.0):
    """Ends one child by its process id: SIGTERM, then SIGKILL if it does not go."""
    if process.poll() is not None:
        return
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(grace_seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


class VirtualDisplay:
    """Xvfb on a display number it picks itself (-displayfd), so no running server is touched."""

    def __init__(self, width=1280, height=1024, start_timeout=None):
        """start_timeout: how long Xvfb may take to start; by default, the run's time."""
        # Xvfb's own log goes to a file: a pipe nobody reads could fill and stall the server.
        self._log = tempfile.TemporaryFile()
        read_end, write_end = os.pipe()
        try:
            self.server = start_child(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
                 "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=self._log)
        finally:
            os.close(write_end)
        try:
            if start_timeout is None:
                from x11_client import time_left  # which needs this module first
                start_timeout = time_left()
            self.name = ":" + self._read_display_number(read_end, start_timeout)
            self._spend_the_first_key()
        except Exception:
            stop_child(self.server)
            raise
        finally:
            os.close(read_end)

    def _spend_the_first_key(self):
        """Presses and lets go of Shift on the test input device before any client connects.
        The first key a session gets from a device makes the server announce a new keyboard,
        and a window manager that hears it drops its key grabs and takes them back one by one:
        a key that comes in between reaches neither it nor (seeing a window manager) the
        program. That is the first key of a session, not what a test sends, so it is spent here."""
        xlib = ctypes.CDLL("libX11.so.6")
        xtest = ctypes.CDLL("libXtst.so.6")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        xlib.XKeysymToKeycode.restype = ctypes.c_ubyte
        xlib.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        connection = xlib.XOpenDisplay(self.name.encode())
        if not connection:
            raise RuntimeError(f"cannot open display {self.name}")
        try:
            shift = xlib.XKeysymToKeycode(connection, 0xFFE1)  # XK_Shift_L
            for pressed in (1, 0):
                xtest.XTestFakeKeyEvent(connection, shift, pressed, 0)
            # Returns once the server has played both out, and announced the keyboard to nobody.
            xlib.XSync(connection, 0)
        finally:
            xlib.XCloseDisplay(connection)

    def _read_display_number(self, read_end, timeout):
        # Xvfb writes the number once it accepts connections; EOF means it died.
        deadline = time.monotonic() + timeout
        text = b""
        while not text.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([read_end], [], [], left)[0]:
                raise RuntimeError(f"Xvfb did not report a display number in {timeout:.0f} s; it wrote {text!r}")
            chunk = os.read(read_end, 64)
            if not chunk:
                self.server.wait()  # it closed the pipe on its way out
                self._log.seek(0)
                errors = self._log.read().decode(errors="replace").strip()
                raise RuntimeError(f"Xvfb ended (status {self.server.returncode}) before it reported a display: {errors}")
            text += chunk
        return text.decode().strip()

    def environment(self, **overrides):
        """The environment for a client of this display: no desktop session leaks in."""
        env = {key: value for key, value in os.environ.items()
               if key not in ("WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                              "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING", "XAUTHORITY")}
        env["DISPLAY"] = self.name
        env["QT_QPA_PLATFORM"] = "xcb"
        env.update(overrides)
        return env

    def close(self):
        stop_child(self.server)
        self._log.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
