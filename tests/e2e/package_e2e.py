#!/usr/bin/env python3
"""framehost's Debian package, checked without installing it: its fields and file list as
dpkg-deb reads them, then its content unpacked with `dpkg -x` into a temporary root, where the
installed files are validated and the unpacked program passes the end-to-end smoke scenario.

Usage: package_e2e.py --deb PATH [--desktop-id ID]
  Without --desktop-id, the ID is the name of the package's one desktop entry, and everything
  else must carry the same.
"""

import argparse
import re
import signal
import subprocess
import tempfile
from pathlib import Path

import framehost_e2e
import installed_e2e
from framehost_e2e import expect
from virtual_display import VirtualDisplay
from x11_client import set_run_deadline, time_left


def field(deb, name):
    return subprocess.run(["dpkg-deb", "--field", str(deb), name], capture_output=True, text=True,
                          check=True, timeout=time_left()).stdout.strip()


def check_fields(deb):
    version, architecture = field(deb, "Version"), field(deb, "Architecture")
    expect("file name", deb.name, f"framehost_{version}_{architecture}.deb")
    expect("Package", field(deb, "Package"), "framehost")
    expect("Recommends", field(deb, "Recommends"), "fonts-wine")
    # Computed from the binary by dpkg-shlibdeps: the C++ runtime and Qt are among them.
    depends = field(deb, "Depends")
    for library in ("libc6", "libstdc++6", "libqt6widgets6"):
        expect(f"Depends names {library}", re.search(rf"(^|, ){re.escape(library)}( |,|$)", depends) is not None, True)
    expect("Maintainer given", bool(re.match(r".+ <[^@>]+@[^>]+>$", field(deb, "Maintainer"))), True)
    description = field(deb, "Description").splitlines()
    expect("Description has a synopsis and an extended part", len(description) > 1 and bool(description[0]), True)


def listed_files(deb):
    """The regular files of the package (dpkg-deb -c), as paths under its root."""
    listing = subprocess.run(["dpkg-deb", "-c", str(deb)], capture_output=True, text=True,
                             check=True, timeout=time_left()).stdout
    files = []
    for line in listing.splitlines():
        mode, *_, path = line.split(maxsplit=5)
        if not mode.startswith("d"):
            files.append(path.removeprefix("./"))
    return sorted(files)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--deb", type=Path, required=True)
    parser.add_argument("--desktop-id")
    parser.add_argument("--timeout", type=int, default=200, help="seconds before the run gives up")
    arguments = parser.parse_args()

    def give_up(number, _frame):
        raise TimeoutError(f"the package check did not finish in {arguments.timeout} s")
    signal.signal(signal.SIGALRM, give_up)
    signal.alarm(arguments.timeout)
    # The waits end a little before, so that a failure says what it waited for.
    set_run_deadline(max(arguments.timeout - 10, arguments.timeout * 0.8))

    deb = arguments.deb
    check_fields(deb)
    files = listed_files(deb)
    entries = [Path(path).stem for path in files if re.fullmatch(r"usr/share/applications/[^/]+\.desktop", path)]
    desktop_id = arguments.desktop_id or (entries[0] if len(entries) == 1 else None)
    expect("files in the package", files, installed_e2e.expected_files("/usr", desktop_id))
    with tempfile.TemporaryDirectory(prefix="framehost-package-") as root:
        subprocess.run(["dpkg", "-x", str(deb), root], check=True, timeout=time_left())
        installed_e2e.check(Path(root), "/usr", desktop_id)
        with VirtualDisplay() as display:
            framehost_e2e.selectors(str(Path(root) / "usr/bin/framehost"), display)
    print(f"e2e package {deb.name}: passed")


if __name__ == "__main__":
    main()
