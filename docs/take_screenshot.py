#!/usr/bin/env python3
"""Retakes docs/screenshot.png: framehost's window at start, on a private Xvfb, grabbed with
ImageMagick's `import -window` so that the picture is the window itself.

Usage: docs/take_screenshot.py [PROGRAM]   (default build/dev/app/framehost)
"""

import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tests" / "e2e"))

from framehost_e2e import Program  # noqa: E402
from virtual_display import VirtualDisplay, stop_child  # noqa: E402

program_path = sys.argv[1] if len(sys.argv) > 1 else str(ROOT / "build" / "dev" / "app" / "framehost")
with VirtualDisplay(width=800, height=600) as display:
    program = Program(program_path, display)
    try:
        program.wait_until_ready()
        subprocess.run(["import", "-window", str(program.window), str(ROOT / "docs" / "screenshot.png")],
                       env=program.x.env, check=True)
        program.close()
    finally:
        stop_child(program.process)
