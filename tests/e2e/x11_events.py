"""The X events a test waits on, read from the server through libX11 itself (no development
package needed): a new top-level window, its mapping, its first paint (DAMAGE), and changes of
the root window's properties, so that a test can act at the moment something happens instead
of after a guessed delay."""

import ctypes
import select
import time

from x11_client import WaitTimeout, time_left

CREATE_NOTIFY, DESTROY_NOTIFY, MAP_NOTIFY, CONFIGURE_NOTIFY, PROPERTY_NOTIFY = 16, 17, 19, 22, 28
STRUCTURE_NOTIFY_MASK, SUBSTRUCTURE_NOTIFY_MASK = 1 << 17, 1 << 19
PROPERTY_CHANGE_MASK = 1 << 22
CLIENT_MESSAGE = 33
DAMAGE_REPORT_NON_EMPTY = 3


class _AnyEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong)]


class _CreateWindowEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("parent", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("override_redirect", ctypes.c_int)]


class _StructureEvent(ctypes.Structure):
    """MapNotify, DestroyNotify: the window that the event is about comes second."""
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong)]


class _PropertyEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("atom", ctypes.c_ulong),
                ("time", ctypes.c_ulong), ("state", ctypes.c_int)]


class _DamageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("drawable", ctypes.c_ulong)]


class _ClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("any", _AnyEvent), ("create", _CreateWindowEvent),
                ("structure", _StructureEvent), ("property", _PropertyEvent), ("damage", _DamageEvent),
                ("client", _ClientMessageEvent), ("pad", ctypes.c_long * 24)]


class _ErrorEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("display", ctypes.c_void_p), ("resourceid", ctypes.c_ulong),
                ("serial", ctypes.c_ulong), ("error_code", ctypes.c_ubyte), ("request_code", ctypes.c_ubyte),
                ("minor_code", ctypes.c_ubyte)]


_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.POINTER(_ErrorEvent))
BAD_ACCESS = 10
_errors = []


def _note_error(_display, error):
    # A window may go between two requests about it, and a grab may be taken already: such
    # errors are expected and read by whoever made the request (the default handler would end
    # the test's process).
    _errors.append(error.contents.error_code)
    return 0


_error_handler = _ERROR_HANDLER(_note_error)


def _libraries():
    xlib = ctypes.CDLL("libX11.so.6")
    for name, restype, argtypes in (
            ("XOpenDisplay", ctypes.c_void_p, [ctypes.c_char_p]),
            ("XCloseDisplay", ctypes.c_int, [ctypes.c_void_p]),
            ("XDefaultRootWindow", ctypes.c_ulong, [ctypes.c_void_p]),
            ("XConnectionNumber", ctypes.c_int, [ctypes.c_void_p]),
            ("XSelectInput", ctypes.c_int, [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]),
            ("XPending", ctypes.c_int, [ctypes.c_void_p]),
            ("XNextEvent", ctypes.c_int, [ctypes.c_void_p, ctypes.POINTER(_Event)]),
            ("XFlush", ctypes.c_int, [ctypes.c_void_p]),
            ("XSync", ctypes.c_int, [ctypes.c_void_p, ctypes.c_int]),
            ("XInternAtom", ctypes.c_ulong, [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]),
            ("XFetchName", ctypes.c_int, [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]),
            ("XFree", ctypes.c_int, [ctypes.c_void_p]),
            ("XSendEvent", ctypes.c_int, [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                          ctypes.POINTER(_Event)]),
            ("XGetWindowProperty", ctypes.c_int,
             [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long, ctypes.c_int,
              ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
              ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]),
            ("XStringToKeysym", ctypes.c_ulong, [ctypes.c_char_p]),
            ("XKeysymToKeycode", ctypes.c_ubyte, [ctypes.c_void_p, ctypes.c_ulong]),
            ("XGrabKey", ctypes.c_int, [ctypes.c_void_p, ctypes.c_int, ctypes.c_uint, ctypes.c_ulong,
                                        ctypes.c_int, ctypes.c_int, ctypes.c_int]),
            ("XUngrabKey", ctypes.c_int, [ctypes.c_void_p, ctypes.c_int, ctypes.c_uint, ctypes.c_ulong]),
            ("XConfigureWindow", ctypes.c_int, [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_uint, ctypes.c_void_p]),
            ("XSetErrorHandler", ctypes.c_void_p, [_ERROR_HANDLER])):
        function = getattr(xlib, name)
        function.restype, function.argtypes = restype, argtypes
    xlib.XSetErrorHandler(_error_handler)
    damage = ctypes.CDLL("libXdamage.so.1")
    damage.XDamageQueryExtension.restype = ctypes.c_int
    damage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
    damage.XDamageCreate.restype = ctypes.c_ulong
    damage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
    return xlib, damage


class X11Events:
    """One connection that watches the screen from before a program starts: every top-level
    window created is followed to its mapping and its first paint."""

    def __init__(self, display_name):
        self._xlib, self._damage = _libraries()
        self._display = self._xlib.XOpenDisplay(display_name.encode())
        if not self._display:
            raise RuntimeError(f"cannot open display {display_name}")
        self.root = self._xlib.XDefaultRootWindow(self._display)
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not self._damage.XDamageQueryExtension(self._display, ctypes.byref(event_base), ctypes.byref(error_base)):
            raise RuntimeError("the X server has no DAMAGE extension")
        self._damage_notify = event_base.value
        self._xlib.XSelectInput(self._display, self.root, SUBSTRUCTURE_NOTIFY_MASK | PROPERTY_CHANGE_MASK)
        # From here on no new window is missed: the selection is in place on the server.
        self._xlib.XSync(self._display, 0)
        self.mapped = set()
        self.painted = set()
        self.destroyed = set()
        # (window, atom): how often the property changed; for the root and for every
        # top-level window made after this connection.
        self.property_changes = {}
        # window: how many synthetic ConfigureNotify events it was sent.
        self.configure_answers = {}

    def atom(self, name):
        return self._xlib.XInternAtom(self._display, name.encode(), 0)

    def name(self, window):
        text = ctypes.c_char_p()
        if not self._xlib.XFetchName(self._display, window, ctypes.byref(text)) or not text.value:
            return None
        value = text.value.decode(errors="replace")
        self._xlib.XFree(text)
        return value

    def window_property(self, window, name):
        """A property of 32-bit values (WINDOW, CARDINAL, ATOM), or None when it is not set."""
        kind, size, count, after, data = (ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(),
                                          ctypes.c_ulong(), ctypes.c_void_p())
        if self._xlib.XGetWindowProperty(self._display, window, self.atom(name), 0, 64, 0, 0,
                                         ctypes.byref(kind), ctypes.byref(size), ctypes.byref(count),
                                         ctypes.byref(after), ctypes.byref(data)) != 0:
            return None
        try:
            if not data.value or size.value != 32:
                return None
            return list(ctypes.cast(data, ctypes.POINTER(ctypes.c_long))[:count.value])
        finally:
            if data.value:
                self._xlib.XFree(data)

    def active_window(self):
        """The window manager's active window (_NET_ACTIVE_WINDOW on the root), or None."""
        value = self.window_property(self.root, "_NET_ACTIVE_WINDOW")
        return value[0] if value else None

    def window_manager_check(self):
        """The window manager's check window, if one claims the screen as EWMH has it: the
        root's _NET_SUPPORTING_WM_CHECK names a window whose own property names itself."""
        claimed = self.window_property(self.root, "_NET_SUPPORTING_WM_CHECK")
        if not claimed:
            return None
        own = self.window_property(claimed[0], "_NET_SUPPORTING_WM_CHECK")
        return claimed[0] if own == claimed else None

    def key_grabbed_elsewhere(self, keysym, modifiers):
        """Whether another client (a window manager's key binding) holds a passive grab of the
        key with these modifiers on the root: then the server refuses ours."""
        keycode = self._xlib.XKeysymToKeycode(self._display, self._xlib.XStringToKeysym(keysym.encode()))
        if not keycode:
            raise RuntimeError(f"no key for {keysym} in the server's keymap")
        self._xlib.XSync(self._display, 0)
        del _errors[:]
        grab_mode_async = 1
        self._xlib.XGrabKey(self._display, keycode, modifiers, self.root, 1, grab_mode_async, grab_mode_async)
        self._xlib.XSync(self._display, 0)
        refused = BAD_ACCESS in _errors
        if not refused:
            self._xlib.XUngrabKey(self._display, keycode, modifiers, self.root)
            self._xlib.XSync(self._display, 0)
        return refused

    def pump(self, timeout):
        """Reads the events that arrive within timeout seconds (at least those already there)."""
        connection = self._xlib.XConnectionNumber(self._display)
        if not self._xlib.XPending(self._display):
            select.select([connection], [], [], max(timeout, 0))
        event = _Event()
        while self._xlib.XPending(self._display):
            self._xlib.XNextEvent(self._display, ctypes.byref(event))
            kind = event.type
            if kind == CREATE_NOTIFY and not event.create.override_redirect:
                window = event.create.window
                self._xlib.XSelectInput(self._display, window, STRUCTURE_NOTIFY_MASK | PROPERTY_CHANGE_MASK)
                self._damage.XDamageCreate(self._display, window, DAMAGE_REPORT_NON_EMPTY)
            elif kind == MAP_NOTIFY:
                self.mapped.add(event.structure.window)
            elif kind == CONFIGURE_NOTIFY and event.any.send_event:
                # The window manager's answer to a configure request (ICCCM 4.1.5).
                window = event.structure.window
                self.configure_answers[window] = self.configure_answers.get(window, 0) + 1
            elif kind == DESTROY_NOTIFY:
                self.destroyed.add(event.structure.window)
            elif kind == PROPERTY_NOTIFY:
                key = (event.property.window, event.property.atom)
                self.property_changes[key] = self.property_changes.get(key, 0) + 1
            elif kind == self._damage_notify:
                self.painted.add(event.damage.drawable)
        self._xlib.XFlush(self._display)

    def read_all(self):
        """Reads every event the server has generated for this connection up to now."""
        self._xlib.XSync(self._display, 0)
        self.pump(0)

    def wait(self, what, probe, timeout=None, seen=lambda: "nothing"):
        """Reads events until probe() returns something true, and returns it; without a
        timeout, until the run's deadline. On time out it says what it waited for and what it
        saw last."""
        started = time.monotonic()
        deadline = started + (time_left() if timeout is None else timeout)
        while True:
            result = probe()
            if result:
                return result
            left = deadline - time.monotonic()
            if left <= 0:
                raise WaitTimeout(f"timed out after {time.monotonic() - started:.0f} s waiting for {what}; saw {seen()}")
            self.pump(min(left, 0.1))

    def windows_named(self, title, among):
        return sorted(window for window in among if window not in self.destroyed and self.name(window) == title)

    def send_delete_window(self, window):
        """WM_PROTOCOLS/WM_DELETE_WINDOW, as a window manager's close button sends it."""
        event = _Event()
        event.client.type = CLIENT_MESSAGE
        event.client.window = window
        event.client.message_type = self.atom("WM_PROTOCOLS")
        event.client.format = 32
        event.client.data[0] = self.atom("WM_DELETE_WINDOW")
        event.client.data[1] = 0  # CurrentTime
        if not self._xlib.XSendEvent(self._display, window, 0, 0, ctypes.byref(event)):
            raise RuntimeError("XSendEvent failed")
        self._xlib.XFlush(self._display)

    def window_manager_caught_up(self, window, timeout):
        """Returns once the window manager has handled every event it had before this call.
        It handles its events in order, and answers a configure request that changes nothing
        with a synthetic ConfigureNotify (ICCCM 4.1.5), which every client that watches the
        window's structure receives."""
        self.read_all()
        before = self.configure_answers.get(window, 0)
        changes = (ctypes.c_int * 7)()  # XWindowChanges; none of it is asked for
        self._xlib.XConfigureWindow(self._display, window, 0, ctypes.byref(changes))
        self._xlib.XFlush(self._display)
        self.wait("the window manager to answer a configure request that changes nothing",
                  lambda: self.configure_answers.get(window, 0) > before, timeout,
                  seen=lambda: "no answer")

    def close(self):
        if self._display:
            self._xlib.XCloseDisplay(self._display)
            self._display = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
