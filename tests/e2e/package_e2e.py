#!/usr/bin/env python3
"""framehost's Debian packages, checked without installing them: their fields and file lists
as dpkg-deb reads them, then their content unpacked with `dpkg -x` into one temporary root,
where the installed files are validated, the unpacked tools convert a description and the
unpacked program passes the end-to-end smoke scenario.

Usage: package_e2e.py --deb PATH --deb PATH [--desktop-id ID]
  One .deb of each package (framehost, framehost-tools). Without --desktop-id, the ID is the
  name of framehost's one desktop entry, and everything else must carry the same.
"""

import argparse
import re
import subprocess
import tempfile
from pathlib import Path

import framehost_e2e
import installed_e2e
from framehost_e2e import expect
from run_limits import limit_run
from virtual_display import VirtualDisplay
from x11_client import time_left


def field(deb, name):
    return subprocess.run(["dpkg-deb", "--field", str(deb), name], capture_output=True, text=True,
                          check=True, timeout=time_left()).stdout.strip()


# What each package relies on beyond dpkg-shlibdeps' libraries, and the libraries it must name
# (patterns: ICU's package carries its version in its name).
RELATIONS = {
    "framehost": {"Recommends": "fonts-wine, qt6-translations-l10n", "Suggests": "fonts-noto-cjk",
                  "libraries": ("libc6", r"libstdc\+\+6", "libqt6widgets6")},
    "framehost-tools": {"Recommends": "fonts-wine", "Suggests": "fonts-noto-cjk",
                        "libraries": ("libc6", r"libstdc\+\+6", "libicu[0-9]+", "libqt6widgets6")},
}


def check_fields(deb):
    package, version, architecture = field(deb, "Package"), field(deb, "Version"), field(deb, "Architecture")
    expect("file name", deb.name, f"{package}_{version}_{architecture}.deb")
    expect("a known package", package in RELATIONS, True)
    for name in ("Recommends", "Suggests"):
        expect(f"{package}'s {name}", field(deb, name), RELATIONS[package][name])
    # Computed from the binaries by dpkg-shlibdeps: the C++ runtime (and Qt, ICU) among them.
    depends = field(deb, "Depends")
    for library in RELATIONS[package]["libraries"]:
        expect(f"{package}'s Depends names {library}",
               re.search(rf"(^|, ){library}( |,|$)", depends) is not None, True)
    expect(f"{package}'s Maintainer given", bool(re.match(r".+ <[^@>]+@[^>]+>$", field(deb, "Maintainer"))), True)
    expect(f"{package} has no Homepage (the project has none)", field(deb, "Homepage"), "")
    description = field(deb, "Description").splitlines()
    expect(f"{package}'s Description has a synopsis and an extended part",
           len(description) > 1 and bool(description[0]), True)
    expect(f"{package}'s synopsis is not repeated", description[1].strip() != description[0].strip(), True)
    return package, version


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
    parser.add_argument("--deb", type=Path, action="append", required=True)
    parser.add_argument("--desktop-id")
    parser.add_argument("--timeout", type=int, default=200, help="seconds before the run gives up")
    arguments = parser.parse_args()

    limit_run(arguments.timeout, "the package check")

    debs = {}
    versions = set()
    for deb in arguments.deb:
        package, version = check_fields(deb)
        debs[package] = deb
        versions.add(version)
    expect("packages", sorted(debs), sorted(installed_e2e.PACKAGES))
    expect("one version for all packages", len(versions), 1)
    entries = [Path(path).stem for path in listed_files(debs["framehost"])
               if re.fullmatch(r"usr/share/applications/[^/]+\.desktop", path)]
    desktop_id = arguments.desktop_id or (entries[0] if len(entries) == 1 else None)
    for package, deb in debs.items():
        expect(f"files in {package}", listed_files(deb), installed_e2e.expected_files("/usr", desktop_id, [package]))
    with tempfile.TemporaryDirectory(prefix="framehost-package-") as root:
        for deb in debs.values():
            subprocess.run(["dpkg", "-x", str(deb), root], check=True, timeout=time_left())
        share = Path(root) / "usr/share"
        for package in debs:
            expect(f"{package}'s changelog is of its version", installed_e2e.changelog_version(share, package),
                   versions.copy().pop())
        installed_e2e.check(Path(root), "/usr", desktop_id)
        with VirtualDisplay() as display:
            framehost_e2e.selectors(str(Path(root) / "usr/bin/framehost"), display)
    print(f"e2e packages {', '.join(deb.name for deb in debs.values())}: passed")


if __name__ == "__main__":
    main()
