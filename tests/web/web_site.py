#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The web site that scripts/package-web writes, served on 127.0.0.1 and tried
# in headless Chromium through its remote-debugging protocol; its canvas is
# compared with the Linux probe's pictures of the same screens at the same
# zoom.
#   web_site.py SITE PROBE CASE      CASE: one of the cases below
# Exits 77 (skipped) where Chromium, the websocket module or the site is
# missing.
import base64
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request
import zlib

SKIP = 77

try:
    import websocket
except ImportError:
    print("skipped: no python3-websocket (scripts/packages web)")
    sys.exit(SKIP)

# The largest difference of one colour channel between the browser's canvas
# and the probe's picture of the same screen, measured: the same Qt draws
# both with the same fonts; a pixel of the antialiased text differs by one.
CHANNEL_TOLERANCE = 1
# The browser's window: every screen fits it at 200 %, whole pixels. At a
# zoom of no whole number of pixels a control's edge may fall a pixel
# aside of the probe's.
PAGE = (1184, 846)
# The zoom steps of the program, as its zoom keys go.
ZOOMS = [100, 125, 150, 175, 200, 250, 300, 350, 400]
# The height of the menu bar above a screen that has one, at 100 %.
MENU_BAR_HEIGHT = 18


class Server:
    """The site on 127.0.0.1 at a free port; it can be taken offline, and it
    records every path asked for."""

    def __init__(self, site):
        self.online = True
        self.paths = []
        server = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                              ".js": "text/javascript"}

            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=site, **kwargs)

            def do_GET(self):
                server.paths.append(self.path)
                if not server.online:
                    self.send_error(503)
                    return
                super().do_GET()

            def log_message(self, *args):
                pass

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.port = self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    @property
    def origin(self):
        return f"http://127.0.0.1:{self.port}"

    def close(self):
        self.httpd.shutdown()


class Browser:
    """Headless Chromium with one page, driven through its DevTools socket."""

    def __init__(self, width=PAGE[0], height=PAGE[1]):
        self.profile = tempfile.mkdtemp(prefix="testek-web-")
        self.process = subprocess.Popen(
            ["chromium", "--headless=new", "--remote-debugging-port=0", f"--user-data-dir={self.profile}",
             "--no-first-run", "--no-default-browser-check", "--disable-extensions", "--disable-sync",
             "--disable-background-networking", "--disable-component-update", "--no-sandbox",
             "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--force-device-scale-factor=1",
             f"--window-size={width},{height}", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.time() + 30
        while not os.path.exists(port_file) or not open(port_file).read().strip():
            if time.time() > deadline or self.process.poll() is not None:
                raise RuntimeError("Chromium did not open its debugging port")
            time.sleep(0.05)
        port = int(open(port_file).read().split()[0])
        targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list"))
        page = next(t for t in targets if t["type"] == "page")
        self.socket = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=60, suppress_origin=True)
        self.next_id = 0
        self.events = []
        self.call("Page.enable")
        self.call("Runtime.enable")
        self.call("Network.enable")
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1, mobile=False)

    def call(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            self.events.append(message)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, seconds=60):
        deadline = time.time() + seconds
        while time.time() < deadline:
            if self.evaluate(expression):
                return
            time.sleep(0.1)
        raise AssertionError(f"not within {seconds} s: {expression}")

    def requested(self):
        return [e["params"]["request"]["url"] for e in self.events if e.get("method") == "Network.requestWillBeSent"]

    def screenshot(self):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        return Png.read(base64.b64decode(data))

    def key(self, key, code, keycode, text="", modifiers=0):
        """A key pressed and let go, as the keyboard sends it."""
        for kind in ("keyDown" if text else "rawKeyDown", "keyUp"):
            params = {"type": kind, "key": key, "code": code, "windowsVirtualKeyCode": keycode,
                      "nativeVirtualKeyCode": keycode, "modifiers": modifiers}
            if kind == "keyDown":
                params["text"] = text
            self.call("Input.dispatchKeyEvent", **params)
            time.sleep(0.05)
        time.sleep(0.5)

    def close(self):
        try:
            self.socket.close()
        finally:
            self.process.terminate()
            self.process.wait(10)
            shutil.rmtree(self.profile, ignore_errors=True)


class Png:
    """An RGB(A) PNG of 8 bits a channel, read with zlib alone."""

    def __init__(self, width, height, channels, rows):
        self.width, self.height, self.channels, self.rows = width, height, channels, rows

    @staticmethod
    def read(data):
        assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
        pos, idat = 8, b""
        while pos < len(data):
            length = int.from_bytes(data[pos:pos + 4], "big")
            kind = data[pos + 4:pos + 8]
            body = data[pos + 8:pos + 8 + length]
            if kind == b"IHDR":
                width, height = int.from_bytes(body[0:4], "big"), int.from_bytes(body[4:8], "big")
                depth, colour = body[8], body[9]
                assert depth == 8 and colour in (2, 6), f"PNG of depth {depth}, colour type {colour}"
                channels = 3 if colour == 2 else 4
            elif kind == b"IDAT":
                idat += body
            pos += 12 + length
        raw = zlib.decompress(idat)
        stride = width * channels
        rows, previous = [], bytearray(stride)
        for y in range(height):
            kind = raw[y * (stride + 1)]
            line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                up = previous[i]
                corner = previous[i - channels] if i >= channels else 0
                if kind == 1:
                    line[i] = (line[i] + left) & 0xFF
                elif kind == 2:
                    line[i] = (line[i] + up) & 0xFF
                elif kind == 3:
                    line[i] = (line[i] + (left + up) // 2) & 0xFF
                elif kind == 4:
                    p = left + up - corner
                    pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                    line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
            rows.append(bytes(line))
            previous = line
        return Png(width, height, channels, rows)


def worst_difference(page, picture, left, top):
    """The largest channel difference of the picture laid on the page at
    (left, top)."""
    worst = 0
    for y in range(picture.height):
        row, page_row = picture.rows[y], page.rows[top + y]
        for x in range(picture.width):
            i, j = x * picture.channels, (left + x) * page.channels
            for c in range(3):
                d = abs(row[i + c] - page_row[j + c])
                if d > worst:
                    worst = d
    return worst


def placed(page, picture):
    """Where the centred picture lies on the page, and how far it is from the
    page there; a pixel either way for the rounding of the centre."""
    cx, cy = (page.width - picture.width) // 2, (page.height - picture.height) // 2
    best = None
    for dy in (0, -1, 1):
        for dx in (0, -1, 1):
            left, top = cx + dx, cy + dy
            if left < 0 or top < 0 or left + picture.width > page.width or top + picture.height > page.height:
                continue
            d = worst_difference(page, picture, left, top)
            if best is None or d < best[2]:
                best = (left, top, d)
    assert best is not None, f"a {picture.width}x{picture.height} picture does not fit a {page.width}x{page.height} page"
    return best


class Probe:
    """The Linux probe, on the offscreen platform."""

    def __init__(self, probe):
        self.probe = probe
        self.work = tempfile.mkdtemp(prefix="testek-web-probe-")

    def shot(self, screen, zoom, commands=()):
        out = os.path.join(self.work, f"{screen}-{zoom}.png")
        script = "\n".join([*commands, f"zoom {zoom}", f"shot {screen} {out}"]) + "\n"
        env = {**os.environ, "QT_QPA_PLATFORM": "offscreen"}
        result = subprocess.run([self.probe, "run", "-"], input=script, capture_output=True, text=True, env=env, timeout=120)
        for line in result.stdout.splitlines():
            answer = json.loads(line)
            assert answer.get("ok"), f"probe: {line}"
        with open(out, "rb") as f:
            return Png.read(f.read())

    def screen(self, name):
        """The screen's controls, and the largest window of all the screens
        (a menu bar counted)."""
        result = subprocess.run([self.probe, "dump"], capture_output=True, text=True,
                                env={**os.environ, "QT_QPA_PLATFORM": "offscreen"}, timeout=120)
        state = json.loads(result.stdout)
        largest = (max(s["clientWidth"] for s in state["screens"]),
                   max(s["clientHeight"] + (MENU_BAR_HEIGHT if s["menu"] else 0) for s in state["screens"]))
        screen = next(s for s in state["screens"] if s["name"] == name)
        return largest, {c["name"]: c for c in screen["controls"]}


def fitting_zoom(largest, page):
    """The zoom at which every screen fits the page, in whole percent, as
    the program fits its screens to a display it fills."""
    percent = int(min(page[0] / largest[0], page[1] / largest[1]) * 100 + 1e-9)
    return max(ZOOMS[0], min(ZOOMS[-1], percent))


def started(browser, server):
    browser.call("Page.navigate", url=server.origin + "/")
    browser.wait_for("document.getElementById('screen') && !document.getElementById('screen').hidden")
    # The first frames are drawn after the canvas shows.
    time.sleep(1.5)


def same_picture(browser, probe, screen, zoom, commands=()):
    page = browser.screenshot()
    picture = probe.shot(screen, zoom, commands)
    _, _, worst = placed(page, picture)
    assert worst <= CHANNEL_TOLERANCE, \
        f"{screen} at {zoom} %: the canvas differs from the probe's picture by {worst} in a channel"


# The cases: each starts its own browser, so that none sees another's cache.
def case_page(site, probe, server):
    """The main screen as on Linux, centred at the zoom that fits; the
    page's title, language and focus; nothing from elsewhere, nothing
    stored."""
    browser = Browser()
    try:
        started(browser, server)
        largest, _ = probe.screen("Form1")
        same_picture(browser, probe, "Form1", fitting_zoom(largest, PAGE))
        assert browser.evaluate("document.documentElement.lang") == "hu"
        assert browser.evaluate("document.title") == "Testek felszíne és térfogata"
        assert browser.evaluate("document.activeElement === document.getElementById('screen')"), \
            "the canvas has not the focus"
        foreign = [u for u in browser.requested() if not u.startswith(server.origin + "/")]
        assert not foreign, f"requests outside the site: {foreign}"
        assert browser.evaluate("document.cookie") == ""
        assert browser.evaluate("localStorage.length + sessionStorage.length") == 0
        assert browser.evaluate("indexedDB.databases().then(d => d.length)") == 0
        assert not browser.call("Network.getCookies")["cookies"]
    finally:
        browser.close()


def case_offline(site, probe, server):
    """After a first visit the program starts with the server gone."""
    browser = Browser()
    try:
        started(browser, server)
        browser.wait_for("navigator.serviceWorker.ready.then(r => !!r.active && r.active.state === 'activated')")
        server.online = False
        asked = len(server.paths)
        started(browser, server)
        largest, _ = probe.screen("Form1")
        same_picture(browser, probe, "Form1", fitting_zoom(largest, PAGE))
        # The browser asks for the service worker itself on each visit, to
        # update it; the page asks for nothing.
        missed = [p for p in server.paths[asked:] if p != "/service-worker.js"]
        assert not missed, f"asked the server offline: {missed}"
    finally:
        server.online = True
        browser.close()


def case_exit(site, probe, server):
    """Kilépés a programból, by the keyboard, leaves a page that says the
    program has ended, its link focused; the link starts it again."""
    browser = Browser()
    try:
        started(browser, server)
        for _ in range(3):
            browser.key("Tab", "Tab", 9)
        browser.key("Enter", "Enter", 13, "\r")
        browser.wait_for("!document.getElementById('ended').hidden", 10)
        assert browser.evaluate("document.getElementById('screen').hidden"), "the canvas is still shown"
        assert browser.evaluate("document.getElementById('ended').innerText").startswith("A program véget ért.")
        assert browser.evaluate("document.activeElement.id") == "again"
        browser.key("Enter", "Enter", 13, "\r")
        browser.wait_for("document.readyState === 'complete' && !document.getElementById('screen').hidden")
        time.sleep(1.5)
        largest, _ = probe.screen("Form1")
        same_picture(browser, probe, "Form1", fitting_zoom(largest, PAGE))
    finally:
        browser.close()


def case_missing(site, probe, server):
    """A browser without WebAssembly, or without WebGL, gets a line in
    Hungarian that says so, and no program."""
    for remove, shown in (("delete window.WebAssembly;", "no-webassembly"),
                          ("HTMLCanvasElement.prototype.getContext = () => null;", "no-webgl")):
        browser = Browser()
        try:
            browser.call("Page.addScriptToEvaluateOnNewDocument", source=remove)
            browser.call("Page.navigate", url=server.origin + "/")
            browser.wait_for(f"document.readyState === 'complete' && !document.getElementById('{shown}').hidden", 20)
            assert browser.evaluate("document.getElementById('screen').hidden"), f"{shown}: the canvas is shown"
            assert browser.evaluate("document.getElementById('loading').hidden"), f"{shown}: still loading"
            if shown == "no-webassembly":
                assert "/testek.wasm" not in server.paths, "the program was downloaded all the same"
        finally:
            browser.close()


def case_sheet(site, probe, server):
    """By the keyboard alone: the exercise screen, its first topic, Ctrl+P
    and Mentés; the sheet arrives as a downloaded PDF."""
    browser = Browser()
    downloads = tempfile.mkdtemp(prefix="testek-web-downloads-")
    try:
        started(browser, server)
        browser.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=downloads)
        ctrl = 2
        for key in (("Tab", "Tab", 9), ("Tab", "Tab", 9), ("Enter", "Enter", 13, "\r"),
                    ("F10", "F10", 121), ("ArrowDown", "ArrowDown", 40), ("Enter", "Enter", 13, "\r"),
                    ("p", "KeyP", 80, "", ctrl), ("Enter", "Enter", 13, "\r")):
            browser.key(*key)
        deadline = time.time() + 20
        while time.time() < deadline and not [f for f in os.listdir(downloads) if f.endswith(".pdf")]:
            time.sleep(0.2)
        pdfs = [f for f in os.listdir(downloads) if f.endswith(".pdf")]
        assert pdfs, f"no sheet downloaded: {os.listdir(downloads)}"
        with open(os.path.join(downloads, pdfs[0]), "rb") as f:
            assert f.read(5) == b"%PDF-", f"{pdfs[0]} is not a PDF"
    finally:
        browser.close()
        shutil.rmtree(downloads, ignore_errors=True)


def case_size(site, probe, server):
    """The download, with brotli, under 5 MB."""
    total = sum(os.path.getsize(os.path.join(site, f + ".br")) for f in ("testek.wasm", "testek.js", "qtloader.js"))
    assert total < 5 * 1000 * 1000, f"{total} bytes with brotli"


# Pointer, touch, resize and every screen: the canvas read with PIL, its
# pictures compared with the probe's after the same actions.

# Where the canvas may differ from the probe's picture of a screen, measured
# over the 40 screens at 200 %: a pixel or two of the antialiased text, by
# one level in a channel; every other pixel is the same.
TEXT_TOLERANCE = 1
# And the text turned along the edge of the litre-equals-cubic-decimetre
# figure, which the browser's build antialiases a little otherwise, as the
# Windows build does: measured, 44 pixels by up to 5 levels.
FIGURE_TEXT_TOLERANCE = {"Form37": (44, 5), "Form39": (44, 5)}


def image_of(png):
    from PIL import Image
    import io
    return Image.open(io.BytesIO(png)).convert("RGB")


def canvas_picture(browser):
    return image_of(base64.b64decode(browser.call("Page.captureScreenshot", format="png")["data"]))


def laid_on(page, picture, below=0):
    """Where the picture lies on the page, centred a pixel either way (and
    `below` pixels lower, under a menu bar), and its largest channel
    difference there: (left, top, worst)."""
    from PIL import ImageChops
    best = None
    cx, cy = (page.width - picture.width) // 2, (page.height - picture.height) // 2 + below
    for dy in (0, -1, 1):
        for dx in (0, -1, 1):
            left, top = cx + dx, cy + dy
            if left < 0 or top < 0 or left + picture.width > page.width or top + picture.height > page.height:
                continue
            bands = ImageChops.difference(page.crop((left, top, left + picture.width, top + picture.height)),
                                          picture).getextrema()
            worst = max(high for _, high in bands)
            if best is None or worst < best[2]:
                best = (left, top, worst)
            if worst == 0:
                return best
    assert best is not None, f"a {picture.size} picture does not fit a {page.size} page"
    return best


def differing(page, picture, left, top):
    """How many pixels of the picture differ from the page's at (left, top)."""
    from PIL import ImageChops
    difference = ImageChops.difference(page.crop((left, top, left + picture.width, top + picture.height)), picture)
    return sum(1 for v in difference.convert("L").point(lambda v: 255 if v else 0).getdata() if v)


def shows(browser, picture, what, seconds=10, screen="", below=0):
    """Waits until the canvas shows the picture, centred; its place."""
    pixels, level = FIGURE_TEXT_TOLERANCE.get(screen, (None, TEXT_TOLERANCE))
    deadline = time.time() + seconds
    while True:
        page = canvas_picture(browser)
        left, top, worst = laid_on(page, picture, below)
        if worst <= TEXT_TOLERANCE or (worst <= level and differing(page, picture, left, top) <= pixels):
            return left, top
        if time.time() > deadline:
            kept = os.path.join(tempfile.gettempdir(), "testek-web-canvas.png")
            page.save(kept)
            picture.save(os.path.join(tempfile.gettempdir(), "testek-web-probe.png"))
            raise AssertionError(f"{what}: the canvas differs from the probe's picture by {worst} in a channel "
                                 f"(kept: {kept}, testek-web-probe.png beside it)")
        time.sleep(0.2)


class ProbeSession:
    """The Linux probe driven a command at a time, its program full screen
    on a display of the page's size, as the page shows it: the same actions
    as the browser gets, its state and its pictures after each."""

    def __init__(self, probe, display=PAGE):
        self.work = tempfile.mkdtemp(prefix="testek-web-probe-")
        self.process = None
        self.probe = probe
        self.shots = 0
        self.resize(display)

    def resize(self, display):
        if self.process:
            self.close(keep=True)
        config = os.path.join(self.work, "display.json")
        with open(config, "w") as f:
            json.dump({"screens": [{"name": "page", "x": 0, "y": 0, "width": display[0], "height": display[1],
                                    "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}, f)
        self.process = subprocess.Popen([self.probe, "-platform", f"offscreen:configfile={config}", "run", "-"],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        text=True, env={**os.environ, "QT_QPA_PLATFORM": "offscreen"})

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        assert answer.get("ok"), f"probe: {line}: {answer}"
        return answer

    def start(self, actions=(), full_screen=True):
        """The program anew, full screen as on the page, then the actions.
        The zoom outlives a restart; it starts at 100 % again."""
        self.send("restart")
        self.send("zoom 100")
        if full_screen:
            self.send("key focus f11")
        for action in actions:
            self.send(action)

    def state(self):
        return self.send("dump")["state"]

    def shot(self, screen):
        from PIL import Image
        self.shots += 1
        out = os.path.join(self.work, f"{self.shots}.png")
        self.send(f"shot {screen} {out}")
        with Image.open(out) as picture:
            return picture.convert("RGB")

    def close(self, keep=False):
        self.process.stdin.close()
        self.process.wait(30)
        if not keep:
            shutil.rmtree(self.work, ignore_errors=True)


def shown_screen(state):
    return next(s for s in state["screens"] if s["name"] == state["active"])


def pupil_actions(state):
    """What a pupil can click on the shown screen: its buttons, and the tabs
    not turned to."""
    screen = shown_screen(state)
    actions = []
    for c in screen["controls"]:
        if not (c["visible"] and c["enabled"]):
            continue
        if c["kind"] == "button":
            actions.append(f"click {screen['name']}.{c['name']}")
        elif c["kind"] == "tabstrip":
            actions += [f"tab {screen['name']}.{c['name']} {k}" for k in range(len(c["tabs"])) if k != c["tabIndex"]]
    return actions


def routes_to_every_screen(session):
    """Ways from the main screen by clicks to every screen: the shortest to
    each state of a screen's buttons, searched breadth first in the probe.
    Each way is a list of actions; the screens first reached on it, with
    the step at which they are."""
    def kind(state):
        screen = shown_screen(state)
        return screen["name"], tuple((c["name"], c["visible"], c["enabled"], c.get("tabIndex"))
                                     for c in screen["controls"])
    session.start(full_screen=False)
    first = session.state()
    seen_states, reached = {kind(first)}, {first["active"]: []}
    queue = [([], first)]
    while queue:
        path, state = queue.pop(0)
        for action in pupil_actions(state):
            session.start(path + [action], full_screen=False)
            after = session.state()
            if after["ended"] or kind(after) in seen_states:
                continue
            seen_states.add(kind(after))
            reached.setdefault(after["active"], path + [action])
            queue.append((path + [action], after))
    # The ways that are not the start of another, each with the screens
    # reached on it.
    ways = sorted({tuple(p) for p in reached.values()}, key=len, reverse=True)
    kept = []
    for way in ways:
        if not any(list(k[:len(way)]) == list(way) for k in kept):
            kept.append(way)
    return [list(way) for way in kept], reached


def tab_centre(session, actions, screen, strip, index):
    """The centre of a tab as drawn at 100 %, found by pressing along the
    strip's tab row in the probe until the tab turns."""
    session.start(actions, full_screen=False)
    control = next(c for c in shown_screen(session.state())["controls"] if c["name"] == strip)
    y = control["top"] + 10
    xs = []
    for x in range(control["left"] + 2, control["left"] + control["width"], 3):
        session.send(f"tap {screen} {x} {y}")
        turned = next(c for c in shown_screen(session.state())["controls"] if c["name"] == strip)
        if turned["tabIndex"] == index:
            xs.append(x)
    assert xs, f"{screen}.{strip}: no tab {index} along its row"
    return (xs[0] + xs[-1]) / 2, y


def drawn_at(session, actions, action, zoom, place):
    """Where a click or tap of an action lands on the page: the control's
    centre as drawn, from the place of the screen's picture."""
    words = action.split()
    screen, control = words[1].split(".")
    if words[0] == "tab":
        x, y = tab_centre(session, actions, screen, control, int(words[2]))
    else:
        session.start(actions, full_screen=False)
        c = next(c for c in shown_screen(session.state())["controls"] if c["name"] == control)
        x, y = c["left"] + c["width"] / 2, c["top"] + c["height"] / 2
    return place[0] + x * zoom / 100, place[1] + y * zoom / 100


def click(browser, x, y):
    browser.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
    for kind in ("mousePressed", "mouseReleased"):
        browser.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", buttons=1, clickCount=1)
        time.sleep(0.05)


def tap(browser, x, y):
    browser.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
    time.sleep(0.05)
    browser.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])


def walk(browser, session, actions, zoom, press=click):
    """The actions done in the browser by the pointer, at the controls as
    drawn; after each, the canvas shows what the probe shows after it."""
    session.start()
    place = shows(browser, session.shot("Form1"), "Form1, at the start")
    for i, action in enumerate(actions):
        x, y = drawn_at(session, actions[:i], action, zoom, place)
        press(browser, x, y)
        session.start(actions[:i + 1])
        state = session.state()
        if state["ended"]:
            return
        screen = shown_screen(state)
        # Full screen, a menu bar stands above the client area, and the two
        # are centred together.
        below = round(MENU_BAR_HEIGHT * zoom / 100 / 2) if screen["menu"] else 0
        place = shows(browser, session.shot(screen["name"]), f"after {', '.join(actions[:i + 1])}", screen=screen["name"],
                      below=below)


def pointer_case(actions, press):
    def case(site, probe, server):
        session = ProbeSession(probe.probe)
        browser = Browser()
        try:
            if press is tap:
                browser.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
            started(browser, server)
            largest, _ = probe.screen("Form1")
            walk(browser, session, actions, fitting_zoom(largest, PAGE), press)
            if actions[-1].endswith(".Button4"):
                browser.wait_for("!document.getElementById('ended').hidden", 10)
        finally:
            browser.close()
            session.close()
    return case


# By the mouse: a hub, its Kocka tab, the lesson, its next screen, a step
# there, and Kilépés a programból.
case_clicks = pointer_case(["click Form1.Button1", "tab Form2.TabControl1 1", "click Form2.Button2",
                            "click Form5.Button2", "click Form11.Button5", "click Form11.Button4"], click)
# By touch: a tap on a button, then on a tab.
case_touch = pointer_case(["click Form1.Button1", "tab Form2.TabControl1 1"], tap)


def drawn_box(picture):
    """The box of what is drawn on the background (the colour of the top
    left pixel)."""
    from PIL import Image, ImageChops
    background = Image.new("RGB", picture.size, picture.getpixel((0, 0)))
    return ImageChops.difference(picture, background).getbbox()


def shows_at_size(browser, picture, what, seconds=10):
    """Waits until the canvas shows the picture's drawing, centred, at its
    size, to two pixels: at a zoom of no whole number of pixels the screen
    and its controls may lie a pixel aside of the probe's, each way."""
    left, top = (PAGE[0] - picture.width) // 2, (PAGE[1] - picture.height) // 2
    x0, y0, x1, y1 = drawn_box(picture)
    expected = (left + x0, top + y0, left + x1, top + y1)
    deadline = time.time() + seconds
    while True:
        seen = drawn_box(canvas_picture(browser))
        if seen and all(abs(a - b) <= 2 for a, b in zip(seen, expected)):
            return
        if time.time() > deadline:
            raise AssertionError(f"{what}: drawn at {seen}, not at {expected}")
        time.sleep(0.2)


def case_resize(site, probe, server):
    """The screens fit the window again when it changes size, centred at
    the zoom that fits, as the program fits them full screen on a display
    of that size; the zoom keys go a step down, back to 100 % and up."""
    session = ProbeSession(probe.probe)
    browser = Browser()
    try:
        started(browser, server)
        # Windows where the fitting zoom is of whole pixels: 150 %, 100 %,
        # 300 %, and the page's own, 200 %, where the keys are tried.
        for size in ((888, 654), (595, 426), (1776, 1302), PAGE):
            browser.call("Emulation.setDeviceMetricsOverride", width=size[0], height=size[1],
                         deviceScaleFactor=1, mobile=False)
            session.resize(size)
            session.start()
            shows(browser, session.shot("Form1"), f"the window at {size[0]} x {size[1]}")
        ctrl = 2
        keys = []
        for key, name, whole in ((("-", "Minus", 189, "-", ctrl), "ctrl+minus", False),
                                 (("0", "Digit0", 48, "0", ctrl), "ctrl+0", True),
                                 (("=", "Equal", 187, "=", ctrl), "ctrl+plus", False),
                                 (("=", "Equal", 187, "=", ctrl), "ctrl+plus", False)):
            browser.key(*key)
            keys.append(f"key focus {name}")
            session.start(keys)
            what = f"after {', '.join(keys)}"
            if whole:
                shows(browser, session.shot("Form1"), what)
            else:
                shows_at_size(browser, session.shot("Form1"), what)
    finally:
        browser.close()
        session.close()


def case_screens(site, probe, server):
    """Every screen, reached by clicks from the main screen, as the probe
    draws it after the same clicks."""
    session = ProbeSession(probe.probe)
    browser = Browser()
    try:
        ways, reached = routes_to_every_screen(session)
        largest, _ = probe.screen("Form1")
        zoom = fitting_zoom(largest, PAGE)
        for way in ways:
            started(browser, server)
            walk(browser, session, way, zoom)
        names = {s["name"] for s in session.state()["screens"]}
        assert set(reached) == names, f"not reached: {sorted(names - set(reached))}"
    finally:
        browser.close()
        session.close()


CASES = {name[len("case_"):]: f for name, f in globals().items() if name.startswith("case_")}
POINTER_CASES = ("clicks", "touch", "resize", "screens")


def main():
    site, probe_path, case = sys.argv[1:4]
    if not shutil.which("chromium"):
        print("skipped: no chromium (scripts/packages web)")
        return SKIP
    if not os.path.exists(os.path.join(site, "testek.wasm")):
        print(f"skipped: no web site in {site} (scripts/package-web)")
        return SKIP
    if case in POINTER_CASES:
        try:
            import PIL  # noqa: F401
        except ImportError:
            print("skipped: no python3-pil (scripts/packages web)")
            return SKIP
    server = Server(site)
    try:
        CASES[case](site, Probe(probe_path), server)
    finally:
        server.close()
    print(f"{case}: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
