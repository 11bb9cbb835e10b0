#!/usr/bin/env python3
"""framehost's memo under a paste, with real X input on a bare Xvfb: Ctrl+V, Shift+Insert and
a middle click when nothing owns the clipboard and the primary selection, on a display where
nothing ever owned them and after an owner (xclip) has quit, and when an owner holds text. The
program goes on, the memo's text is unchanged or holds the text once a paste, and closing the
window ends it with status 0.

Usage: memo_paste_e2e.py --program PATH --scenario NAME   (NAME from SCENARIOS below)
"""

from framehost_e2e import MEMO_POINTS, expect, main, run_program
from virtual_display import start_child, stop_child
import subprocess

from x11_client import wait_for

SELECTIONS = ("clipboard", "primary")


def owner_text(program, selection):
    result = program.x.run("xclip", "-o", "-selection", selection, check=False)
    return result.stdout.decode() if result.returncode == 0 else None


def paste_every_way(program):
    program.click(MEMO_POINTS["Frame1"])
    program.x.key("ctrl+End", "ctrl+v", "shift+Insert")
    x, y = program.at(MEMO_POINTS["Frame1"])
    program.x.run("xdotool", "mousemove", "--window", str(program.window), str(x), str(y), "click", "2")
    # The copy comes after the pastes in the program's queue, so its text is what they left.
    expect("Frame1's memo after pasting nothing", program.memo_text("Frame1"), "Frame1")


def nothing_ever_owned(path, display):
    run_program(path, display, paste_every_way)


def own_selections(program, owners, text="owned by xclip"):
    """Makes xclip own the clipboard and the primary selection with text; its processes go
    into owners, for the caller to stop."""
    for selection in SELECTIONS:
        owner = start_child(["xclip", "-quiet", "-selection", selection, "-i"], env=program.x.env,
                            stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        owners.append(owner)
        owner.stdin.write(text.encode())
        owner.stdin.close()
        wait_for(f"xclip to own the {selection} selection",
                 lambda: owner_text(program, selection) == text,
                 seen=lambda: f"the {selection} selection holding {owner_text(program, selection)!r}")


def owner_has_quit(path, display):
    def body(program):
        owners = []
        try:
            own_selections(program, owners)
        finally:
            for owner in owners:
                stop_child(owner)
        for selection in SELECTIONS:
            wait_for(f"the {selection} selection to have no owner once xclip quit",
                     lambda: owner_text(program, selection) is None,
                     seen=lambda: f"it holding {owner_text(program, selection)!r}")
        paste_every_way(program)
    run_program(path, display, body)


def held_text_arrives_once(path, display):
    """Each way in, with xclip holding text, inserts that text once: the memo's text is
    "Frame1" and one more copy of it after each way, wherever the way put it."""
    held = "held by xclip"

    def body(program):
        program.click(MEMO_POINTS["Frame1"])
        ways = {
            "Ctrl+V": lambda: program.x.key("ctrl+End", "ctrl+v"),
            "Shift+Insert": lambda: program.x.key("ctrl+End", "shift+Insert"),
            "the middle button": lambda: program.x.run(
                "xdotool", "mousemove", "--window", str(program.window), *map(str, program.at(MEMO_POINTS["Frame1"])),
                "click", "2"),
        }
        for pastes, (way, paste) in enumerate(ways.items(), start=1):
            owners = []
            try:
                own_selections(program, owners, held)
                paste()
                # Reading the memo copies it, which takes the clipboard from xclip; the paste
                # came first in the program's queue, so the copy is what it left.
                text = program.memo_text("Frame1")
            finally:
                for owner in owners:
                    stop_child(owner)
            expect(f"copies of the held text after {way}", text.count(held), pastes)
            expect(f"the memo's own text after {way}", text.replace(held, ""), "Frame1")
    run_program(path, display, body)


SCENARIOS = {
    "nothing_ever_owned": nothing_ever_owned,
    "owner_has_quit": owner_has_quit,
    "held_text_arrives_once": held_text_arrives_once,
}


if __name__ == "__main__":
    main(SCENARIOS, __doc__)
