#!/usr/bin/env python3
"""framehost as installed: the files an install lays down under a prefix, validated with the
desktop's own tools, and the installed program run on a private Xvfb, where its window must
carry the desktop ID and show the installed icon's very pixels; the installed tools convert a
form description there and back.

Usage: installed_e2e.py --desktop-id ID (--build DIR | --root DIR) [--prefix /usr]
  --build: install that build tree with `cmake --install` into a temporary DESTDIR first;
  --root:  check a tree that is already there (an unpacked package).
"""

import argparse
import configparser
import gzip
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from framehost_e2e import Program, expect
from run_limits import limit_run
from virtual_display import VirtualDisplay, stop_child
from x11_client import time_left


def installed_files(root):
    return sorted(str(path.relative_to(root)) for path in root.rglob("*") if path.is_file() or path.is_symlink())


PACKAGES = ("framehost", "framehost-tools")


def expected_files(prefix, desktop_id, packages=PACKAGES):
    """What each package (each install component) lays down under the prefix."""
    contents = {
        "framehost": ["bin/framehost", f"share/applications/{desktop_id}.desktop",
                      f"share/icons/hicolor/32x32/apps/{desktop_id}.png",
                      f"share/metainfo/{desktop_id}.metainfo.xml", "share/man/man1/framehost.1.gz"],
        "framehost-tools": ["bin/formconv", "bin/formview", "bin/rescomp", "share/man/man1/formconv.1.gz",
                            "share/man/man1/formview.1.gz", "share/man/man1/rescomp.1.gz",
                            "share/applications/org.framehost.formview.desktop",
                            "share/thumbnailers/org.framehost.formview.thumbnailer",
                            "share/mime/packages/framehost-tools.xml"],
    }
    prefix = prefix.strip("/")
    return sorted(f"{prefix}/{path}" for package in packages
                  for path in [*contents[package], f"share/doc/{package}/copyright", f"share/doc/{package}/changelog.gz"])


def changelog_version(share, package="framehost"):
    """The newest version in a package's changelog: 'framehost (0.1) unstable; ...'."""
    with gzip.open(share / "doc" / package / "changelog.gz", "rt", encoding="utf-8") as changelog:
        first = changelog.readline()
    match = re.match(r"^framehost \(([^)]+)\) ", first)
    if not match:
        raise AssertionError(f"{package}'s changelog starts with {first!r}")
    return match.group(1)


def validate(tool, path):
    """Runs a validator; it must succeed and report no error."""
    result = subprocess.run([*tool, str(path)], capture_output=True, text=True, timeout=time_left())
    report = (result.stdout + result.stderr).strip()
    errors = [line for line in report.splitlines() if re.match(r"^(E:|.*\berror\b)", line, re.IGNORECASE)]
    if result.returncode != 0 or errors:
        raise AssertionError(f"{' '.join(tool)} {path.name} failed ({result.returncode}):\n{report}")


def check_desktop_entry(path, desktop_id):
    validate(["desktop-file-validate"], path)
    entry = configparser.ConfigParser(interpolation=None, strict=True)
    entry.optionxform = str
    entry.read(path, encoding="utf-8")
    keys = entry["Desktop Entry"]
    expect("desktop entry has keywords", bool(keys.get("Keywords")), True)
    for key, value in {"Type": "Application", "Name": "framehost", "Categories": "Utility;",
                       "Exec": "framehost", "Icon": desktop_id, "StartupWMClass": desktop_id}.items():
        expect(f"desktop entry's {key}", keys.get(key), value)


def check_metainfo(path, desktop_id, version):
    validate(["appstreamcli", "validate", "--pedantic", "--no-net"], path)
    component = ElementTree.parse(path).getroot()
    expect("metainfo id", component.findtext("id"), desktop_id)
    expect("launchable", [(item.get("type"), item.text) for item in component.findall("launchable")],
           [("desktop-id", f"{desktop_id}.desktop")])
    expect("project licence", component.findtext("project_license"), "MIT")
    expect("newest release", component.find("releases/release").get("version"), version)
    for element in ("summary", "description"):
        expect(f"metainfo has a {element}", component.find(element) is not None, True)


def png_pixels(path):
    """The PNG's pixels as 0xAARRGGBB values, rows top to bottom, read by ImageMagick."""
    size = subprocess.run(["identify", "-format", "%w %h", str(path)], capture_output=True, text=True,
                          check=True, timeout=time_left()).stdout.split()
    rgba = subprocess.run(["convert", str(path), "-depth", "8", "RGBA:-"], capture_output=True,
                          check=True, timeout=time_left()).stdout
    pixels = [rgba[i + 3] << 24 | rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2] for i in range(0, len(rgba), 4)]
    return int(size[0]), int(size[1]), pixels


def window_icon(program):
    """The running window's _NET_WM_ICON: (width, height, pixels) of its first image."""
    values = program.x.window_cardinals(program.window, "_NET_WM_ICON")
    if len(values) < 2:
        raise AssertionError("the window has no _NET_WM_ICON")
    width, height = values[0], values[1]
    return width, height, values[2:2 + width * height]


def check_running_program(binary, display, desktop_id, icon):
    program = Program(str(binary), display)
    try:
        program.wait_until_ready()
        expect("WM_CLASS", program.x.window_property(program.window, "WM_CLASS"),
               f'WM_CLASS(STRING) = "framehost", "{desktop_id}"')
        width, height, pixels = png_pixels(icon)
        expect("icon size", (width, height), (32, 32))
        shown = window_icon(program)
        expect("the window icon's size", shown[:2], (width, height))
        differing = [index for index, (a, b) in enumerate(zip(shown[2], pixels)) if a != b]
        expect("pixels where the installed icon differs from the window's (x, y)",
               [(index % width, index // width) for index in differing[:8]], [])
        expect("transparent pixels (from the icon's mask)", sum(1 for p in pixels if p >> 24 == 0) > 0, True)
        expect("exit status after closing the window", program.close(), 0)
    except BaseException:
        sys.stderr.write("---- framehost output\n" + program.log())
        raise
    finally:
        stop_child(program.process)


def run_tool(tool, *arguments):
    result = subprocess.run([str(tool), *map(str, arguments)], capture_output=True, text=True, timeout=time_left())
    if result.returncode != 0:
        raise AssertionError(f"{tool.name} {' '.join(map(str, arguments))} failed ({result.returncode}):\n"
                             f"{result.stdout}{result.stderr}")
    return result.stdout


def check_tools(bin_directory):
    """The installed formconv, formview and rescomp: their help, a description there and back,
    and its picture without a display."""
    formconv, formview, rescomp = bin_directory / "formconv", bin_directory / "formview", bin_directory / "rescomp"
    expect("formconv --help", run_tool(formconv, "--help").startswith("usage: formconv "), True)
    expect("rescomp --help", run_tool(rescomp, "--help").startswith("usage: rescomp "), True)
    expect("formview --help", run_tool(formview, "--help").startswith("usage: formview "), True)
    text = "object Form1: TForm1\n  Caption = 'Hello'\nend\n"
    with tempfile.TemporaryDirectory(prefix="framehost-tools-") as folder:
        folder = Path(folder)
        (folder / "Form1.dfm").write_text(text, encoding="utf-8")
        run_tool(formconv, folder / "Form1.dfm", folder / "TFORM1.bin")
        expect("binary stream signature", (folder / "TFORM1.bin").read_bytes()[:4], b"TPF0")
        run_tool(formconv, "--to-text", folder / "TFORM1.bin", folder / "back.dfm")
        expect("the description back as text", (folder / "back.dfm").read_text(encoding="utf-8"), text)
        run_tool(formview, "--png", folder / "Form1.png", folder / "TFORM1.bin")
        expect("formview's picture is a PNG", (folder / "Form1.png").read_bytes()[:8], b"\x89PNG\r\n\x1a\n")
        (folder / "forms.rc").write_text('TFORM1 RCDATA "TFORM1.bin"\n', encoding="ascii")
        run_tool(rescomp, "-o", folder / "table.cpp", folder / "forms.rc")
        expect("resource table names the form", "TFORM1" in (folder / "table.cpp").read_text(), True)


def check(root, prefix, desktop_id, packages=PACKAGES):
    expect("installed files", installed_files(root), expected_files(prefix, desktop_id, packages))
    share = root / prefix.strip("/") / "share"
    if "framehost-tools" in packages:
        check_tools(root / prefix.strip("/") / "bin")
    if "framehost" not in packages:
        return
    check_desktop_entry(share / "applications" / f"{desktop_id}.desktop", desktop_id)
    check_metainfo(share / "metainfo" / f"{desktop_id}.metainfo.xml", desktop_id, changelog_version(share))
    with VirtualDisplay() as display:
        check_running_program(root / prefix.strip("/") / "bin" / "framehost", display, desktop_id,
                              share / "icons" / "hicolor" / "32x32" / "apps" / f"{desktop_id}.png")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    where = parser.add_mutually_exclusive_group(required=True)
    where.add_argument("--build", type=Path)
    where.add_argument("--root", type=Path)
    parser.add_argument("--prefix", default="/usr")
    parser.add_argument("--desktop-id", required=True)
    parser.add_argument("--timeout", type=int, default=100, help="seconds before the run gives up")
    arguments = parser.parse_args()

    limit_run(arguments.timeout, "the install check")

    if arguments.root:
        check(arguments.root, arguments.prefix, arguments.desktop_id)
    else:
        with tempfile.TemporaryDirectory(prefix="framehost-install-") as destdir:
            subprocess.run(["cmake", "--install", str(arguments.build), "--prefix", arguments.prefix],
                           env={**os.environ, "DESTDIR": destdir}, check=True,
                           stdout=subprocess.DEVNULL, timeout=time_left())
            check(Path(destdir), arguments.prefix, arguments.desktop_id)
    print("e2e installed files: passed")


if __name__ == "__main__":
    main()
