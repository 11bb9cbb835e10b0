"""A real window manager (openbox, with Debian's default configuration) on a test's display,
so that moves, resizes, maximising and closing go through it as on a desktop."""

import subprocess
import tempfile

from virtual_display import start_child, stop_child
from x11_client import wait_for


class WindowManager:
    def __init__(self, display):
        # Its own configuration and cache directories: nothing of the user's is read or written.
        self._home = tempfile.TemporaryDirectory(prefix="framehost-wm-")
        self.env = display.environment(XDG_CONFIG_HOME=f"{self._home.name}/config",
                                       XDG_CACHE_HOME=f"{self._home.name}/cache")
        self._log = tempfile.TemporaryFile()
        self.process = start_child(["openbox", "--sm-disable"], env=self.env,
                                   stdout=self._log, stderr=self._log)
        try:
            wait_for("openbox to manage the screen", self._managing, timeout=15)
        except BaseException:
            self.close()
            raise

    def _managing(self):
        if self.process.poll() is not None:
            raise RuntimeError(f"openbox ended with status {self.process.returncode}: {self.log()}")
        found = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                               capture_output=True, timeout=15)
        return b"window id" in found.stdout

    def log(self):
        self._log.seek(0)
        return self._log.read().decode(errors="replace")

    def close(self):
        stop_child(self.process)
        self._log.close()
        self._home.cleanup()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
