# SPDX-License-Identifier: GPL-3.0-or-later
"""The program itself on a real X server, with openbox and with no window
manager, at the sizes of the classroom's displays, driven by real key and
mouse events. What the X server shows is compared with the probe's picture
of the same state at the same zoom, and every window's frame and client are
measured against the screen:

  fit        --zoom fit: the largest zoom at which every screen fits, the
             window centred in the available area, frame included, drawn
             whole; then every zoom key from there (Ctrl+plus stops at the
             fit, Ctrl+minus steps down, Ctrl+0), each drawn whole at once
             and inside the screen; F11 in (the whole display, drawn to its
             last row) and out (the window exactly as it was).
  named      --zoom N named at start: drawn as the probe draws it at N %,
             the window centred in the available area, frame included;
             then Ctrl+minus and Ctrl+plus back, each drawn so and inside.
  lesson     clicks at the fit zoom, where the probe says the controls are
             drawn, through a hub, a lesson and the exercise screen: each
             screen the one the probe shows, drawn as the probe draws it,
             inside the screen.
  fast keys  sequences of keys through screens and steps, sent with no
             delay at all and 20 ms apart, ending each time on the same
             screen, focus and state (the same pixels) as when typed 400 ms
             apart.

  window_system.py PROGRAM PROBE [ROW PREFIX...]
Rows are named "WM SIZE TEST" ("openbox 1280x800 fit"); those that start with
a prefix given run ("none", "openbox 1024x768"), or all with none given.
TESTEK_FAST_RUNS sets how many runs a fast-key row makes (20 by default)."""

import os
import subprocess
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Display, Probe, Program, run  # noqa: E402

MANAGERS = ["none", "openbox"]
SIZES = [(1024, 768), (1280, 800), (1920, 1080), (3840, 2160)]
# The zoom keys' steps, as the README gives them to the teacher.
STEPS = [100, 125, 150, 175, 200, 250, 300, 350, 400]
FAST_KEYS = {
    # Through the main screen, a hub, a lesson's steps and back, with the
    # focus moved by Tab between them and by each screen on arrival.
    "through a lesson": ["space", "shift+Tab", "Right", "Tab", "Tab", "space", "space", "space", "space", "Tab",
                         "space"],
    # From the main screen to a hub and back six times, each screen left
    # while the desktop is still bringing it, then into a lesson and a step.
    "back and forth": ["space", "Right"] + ["Tab", "Tab", "space", "space"] * 6 + ["Tab", "space", "space"],
}
FAST_DELAYS = [0, 20]  # ms between keys; 0 sends them all at once
SETTLE = 8.0  # seconds a change may take to show before it counts as not drawn


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def pixels(path, crop=None):
    """The RGB bytes of a picture, or of a part of it: (width, height, bytes)."""
    args = ["convert", path]
    if crop:
        x, y, w, h = crop
        args += ["-crop", f"{w}x{h}+{x}+{y}", "+repage"]
        size = (w, h)
    else:
        size = tuple(int(n) for n in run(["identify", "-format", "%w %h", path]).split())
    data = subprocess.run(args + ["-depth", "8", "rgb:-"], capture_output=True, check=True, timeout=120).stdout
    return size[0], size[1], data


def differing(path, crop, expected):
    """How many pixels of a part of one picture differ from another picture."""
    x, y, w, h = crop
    done = subprocess.run(["compare", "-metric", "AE", "(", path, "-crop", f"{w}x{h}+{x}+{y}", "+repage", ")",
                           expected, "null:"], capture_output=True, text=True, timeout=120)
    try:
        return int(float(done.stderr.split()[0]))
    except (ValueError, IndexError):
        return None


class Session:
    """One display, the program on it, and the probe beside it."""

    def __init__(self, tools, manager, size, args):
        self.tools = tools
        self.display = Display(size[0], size[1], manager)
        self.program = Program(self.display, tools.program, args)
        self.probe = Probe(tools.probe)
        self.work = tempfile.mkdtemp(prefix="testek-x-")
        self.probe_zoom = 100

    def close(self):
        self.program.close()
        self.probe.close()
        self.display.close()
        run(["rm", "-rf", self.work])

    def window(self, timeout=SETTLE):
        """The one window the program shows, once there is exactly one."""
        deadline = time.monotonic() + timeout
        while True:
            shown = self.program.shown()
            if len(shown) == 1:
                return shown[0]
            if time.monotonic() > deadline:
                ended = self.program.process.poll()
                raise Failure(f"{len(shown)} windows shown, not one"
                              + (f"; the program ended with {ended}: {self.program.process.stderr.read()[-2000:]}"
                                 if ended is not None else ""))
            time.sleep(0.05)

    def zoom_of(self, window, screen):
        """The zoom the window is drawn at, from its size in device pixels."""
        _, _, w, h = window.client()
        for percent in range(100, 1500):
            if round(screen["clientWidth"] * percent / 100) == w:
                return percent
        raise Failure(f"a window {w} wide is no zoom of {screen['clientWidth']}")

    def probe_at(self, percent):
        if percent != self.probe_zoom:
            self.probe(f"zoom {percent}")
            self.probe_zoom = percent

    def drawn_as_probe(self, percent, what):
        """Waits until the shown window shows the probe's picture of the shown
        screen at `percent`, its client area pixel for pixel."""
        self.probe_at(percent)
        screen = self.probe.shown()
        expected = os.path.join(self.work, "probe.png")
        self.probe(f"shot {screen['name']} {expected}")
        ew, eh, want = pixels(expected)
        deadline = time.monotonic() + SETTLE
        while True:
            window = self.window()
            check(window.name() == screen["caption"],
                  f"{what}: the window is '{window.name()}', the probe shows '{screen['caption']}'")
            x, y, w, h = window.client()
            shot = os.path.join(self.work, "screen.png")
            self.display.screenshot(shot)
            # The client area lies below the menu bar, at the bottom of the window.
            got = None
            top = y + client_top(self.tools, screen, percent)
            if w == ew and top + eh <= y + h and x >= 0 and y + h <= self.display.height and x + w <= self.display.width:
                _, _, got = pixels(shot, (x, top, ew, eh))
            if got == want:
                return window, screen
            if time.monotonic() > deadline:
                bad = differing(shot, (x, top, ew, eh), expected) if got else None
                keep = os.environ.get("TESTEK_X_KEEP")
                if keep:
                    run(["cp", shot, os.path.join(keep, "screen.png")])
                    run(["cp", expected, os.path.join(keep, "probe.png")])
                raise Failure(f"{what}: the window at {x},{y} {w}x{h} does not show the probe's {ew}x{eh} "
                              f"picture of {screen['name']} at {percent} %"
                              + (f" ({bad} pixels differ)" if bad is not None else ""))
            time.sleep(0.1)

    def inside(self, window, what):
        """The frame and the client lie wholly inside the available area."""
        ax, ay, aw, ah = self.display.available()
        ox, oy, ow, oh = window.outer()
        check(ox >= ax and oy >= ay and ox + ow <= ax + aw and oy + oh <= ay + ah,
              f"{what}: the frame {ow}x{oh} at {ox},{oy} leaves the area {aw}x{ah} at {ax},{ay}")
        if not self.display.manager:
            check(window.frame_extents() == (0, 0, 0, 0), f"{what}: a frame without a window manager")
        return (ox - ax, ax + aw - ox - ow, oy - ay, ay + ah - oy - oh)

    def key(self, *keys, delay=100):
        self.display.xdotool("key", "--delay", str(delay), *keys)

    def click(self, window, screen, control, percent, at=None):
        """A click where the probe draws a control of the shown screen."""
        c = next(c for c in screen["controls"] if c["name"] == control)
        check(c["visible"] and c["enabled"], f"{screen['name']}.{control} cannot be clicked")
        x, y, w, h = window.client()
        top = y + client_top(self.tools, screen, percent)
        cx, cy = at if at else (c["left"] + c["width"] / 2, c["top"] + c["height"] / 2)
        px, py = x + round(cx * percent / 100), top + round(cy * percent / 100)
        self.display.xdotool("mousemove", str(px), str(py), "click", "1")
        # Away again, so that nothing is drawn as under the pointer.
        self.display.xdotool("mousemove", str(self.display.width - 1), str(self.display.height - 1))


def zoom_in(percent, fit):
    """Ctrl+plus: the next step, no further than the fit."""
    step = next((s for s in STEPS if s > percent), percent)
    return max(percent, min(step, fit))


def largest_fitting(sizes, frame, area, percent_limit=1500):
    """The largest zoom at which windows of `sizes` (at 100 %) with `frame`
    fit `area`."""
    best = 100
    for percent in range(100, percent_limit):
        if all(w * percent / 100 + frame[0] + frame[1] <= area[0]
               and h * percent / 100 + frame[2] + frame[3] <= area[1] for w, h in sizes):
            best = percent
    return best


def window_sizes(tools):
    """Every screen's window at 100 %, menu bar included, as the X server
    has them: the client sizes from the probe, the menu bar measured on the
    exercise screen."""
    probe = Probe(tools.probe)
    try:
        screens = probe.state()["screens"]
    finally:
        probe.close()
    session = Session(tools, "none", (1280, 1024), [])
    try:
        main = session.probe.shown()
        window = session.window()
        session.click(window, main, "Button3", 100)
        deadline = time.monotonic() + SETTLE
        while session.window().name() == main["caption"]:
            check(time.monotonic() < deadline, "the exercise screen did not come")
            time.sleep(0.05)
        session.probe("click Form1.Button3")
        exercise = session.probe.shown()
        menu = session.window().client()[3] - exercise["clientHeight"]
    finally:
        session.close()
    tools.menu = menu
    return [(s["clientWidth"], s["clientHeight"] + (menu if s["menu"] else 0)) for s in screens]


def fitted(session, sizes):
    """The main screen, its window and its zoom, once --zoom fit has set the
    largest zoom at which windows of `sizes` fit with the frame the window
    manager gives it: the zoom first shown may be 100 %, before the desktop
    has framed the window."""
    main = session.probe.shown()
    window = session.window()
    deadline = time.monotonic() + SETTLE
    while True:
        percent = session.zoom_of(window, main)
        expected = largest_fitting(sizes, window.frame_extents(), session.display.available()[2:])
        if percent == expected or time.monotonic() > deadline:
            break
        time.sleep(0.1)
    check(percent == expected, f"--zoom fit drew at {percent} %, the largest that fits is {expected} %")
    return main, window, percent


def fit(tools, manager, size, sizes):
    session = Session(tools, manager, size, ["--zoom", "fit"])
    try:
        main, window, percent = fitted(session, sizes)
        window, _ = session.drawn_as_probe(percent, "--zoom fit")
        left, right, top, bottom = session.inside(window, "--zoom fit")
        check(abs(left - right) <= 1 and abs(top - bottom) <= 1,
              f"--zoom fit: not centred, {left} px left, {right} right, {top} above, {bottom} below")

        # Ctrl+plus goes no further than the fit.
        session.key("ctrl+plus")
        window, _ = session.drawn_as_probe(percent, "Ctrl+plus at the fit")
        session.inside(window, "Ctrl+plus at the fit")
        # Ctrl+minus down every step; Ctrl+plus up every step, stopping at
        # the fit, and at the last step if the fit lies beyond it.
        below = [s for s in STEPS if s < percent][::-1]
        for step in below:
            session.key("ctrl+minus")
            window, _ = session.drawn_as_probe(step, f"Ctrl+minus to {step} %")
            session.inside(window, f"Ctrl+minus to {step} %")
        up = [100]
        while zoom_in(up[-1], percent) != up[-1]:
            up.append(zoom_in(up[-1], percent))
        up = up[1:]
        for step in up + [up[-1] if up else 100]:
            session.key("ctrl+plus")
            window, _ = session.drawn_as_probe(step, f"Ctrl+plus to {step} %")
            session.inside(window, f"Ctrl+plus to {step} %")
        session.key("ctrl+0")
        window, _ = session.drawn_as_probe(100, "Ctrl+0")
        session.inside(window, "Ctrl+0")
        for step in up:
            session.key("ctrl+plus")
        window, _ = session.drawn_as_probe(up[-1] if up else 100, "Ctrl+plus back up")
        before = window.client()

        # F11: the whole display, then the window exactly as it was.
        session.key("F11")
        deadline = time.monotonic() + SETTLE
        while window.client() != (0, 0) + size and time.monotonic() < deadline:
            time.sleep(0.1)
        check(window.client() == (0, 0) + size, f"F11: the window is {window.client()}, not the display")
        check(window.frame_extents() == (0, 0, 0, 0), "F11: a frame")
        full_screen(session, main, size)
        session.key("F11")
        deadline = time.monotonic() + SETTLE
        while window.client() != before and time.monotonic() < deadline:
            time.sleep(0.1)
        check(window.client() == before, f"F11 again: the window is {window.client()}, not {before}")
        window, _ = session.drawn_as_probe(up[-1] if up else 100, "F11 again")
        session.inside(window, "F11 again")
    finally:
        session.close()


def named(tools, manager, size, percent):
    """--zoom N at start, then a step down and back up with the zoom keys."""
    session = Session(tools, manager, size, ["--zoom", str(percent)])
    try:
        window = session.window()
        # The window the desktop has framed stands centred, however it was
        # placed at first.
        deadline = time.monotonic() + SETTLE
        while True:
            window, _ = session.drawn_as_probe(percent, f"--zoom {percent}")
            try:
                left, right, top, bottom = session.inside(window, f"--zoom {percent}")
                check(abs(left - right) <= 1 and abs(top - bottom) <= 1,
                      f"--zoom {percent}: not centred, {left} px left, {right} right, {top} above, {bottom} below")
                break
            except Failure:
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.1)
        below = zoom_down(percent)
        session.key("ctrl+minus")
        window, _ = session.drawn_as_probe(below, f"Ctrl+minus from --zoom {percent}")
        session.inside(window, f"Ctrl+minus from --zoom {percent}")
        session.key("ctrl+plus")
        window, _ = session.drawn_as_probe(percent, f"Ctrl+plus back to {percent} %")
        session.inside(window, f"Ctrl+plus back to {percent} %")
    finally:
        session.close()


def zoom_down(percent):
    """Ctrl+minus: the step below."""
    return max([s for s in STEPS if s < percent] or [100])


def full_screen(session, main, size):
    """Full screen: the screen's picture as the probe draws it full screen,
    centred, and the display painted to its last row and column."""
    shot = os.path.join(session.work, "screen.png")
    deadline = time.monotonic() + SETTLE
    while True:
        session.display.screenshot(shot)
        width, height = size
        _, _, edges = pixels(shot, (0, height - 1, width, 1))
        _, _, column = pixels(shot, (width - 1, 0, 1, height))
        painted = len(set(edges[i:i + 3] for i in range(0, len(edges), 3))) == 1 and edges[:3] != b"\0\0\0" \
            and len(set(column[i:i + 3] for i in range(0, len(column), 3))) == 1 and column[:3] != b"\0\0\0"
        if painted or time.monotonic() > deadline:
            break
        time.sleep(0.1)
    check(painted, "F11: the display's last row or column is not the screen's background")
    # The picture the probe draws full screen on a display of this size:
    # the client lies centred, and so between device pixels, as here.
    probe = Probe(session.tools.probe, size)
    try:
        probe("key focus f11")
        expected = os.path.join(session.work, "probe.png")
        probe(f"shot {main['name']} {expected}")
    finally:
        probe.close()
    ew, eh = (int(n) for n in run(["identify", "-format", "%w %h", expected]).split())
    _, _, want = pixels(expected)
    # Centred in the program's pixels, the client starts at the device pixel
    # that a whole number of those falls in.
    factor = next(p for p in range(100, 1500) if round(main["clientWidth"] * p / 100) == ew) / 100
    def starts(length, inner):
        middle = round((length / factor - inner) / 2)
        return sorted({int(k * factor + 1e-6) for k in range(middle - 2, middle + 3)})
    # It may start a pixel from there, as the window's size in the program's
    # pixels is rounded from the display's.
    places = sorted({(x + dx, y) for x in starts(size[0], main["clientWidth"])
                     for y in starts(size[1], main["clientHeight"]) for dx in (0, -1, 1)}
                    | {(x, y + dy) for x in starts(size[0], main["clientWidth"])
                       for y in starts(size[1], main["clientHeight"]) for dy in (-1, 1)})
    places = [(x, y) for x, y in places if x >= 0 and y >= 0 and x + ew <= size[0] and y + eh <= size[1]]
    for x, y in places:
        if pixels(shot, (x, y, ew, eh))[2] == want:
            return
    # Full screen, the client lies between device pixels, and the probe's
    # picture of it starts on a whole one. At 510 % (the 4K display) the
    # edges of the buttons' letters, drawn at that place between pixels,
    # come out up to 18 levels lighter or darker there; every other
    # pixel, the titles' letters too, is the same, and windowed at 510 %
    # (client on a whole pixel) all of them are. So the picture may differ
    # inside the buttons, by no more than 24 levels, and nowhere else.
    buttons = [(c["left"] * factor, c["top"] * factor, (c["left"] + c["width"]) * factor,
                (c["top"] + c["height"]) * factor) for c in main["controls"] if c["kind"] == "button" and c["visible"]]
    stray = None
    for x, y in places:
        got = pixels(shot, (x, y, ew, eh))[2]
        stray = outlines_only(got, want, ew, eh, buttons)
        if stray is None:
            print(f"      F11: the buttons' letters differ between pixels", flush=True)
            return
    keep = os.environ.get("TESTEK_X_KEEP")
    if keep:
        run(["cp", shot, os.path.join(keep, "screen.png")])
        run(["cp", expected, os.path.join(keep, "probe.png")])
    raise Failure(f"F11: the display does not show the probe's full-screen picture, {ew}x{eh}, centred"
                  + (f" (at {stray[0]},{stray[1]} of it: {stray[2]}, the probe {stray[3]})" if stray else ""))


def outlines_only(got, want, width, height, boxes, levels=24):
    """None if two pictures of `width` x `height` differ only inside `boxes`
    (left, top, right, bottom) and by no more than `levels` in any channel;
    else the first pixel that differs otherwise: x, y, its colour and the
    other's."""
    row = width * 3
    for y in range(height):
        a, b = got[y * row:(y + 1) * row], want[y * row:(y + 1) * row]
        if a == b:
            continue
        for x in range(width):
            p, q = a[x * 3:x * 3 + 3], b[x * 3:x * 3 + 3]
            if p == q:
                continue
            inside = any(left <= x < right and top <= y < bottom for left, top, right, bottom in boxes)
            if not inside or max(abs(i - j) for i, j in zip(p, q)) > levels:
                return (x, y, tuple(p), tuple(q))
    return None


def lesson(tools, manager, size, sizes):
    """Clicks through a hub, a lesson and the exercise screen at the fit."""
    session = Session(tools, manager, size, ["--zoom", "fit"])
    try:
        main, window, percent = fitted(session, sizes)
        # The main screen, a hub's tab, a lesson's screens and steps, back
        # to the hub and the main screen, and the exercise screen.
        walk = [("Button1", None), ("TabControl1", 1), ("Button2", None), ("Button2", None), ("Button5", None),
                ("Button6", None), ("Button2", None), ("Button1", None), ("Button3", None), ("Button1", None),
                ("Button3", None)]
        window, screen = session.drawn_as_probe(percent, "the main screen")
        frames = [window.frame_extents()]
        for control, tab in walk:
            what = f"{screen['name']}.{control}" + (f" tab {tab}" if tab is not None else "")
            if tab is None:
                session.click(window, screen, control, percent)
                session.probe(f"click {screen['name']}.{control}")
            else:
                at = tab_place(session, screen, control, tab)
                session.click(window, screen, control, percent, at)
                session.probe(f"tab {screen['name']}.{control} {tab}")
            window = session.window()
            # A screen whose frame is wider than those seen (a resizable
            # one's) is fitted again once it is framed.
            frames = [max(f) for f in zip(*(frames + [window.frame_extents()]))] if frames else []
            frames = [tuple(frames)] if frames else [window.frame_extents()]
            percent = largest_fitting(sizes, frames[0], session.display.available()[2:])
            window, screen = session.drawn_as_probe(percent, f"after {what}")
            session.inside(window, f"after {what}")
    finally:
        session.close()


def tab_place(session, screen, control, tab):
    """Where, in the program's pixels of the client area, the probe's tab
    strip shows a tab: found by tapping along its top."""
    c = next(c for c in screen["controls"] if c["name"] == control)
    probe = Probe(session.tools.probe)
    try:
        for name in session.probe.state()["shown"]:
            if name != "Form1":
                probe("click Form1.Button1")
        y = c["top"] + 10
        on = []
        for x in range(c["left"] + 2, c["left"] + c["width"], 4):
            probe(f"tap {screen['name']} {x} {y}")
            shown = probe.shown()
            if next(k for k in shown["controls"] if k["name"] == control)["tabIndex"] == tab:
                on.append(x)
            elif on:
                break
        if on:
            return (sum(on) / len(on), y)
    finally:
        probe.close()
    raise Failure(f"no tab {tab} on {screen['name']}.{control}")


def final_state(tools, manager, size, keys, delay):
    """The picture and caption of the one window shown after `keys`."""
    session = Session(tools, manager, size, [])
    try:
        session.drawn_as_probe(100, "the main screen")
        session.key(*keys, delay=delay)
        # As typed slowly, the last key has acted once its screen is drawn
        # and nothing changes any more.
        shot = os.path.join(session.work, "screen.png")
        last = None
        stable = 0
        deadline = time.monotonic() + SETTLE
        while stable < 5 and time.monotonic() < deadline:
            time.sleep(0.1)
            window = session.window()
            session.display.screenshot(shot)
            x, y, w, h = window.client()
            now = (window.name(), window.client(), pixels(shot, (x, y, w, h))[2])
            stable = stable + 1 if now == last else 0
            last = now
        check(len(session.program.shown()) == 1, "more than one window shown")
        return last
    finally:
        session.close()


def fast_keys(tools, manager, size, keys, delay, runs):
    slow = final_state(tools, manager, size, keys, 400)
    for i in range(runs):
        fast = final_state(tools, manager, size, keys, delay)
        check(fast[0] == slow[0], f"run {i + 1}, keys {delay} ms apart: ended on '{fast[0]}', "
                                  f"typed slowly on '{slow[0]}'")
        check(fast[1:] == slow[1:], f"run {i + 1}, keys {delay} ms apart: ended on '{fast[0]}' "
                                    f"in another state than typed slowly")


class Tools:
    def __init__(self, program, probe):
        self.program, self.probe = program, probe
        self.menu = 0  # the menu bar's height at 100 %, once measured


def client_top(tools, screen, percent):
    """How far below the window's top its client area starts, in device
    pixels: below the menu bar, from the pixel its edge falls in."""
    return int(tools.menu * percent / 100 + 1e-6) if screen["menu"] else 0


def main():
    tools = Tools(sys.argv[1], sys.argv[2])
    wanted = sys.argv[3:]
    runs = int(os.environ.get("TESTEK_FAST_RUNS", "20"))
    rows = []
    for manager in MANAGERS:
        for width, height in SIZES:
            for test in ("fit", "lesson"):
                rows.append((f"{manager} {width}x{height} {test}", test, manager, (width, height), None))
        # Named zooms at start that fit: one per size at two sizes.
        for (width, height), percent in (((1920, 1080), 200), ((1024, 768), 150)):
            rows.append((f"{manager} {width}x{height} zoom {percent}", "named", manager, (width, height), percent))
        for sequence in FAST_KEYS:
            for delay in FAST_DELAYS:
                rows.append((f"{manager} 1280x800 fast keys {sequence}, {delay} ms", "fast keys", manager,
                             (1280, 800), (FAST_KEYS[sequence], delay)))
    rows = [r for r in rows if not wanted or any(r[0].startswith(prefix) for prefix in wanted)]
    sizes = window_sizes(tools)
    failed = []
    for name, test, manager, size, keys in rows:
        started = time.monotonic()
        try:
            if test == "fit":
                fit(tools, manager, size, sizes)
            elif test == "lesson":
                lesson(tools, manager, size, sizes)
            elif test == "named":
                named(tools, manager, size, keys)
            else:
                fast_keys(tools, manager, size, *keys, runs)
            print(f"PASS  {name} ({time.monotonic() - started:.1f} s)", flush=True)
        except Failure as failure:
            failed.append(name)
            print(f"FAIL  {name}: {failure}", flush=True)
        except Exception:
            failed.append(name)
            print(f"FAIL  {name}:\n{traceback.format_exc()}", flush=True)
    print(f"{len(rows) - len(failed)} of {len(rows)} rows passed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
