"""What a person does at an X display, done with the X tools: find a window, click, type,
copy to the clipboard, look at pixels, and close the window the way a window manager would.

Every wait is for something the test can see, and lasts until it is seen or the run's own
time is up (set_run_deadline; a loaded machine is slow, not wrong); one that times out says
what it waited for and what it saw last.
"""

import ctypes
import subprocess
import time

from virtual_display import start_child, stop_child

# Until set_run_deadline is called: how long a wait without a timeout of its own lasts.
DEFAULT_WAIT = 60.0
_run_deadline = None


class WaitTimeout(AssertionError):
    pass


def set_run_deadline(seconds):
    """Waits without a timeout of their own end this many seconds from now: when the whole
    run has to give up, early enough to say what it waited for and to clean up."""
    global _run_deadline
    _run_deadline = time.monotonic() + seconds


def time_left():
    """Seconds until the run's deadline."""
    if _run_deadline is None:
        return DEFAULT_WAIT
    return max(_run_deadline - time.monotonic(), 0.0)


def wait_for(what, probe, timeout=None, interval=0.05, seen=None):
    """Calls probe until it returns something true, and returns that. Without a timeout it
    waits until the run's deadline. On time out, the message says what was seen last: seen(),
    or else the probe's last answer."""
    started = time.monotonic()
    deadline = started + (time_left() if timeout is None else timeout)
    while True:
        last = probe()
        if last:
            return last
        if time.monotonic() > deadline:
            saw = seen() if seen else repr(last)
            raise WaitTimeout(f"timed out after {time.monotonic() - started:.0f} s waiting for {what}; saw {saw}")
        time.sleep(interval)


class Screenshot:
    """A window's pixels, read from ImageMagick's `import` as a binary PPM."""

    def __init__(self, ppm):
        tokens, data = self._header(ppm)
        magic, width, height, maximum = tokens
        if magic != b"P6" or int(maximum) != 255:
            raise ValueError("import did not write an 8-bit PPM")
        self.width, self.height = int(width), int(height)
        self._data = data

    @staticmethod
    def _header(ppm):
        tokens, position = [], 0
        while len(tokens) < 4:
            while ppm[position:position + 1].isspace():
                position += 1
            if ppm[position:position + 1] == b"#":
                position = ppm.index(b"\n", position)
                continue
            end = position
            while not ppm[end:end + 1].isspace():
                end += 1
            tokens.append(ppm[position:end])
            position = end
        return tokens, ppm[position + 1:]

    def rgb(self, x, y):
        offset = 3 * (y * self.width + x)
        return tuple(self._data[offset:offset + 3])

    def row_differs(self, y, rgb):
        """Whether some pixel of row y is not the colour rgb (3 bytes)."""
        return self._data[3 * self.width * y:3 * self.width * (y + 1)] != rgb * self.width

    def column_differs(self, x, rgb, top, bottom):
        return any(self._data[offset:offset + 3] != rgb
                   for offset in range(3 * (top * self.width + x), 3 * ((bottom + 1) * self.width), 3 * self.width))

    def is_white(self, x, y, radius=2):
        """Whether the square around (x, y) is plain white, as an empty memo's face is."""
        return all(self.rgb(x + dx, y + dy) == (255, 255, 255)
                   for dx in range(-radius, radius + 1) for dy in range(-radius, radius + 1))


class XClient:
    def __init__(self, environment):
        self.env = environment

    def run(self, *argv, check=True):
        # The X tools answer at once on an idle machine; on a loaded one, the run's time is
        # their limit.
        result = subprocess.run(argv, env=self.env, capture_output=True, timeout=max(time_left(), 1.0))
        if check and result.returncode != 0:
            raise RuntimeError(f"{' '.join(argv)} failed ({result.returncode}): {result.stderr.decode().strip()}")
        return result

    def windows_titled(self, title, only_visible=True):
        options = ["--onlyvisible"] if only_visible else []
        found = self.run("xdotool", "search", *options, "--name", f"^{title}$", check=False)
        return [int(window) for window in found.stdout.split()]

    def find_window(self, title, timeout=None, check=lambda: None):
        """The id of the visible top-level window with exactly this title; check may raise
        to end the wait early (when the program died)."""
        def probe():
            check()
            ids = self.windows_titled(title)
            return ids[0] if len(ids) == 1 else None

        def seen():
            return (f"{len(self.windows_titled(title))} visible of "
                    f"{len(self.windows_titled(title, only_visible=False))} windows with that title")
        return wait_for(f"one visible window titled {title!r}", probe, timeout, seen=seen)

    def window_size(self, window):
        values = dict(line.split("=", 1) for line in
                      self.run("xdotool", "getwindowgeometry", "--shell", str(window)).stdout.decode().split())
        return int(values["WIDTH"]), int(values["HEIGHT"])

    def placement(self, window):
        """Where the window's client area is on the screen: (x, y, width, height)."""
        fields = {}
        for line in self.run("xwininfo", "-id", str(window)).stdout.decode().splitlines():
            key, _, value = line.strip().partition(":")
            fields[key] = value.strip()
        return tuple(int(fields[key]) for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

    def frame_extents(self, window):
        """The window manager's frame around the client area: (left, right, top, bottom)."""
        text = self.run("xprop", "-id", str(window), "_NET_FRAME_EXTENTS").stdout.decode()
        if "=" not in text:
            return None
        return tuple(int(value) for value in text.split("=", 1)[1].split(","))

    def frame_origin(self, window):
        """The top-left corner of the window with its frame, as a user places it."""
        x, y, _, _ = self.placement(window)
        left, _, top, _ = wait_for("the window manager's frame extents", lambda: self.frame_extents(window))
        return x - left, y - top

    def move(self, window, x, y):
        """Asks for the window to go to x, y, as a pager or xdotool does; the window manager
        decides."""
        self.run("xdotool", "windowmove", str(window), str(x), str(y))

    def resize(self, window, width, height):
        self.run("xdotool", "windowsize", str(window), str(width), str(height))

    def double_click_at(self, x, y):
        """A double click at screen coordinates. The X server itself spaces the presses (the
        XTEST delays), so that a busy machine cannot stretch them past the double-click
        time, as a pause of xdotool between its two clicks would."""
        fake_double_click(self.env["DISPLAY"], x, y)

    def window_property(self, window, name):
        return self.run("xprop", "-id", str(window), name).stdout.decode().strip()

    def window_cardinals(self, window, name):
        """A property's values as plain 32-bit numbers, however xprop would show them."""
        text = self.run("xprop", "-id", str(window), "-f", name, "32c", " = $0+", name).stdout.decode()
        return [int(value) for value in text.split("=", 1)[1].split(",")] if "=" in text else []

    def focused_window(self):
        result = self.run("xdotool", "getwindowfocus", check=False)
        return int(result.stdout) if result.returncode == 0 and result.stdout.strip() else None

    def focus(self, window):
        """Gives window the keyboard focus, as a window manager does when it maps one: on a
        bare Xvfb the focus otherwise follows the pointer. (Under a window manager the focus
        is its to give: see activate.)"""
        self.run("xdotool", "windowfocus", "--sync", str(window))
        wait_for(f"window {window:#x} to take the keyboard focus", lambda: self.focused_window() == window,
                 seen=lambda: f"the focus on {self.focused_window()}")

    def active_window(self):
        result = self.run("xdotool", "getactivewindow", check=False)
        return int(result.stdout) if result.returncode == 0 and result.stdout.strip() else None

    def activate(self, window):
        """Under a window manager: asks it to activate window, as a pager does, and waits until
        it has (its _NET_ACTIVE_WINDOW) and the window has the keyboard focus. The window
        manager's own key bindings act on the window it has made active."""
        if self.active_window() != window:
            self.run("xdotool", "windowactivate", str(window))
        wait_for(f"the window manager to make window {window:#x} active and give it the focus",
                 lambda: self.active_window() == window and self.focused_window() == window,
                 seen=lambda: f"the active window {self.active_window()}, the focus on {self.focused_window()}")

    def click(self, window, x, y):
        """Clicks at window-relative device pixels; the pointer stays there, inside the window."""
        self.run("xdotool", "mousemove", "--window", str(window), str(x), str(y), "click", "1")

    def key(self, *keys):
        self.run("xdotool", "key", "--delay", "30", *keys)

    def type(self, text):
        self.run("xdotool", "type", "--delay", "30", text)

    def screenshot(self, window):
        return Screenshot(self.run("import", "-window", str(window), "-depth", "8", "ppm:-").stdout)

    def clipboard(self):
        result = self.run("xclip", "-o", "-selection", "clipboard", check=False)
        return result.stdout.decode() if result.returncode == 0 else None

    def copy_with(self, *keys):
        """Presses keys that should copy to the clipboard, and returns what was copied.

        A stand-in owner holds the clipboard first; its exit proves that the program took
        the clipboard over, so an earlier copy can never be mistaken for this one."""
        sentinel = "framehost-e2e: nothing was copied"
        holder = start_child(["xclip", "-quiet", "-selection", "clipboard", "-i"], env=self.env,
                             stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            holder.stdin.write(sentinel.encode())
            holder.stdin.close()
            wait_for("xclip to own the clipboard", lambda: self.clipboard() == sentinel,
                     seen=lambda: f"the clipboard holding {self.clipboard()!r}")
            self.key(*keys)
            wait_for(f"the program to take the clipboard after {' '.join(keys)}",
                     lambda: holder.poll() is not None, seen=lambda: "xclip still owning it")
        finally:
            stop_child(holder)
        # Wrapped in a list, so that an empty text counts as read.
        return wait_for("the copied text", lambda: (text := self.clipboard()) is not None and [text])[0]

    def close_window(self, window):
        """Asks the window to close with WM_DELETE_WINDOW, as a window manager's close button
        does (Xvfb has no window manager to do it)."""
        send_delete_window(self.env["DISPLAY"], window)


class _XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _XClientMessageEvent), ("pad", ctypes.c_long * 24)]


def fake_double_click(display_name, x, y, gap_ms=80):
    """Moves the pointer to x, y and clicks the first button twice, gap_ms apart, all in one
    request batch that the server plays out with its own delays."""
    xlib = ctypes.CDLL("libX11.so.6")
    xtest = ctypes.CDLL("libXtst.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xtest.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
    xtest.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

    display = xlib.XOpenDisplay(display_name.encode())
    if not display:
        raise RuntimeError(f"cannot open display {display_name}")
    try:
        xtest.XTestFakeMotionEvent(display, -1, x, y, 0)
        for delay in (0, gap_ms):
            xtest.XTestFakeButtonEvent(display, 1, 1, delay)
            xtest.XTestFakeButtonEvent(display, 1, 0, 10)
        # Returns once the server has played all of it out.
        xlib.XSync(display, 0)
    finally:
        xlib.XCloseDisplay(display)


def send_delete_window(display_name, window):
    """Sends the ICCCM WM_PROTOCOLS/WM_DELETE_WINDOW client message through libX11 itself,
    which needs no development package and no window manager."""
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                ctypes.POINTER(_XEvent)]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]

    display = xlib.XOpenDisplay(display_name.encode())
    if not display:
        raise RuntimeError(f"cannot open display {display_name}")
    try:
        client_message = 33
        event = _XEvent()
        event.xclient.type = client_message
        event.xclient.window = window
        event.xclient.message_type = xlib.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        event.xclient.data[1] = 0  # CurrentTime
        if not xlib.XSendEvent(display, window, 0, 0, ctypes.byref(event)):
            raise RuntimeError("XSendEvent failed")
        xlib.XFlush(display)
    finally:
        xlib.XCloseDisplay(display)
