"""A real window manager (openbox, with Debian's default configuration) on a test's display,
so that moves, resizes, maximising and closing go through it as on a desktop."""

import tempfile
from pathlib import Path

from virtual_display import start_child, stop_child
from x11_client import wait_for
from x11_events import X11Events

# openbox's close binding in Debian's default configuration: Alt+F4.
CLOSE_KEY, CLOSE_MODIFIERS = "F4", 1 << 3  # Mod1Mask


class WindowManager:
    def __init__(self, display, configuration=None):
        """configuration: the text of an rc.xml to use instead of Debian's default."""
        # Its own configuration and cache directories: nothing of the user's is read or written.
        self._home = tempfile.TemporaryDirectory(prefix="framehost-wm-")
        if configuration is not None:
            rc = Path(self._home.name, "config", "openbox", "rc.xml")
            rc.parent.mkdir(parents=True)
            rc.write_text(configuration)
        self.env = display.environment(XDG_CONFIG_HOME=f"{self._home.name}/config",
                                       XDG_CACHE_HOME=f"{self._home.name}/cache")
        self._log = tempfile.TemporaryFile()
        self.process = None
        # Watching from before openbox starts, so that no window it manages is missed.
        self.events = X11Events(display.name)
        try:
            self.process = start_child(["openbox", "--sm-disable"], env=self.env,
                                       stdout=self._log, stderr=self._log)
            # openbox claims the screen first and reads its configuration (and takes its key
            # bindings) after; it manages no window before it has done both.
            self.events.wait("openbox to claim the screen (_NET_SUPPORTING_WM_CHECK)", self._managing, timeout=None,
                             seen=lambda: "no window manager's check window")
        except BaseException:
            self.close()
            raise

    def _managing(self):
        if self.process.poll() is not None:
            raise RuntimeError(f"openbox ended with status {self.process.returncode}: {self.log()}")
        return self.events.window_manager_check()

    def wait_until_managed(self, window):
        """Waits until openbox has taken window into a frame of its own (and so has finished
        its start-up, key bindings included)."""
        wait_for(f"openbox to manage window {window:#x} (its _NET_FRAME_EXTENTS)",
                 lambda: self.events.window_property(window, "_NET_FRAME_EXTENTS"),
                 seen=lambda: "no frame extents on it")

    def holds_close_binding(self):
        """Whether openbox holds its passive grab of Alt+F4 on the root. Asked only once it
        manages a window: the probe takes the grab for a moment when nobody holds it."""
        return self.events.key_grabbed_elsewhere(CLOSE_KEY, CLOSE_MODIFIERS)

    def caught_up(self, window):
        """Returns once openbox has handled every event it had before this call."""
        self.events.window_manager_caught_up(window, timeout=None)

    def log(self):
        self._log.seek(0)
        return self._log.read().decode(errors="replace")

    def close(self):
        if self.process:
            stop_child(self.process)
        self.events.close()
        self._log.close()
        self._home.cleanup()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
