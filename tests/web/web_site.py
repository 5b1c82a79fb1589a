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
# both with the same fonts, and the texts match to the pixel; the buttons'
# shaded faces differ by up to 35 in a channel as the browser blends them.
CHANNEL_TOLERANCE = 35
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


CASES = {name[len("case_"):]: f for name, f in globals().items() if name.startswith("case_")}


def main():
    site, probe_path, case = sys.argv[1:4]
    if not shutil.which("chromium"):
        print("skipped: no chromium (scripts/packages web)")
        return SKIP
    if not os.path.exists(os.path.join(site, "testek.wasm")):
        print(f"skipped: no web site in {site} (scripts/package-web)")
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
