#!/usr/bin/env python3
"""framehost on Wayland, natively: a private headless weston (pixman renderer, its own
XDG_RUNTIME_DIR and socket), the program with QT_QPA_PLATFORM=wayland, and checks of what the
compositor saw: the toplevel's title and app_id from weston's protocol log, the window's content
from a screenshot taken with weston-screenshooter and read pixel by pixel. The headless backend
has no input devices, so the program is ended by SIGTERM, which must give status 0.

Usage: wayland_e2e.py --program PATH [--desktop-id ID]
"""

import argparse
import os
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

from framehost_e2e import CLIENT_SIZE, TITLE, WHITE_WHEN_SHOWN, expect, sanitizer_overrides
from run_limits import limit_run
from virtual_display import start_child, stop_child
from x11_client import Screenshot, time_left, wait_for

BACKGROUND = (0x20, 0x40, 0x60)
OUTPUT_SIZE = (1024, 768)

# A plain background and no panel, so that everything else on the screen is the window.
WESTON_INI = f"""\
[core]
idle-time=0

[shell]
background-color=0xff{BACKGROUND[0]:02x}{BACKGROUND[1]:02x}{BACKGROUND[2]:02x}
panel-position=none
locking=false
animation=none
startup-animation=none
close-animation=none
focus-animation=none
"""


class Weston:
    SOCKET = "framehost-e2e"

    def __init__(self):
        self._directory = tempfile.TemporaryDirectory(prefix="framehost-weston-")
        root = Path(self._directory.name)
        self.runtime = root / "runtime"
        self.runtime.mkdir(mode=0o700)
        self.shots = root / "shots"
        self.shots.mkdir()
        config = root / "weston.ini"
        config.write_text(WESTON_INI)
        self.log_path = root / "weston.log"
        self.env = {key: value for key, value in os.environ.items()
                    if key not in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XAUTHORITY")}
        self.env.update(XDG_RUNTIME_DIR=str(self.runtime), WAYLAND_DISPLAY=self.SOCKET)
        self._output = tempfile.TemporaryFile()
        # --debug: weston serves its screenshooter only with the debug protocol on. The proto
        # log scope writes every request of every client, which is how the title is read.
        self.process = start_child(
            ["weston", "--backend=headless-backend.so", "--use-pixman", f"--socket={self.SOCKET}",
             f"--width={OUTPUT_SIZE[0]}", f"--height={OUTPUT_SIZE[1]}", f"--config={config}",
             "--debug", "--logger-scopes=log,proto", f"--log={self.log_path}"],
            env=self.env, stdout=self._output, stderr=self._output)
        try:
            wait_for("weston's socket", self._listening)
        except BaseException:
            self.close()
            raise

    def _listening(self):
        if self.process.poll() is not None:
            raise RuntimeError(f"weston ended with status {self.process.returncode}: {self.log()}")
        return (self.runtime / self.SOCKET).exists()

    def protocol_log(self):
        return self.log_path.read_text(errors="replace") if self.log_path.exists() else ""

    def log(self):
        self._output.seek(0)
        return self._output.read().decode(errors="replace") + self.protocol_log()[-4000:]

    def screenshot(self):
        """The whole output, as weston's screenshooter saves it (a PNG in its working directory)."""
        for old in self.shots.iterdir():
            old.unlink()
        result = subprocess.run(["weston-screenshooter"], cwd=self.shots, env=self.env,
                                capture_output=True, timeout=time_left())
        shots = sorted(self.shots.glob("*.png"))
        if result.returncode != 0 or not shots:
            raise RuntimeError(f"weston-screenshooter failed ({result.returncode}): {result.stderr.decode().strip()}")
        ppm = subprocess.run(["convert", str(shots[-1]), "-depth", "8", "ppm:-"],
                             capture_output=True, timeout=time_left(), check=True).stdout
        return Screenshot(ppm)

    def close(self):
        stop_child(self.process)
        self._output.close()
        self._directory.cleanup()


def window_box(shot):
    """The smallest rectangle (left, top, right, bottom) that holds every pixel that is not the
    background, or None."""
    background = bytes(BACKGROUND)
    rows = [y for y in range(shot.height) if shot.row_differs(y, background)]
    if not rows:
        return None
    columns = [x for x in range(shot.width) if shot.column_differs(x, background, rows[0], rows[-1])]
    return columns[0], rows[0], columns[-1], rows[-1]


class ClientArea:
    """The program's client area inside its decorated window: Qt draws the decoration itself,
    an equal border on the left, the right and the bottom and the title bar on top."""

    def __init__(self, shot, box):
        left, top, right, bottom = box
        border = (right - left + 1 - CLIENT_SIZE[0]) // 2
        self.shot = shot
        self.left = left + border
        self.top = bottom - border - CLIENT_SIZE[1] + 1
        self.title_bar_height = self.top - top

    def is_white(self, x, y):
        return self.shot.is_white(self.left + x, self.top + y)

    def has_dark_pixel(self, x, y, width, height):
        """Whether text is drawn there: some pixel is much darker than a panel's face."""
        return any(max(self.shot.rgb(self.left + x + dx, self.top + y + dy)) < 100
                   for dx in range(width) for dy in range(height))


def frame1_shows(area):
    return all(area.is_white(*point) == ("Frame1" in owners) for point, owners in WHITE_WHEN_SHOWN.items())


def check_window(weston):
    shot = weston.screenshot()
    box = window_box(shot)
    if box is None:
        return None
    width, height = box[2] - box[0] + 1, box[3] - box[1] + 1
    if width < CLIENT_SIZE[0] or height < CLIENT_SIZE[1]:
        return None
    area = ClientArea(shot, box)
    return area if frame1_shows(area) else None


def smoke(program, desktop_id):
    weston = Weston()
    output = tempfile.TemporaryFile()
    process = None
    try:
        environment = dict(weston.env, QT_QPA_PLATFORM="wayland", **sanitizer_overrides())
        process = start_child([program], env=environment, stdout=output, stderr=output)

        def check_running():
            if process.poll() is not None:
                raise AssertionError(f"framehost ended with status {process.returncode}")

        def requested(request):
            check_running()
            return request in weston.protocol_log()
        wait_for(f"the toplevel's title {TITLE!r}", lambda: requested(f'set_title("{TITLE}")'))
        expect("app_id is the desktop ID", requested(f'set_app_id("{desktop_id}")'), True)

        def drawn():
            check_running()
            return check_window(weston)
        area = wait_for("the window with Frame1 shown in the screenshot", drawn)
        expect("decoration above the client area", area.title_bar_height > 10, True)
        for caption, (x, y) in {"Button1": (61, 20), "Button2": (141, 20), "Button3": (222, 20),
                                "Panel2": (245, 61), "Frame1's memo": (40, 300)}.items():
            expect(f"{caption}'s text drawn", area.has_dark_pixel(x - 20, y - 6, 40, 12), True)
        expect("no text in the empty part of Frame1", area.has_dark_pixel(300, 120, 100, 60), False)

        process.send_signal(signal.SIGTERM)
        try:
            expect("exit status after SIGTERM", process.wait(time_left()), 0)
        except subprocess.TimeoutExpired:
            raise AssertionError("framehost still runs 60 s after SIGTERM") from None
    except BaseException:
        output.seek(0)
        sys.stderr.write("---- framehost output\n" + output.read().decode(errors="replace"))
        sys.stderr.write("---- weston output\n" + weston.log())
        raise
    finally:
        if process:
            stop_child(process)
        weston.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--desktop-id", default="org.framehost.framehost")
    parser.add_argument("--timeout", type=int, default=100, help="seconds before the run gives up")
    arguments = parser.parse_args()

    limit_run(arguments.timeout, "the smoke test")

    smoke(arguments.program, arguments.desktop_id)
    print("e2e wayland smoke: passed")


if __name__ == "__main__":
    main()
