#!/usr/bin/env python3
"""framehost in the hands, under openbox with real X input: the keyboard's focus is drawn,
Return and keypad Enter click the focused selector, the arrow keys move among neighbours, and
a frame scrolls by the platform's steps, each read from the window's own pixels.

Usage: keyboard_and_mouse_e2e.py --program PATH --scenario NAME   (NAME from SCENARIOS below)
"""

from framehost_e2e import CLIENT_SIZE, main, under_window_manager
from x11_client import wait_for

# A selector's face, well inside the window manager's reach of nothing: its design rectangle
# in window pixels (Left, Top, Width, Height on Panel1, which starts at the window's top).
SELECTOR_RECTS = {"Button1": (24, 8, 75, 25), "Button2": (104, 8, 75, 25), "Button3": (185, 8, 75, 25)}


def button_pixels(shot, button):
    left, top, width, height = SELECTOR_RECTS[button]
    return [shot.rgb(x, y) for y in range(top, top + height) for x in range(left, left + width)]


def wait_until_drawn_otherwise(program, button, before, how):
    """Waits until button's face differs from the pixels it showed before."""
    seen = []

    def probe():
        seen[:] = [button_pixels(program.x.screenshot(program.window), button)]
        return seen[0] != before
    try:
        wait_for(f"{button} to show the focus mark after {how}", probe)
    except AssertionError as error:
        raise AssertionError(f"{error}; its face stayed pixel for pixel as it was unfocused") from None
    return seen[0]


def focus_mark(path, display):
    # The window opens with the focus on Button1, unmarked as after a click; Button2 and
    # Button3 are plainly unfocused then.
    def body(program):
        start = program.x.screenshot(program.window)
        program.x.key("Tab")
        wait_until_drawn_otherwise(program, "Button2", button_pixels(start, "Button2"), "Tab")
        plain1 = button_pixels(program.x.screenshot(program.window), "Button1")
        program.x.key("Tab")
        wait_until_drawn_otherwise(program, "Button3", button_pixels(start, "Button3"), "a second Tab")
        program.x.key("shift+Tab", "shift+Tab")
        wait_until_drawn_otherwise(program, "Button1", plain1, "Shift+Tab twice")
    under_window_manager(path, display, body)


def enter_clicks_the_focused_selector(path, display):
    def body(program):
        for keys, frame in ((["Tab", "Return"], "Frame2"), (["Tab", "KP_Enter"], "Frame3"),
                            (["shift+Tab", "shift+Tab", "Return"], "Frame1"),
                            (["Tab", "Tab", "KP_Enter"], "Frame3")):
            program.x.key(*keys)
            program.wait_until_shown(frame)
    under_window_manager(path, display, body)


def right_from_button3_wraps_to_button1(path, display):
    def body(program):
        program.click_selector("Button3")
        program.wait_until_shown("Frame3")
        # Right moves the focus without clicking; Space then clicks what has it.
        program.x.key("Right", "space")
        program.wait_until_shown("Frame1")
        program.x.key("Right", "Right", "space")
        program.wait_until_shown("Frame3")
    under_window_manager(path, display, body)


# Frame1 begins inside Panel3's bevel, at window y 83; its memo lies at window x 24..241, its
# top edge 207 below the frame's. Along x = 100 nothing else of the frame lies, so the first
# row there that is not the frame's face is the memo's top edge.
MEMO_COLUMN = 100
FRAME_TOP = 83
MEMO_TOP_UNSCROLLED = FRAME_TOP + 207


def memo_top(program):
    shot = program.x.screenshot(program.window)
    face = shot.rgb(MEMO_COLUMN, FRAME_TOP + 2)
    for y in range(FRAME_TOP + 2, CLIENT_SIZE[1]):
        if shot.rgb(MEMO_COLUMN, y) != face:
            return y
    return None


def wait_for_memo_top(program, expected, after):
    seen = []

    def probe():
        seen[:] = [memo_top(program)]
        return seen[0] == expected
    try:
        wait_for(f"Frame1's memo to begin at window y {expected} after {after}", probe)
    except AssertionError as error:
        raise AssertionError(f"{error}; it begins at {seen[0]}") from None


def scroll_steps(path, display):
    def body(program):
        wait_for_memo_top(program, MEMO_TOP_UNSCROLLED, "start-up")
        # The vertical bar runs down the window's right edge to the bottom of the client area
        # (there is no horizontal one); its down arrow is at its lower end.
        width, height = CLIENT_SIZE
        program.x.click(program.window, width - 5, height - 5)
        wait_for_memo_top(program, MEMO_TOP_UNSCROLLED - 8, "one click on the down arrow")
        # The pointer over the frame's plain face, clear of the memo and the bar: one notch.
        program.x.run("xdotool", "mousemove", "--window", str(program.window), "400", str(FRAME_TOP + 60),
                      "click", "5")
        wait_for_memo_top(program, MEMO_TOP_UNSCROLLED - 8 - 24, "one wheel notch")
    under_window_manager(path, display, body)


SCENARIOS = {
    "focus_mark": focus_mark,
    "enter_clicks_the_focused_selector": enter_clicks_the_focused_selector,
    "right_from_button3_wraps_to_button1": right_from_button3_wraps_to_button1,
    "scroll_steps": scroll_steps,
}


if __name__ == "__main__":
    main(SCENARIOS, __doc__)
