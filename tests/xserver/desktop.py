# SPDX-License-Identifier: GPL-3.0-or-later
"""A virtual X server, a window manager or none, the program on it, and what
the X server shows of it: windows, frames, the screen's pixels, and real key
and mouse events through XTest (xdotool)."""

import json
import os
import re
import subprocess
import tempfile
import time


def run(args, env=None, check=True, input=None):
    done = subprocess.run(args, env=env, input=input, capture_output=True, text=True, timeout=120)
    if check and done.returncode != 0:
        raise RuntimeError(f"{' '.join(args)}: {done.stderr.strip()}")
    return done.stdout


class Display:
    """Xvfb on a display number it chooses itself (-displayfd), so that runs
    side by side never share one, with openbox or no window manager."""

    def __init__(self, width, height, window_manager):
        self.width, self.height = width, height
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            number = numbers.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.name = ":" + number
        self.env = dict(os.environ, DISPLAY=self.name)
        for variable in ("QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "WAYLAND_DISPLAY"):
            self.env.pop(variable, None)
        self.manager = None
        if window_manager == "openbox":
            self.manager = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            deadline = time.monotonic() + 20
            while "_NET_SUPPORTING_WM_CHECK(WINDOW)" not in self.xprop("-root", "_NET_SUPPORTING_WM_CHECK"):
                if time.monotonic() > deadline:
                    raise RuntimeError("openbox did not start")
                time.sleep(0.05)

    def close(self):
        for process in (self.manager, self.server):
            if process and process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    def xprop(self, *args):
        return run(["xprop", "-display", self.name, *args], check=False)

    def xdotool(self, *args, check=True):
        return run(["xdotool", *args], env=self.env, check=check)

    def available(self):
        """The area a window may take: the window manager's work area, else
        the whole screen."""
        area = self.xprop("-root", "_NET_WORKAREA")
        numbers = [int(n) for n in re.findall(r"\d+", area.partition("=")[2])]
        if self.manager and len(numbers) >= 4:
            return tuple(numbers[:4])
        return (0, 0, self.width, self.height)

    def screenshot(self, path):
        run(["import", "-display", self.name, "-window", "root", path])


class Window:
    def __init__(self, display, wid):
        self.display, self.id = display, wid

    def name(self):
        return self.display.xdotool("getwindowname", self.id, check=False).strip()

    def client(self):
        """The client area as the X server has it: x, y, width, height."""
        info = run(["xwininfo", "-display", self.display.name, "-id", self.id])
        value = lambda label: int(re.search(label + r":\s+(-?\d+)", info).group(1))
        return (value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height"))

    def frame_extents(self):
        """left, right, top, bottom of the frame the window manager reports;
        none without one."""
        extents = self.display.xprop("-id", self.id, "_NET_FRAME_EXTENTS")
        numbers = [int(n) for n in re.findall(r"\d+", extents.partition("=")[2])]
        return tuple(numbers) if len(numbers) == 4 else (0, 0, 0, 0)

    def outer(self):
        x, y, w, h = self.client()
        left, right, top, bottom = self.frame_extents()
        return (x - left, y - top, w + left + right, h + top + bottom)


class Program:
    def __init__(self, display, executable, args=()):
        self.display = display
        self.process = subprocess.Popen([executable, *args], env=display.env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def shown(self):
        """The program's windows that are mapped."""
        out = self.display.xdotool("search", "--onlyvisible", "--pid", str(self.process.pid), check=False)
        return [Window(self.display, wid) for wid in out.split()]


class Probe:
    """The probe on the headless platform, answering one command at a time."""

    def __init__(self, executable, screen=None):
        """`screen`: the size of its display, if not the headless default."""
        platform = "offscreen"
        args = []
        self.config = None
        if screen:
            self.config = tempfile.NamedTemporaryFile("w", suffix=".json", delete=False)
            json.dump({"screens": [{"name": "screen", "x": 0, "y": 0, "width": screen[0], "height": screen[1],
                                    "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}, self.config)
            self.config.close()
            args = ["-platform", "offscreen:configfile=" + self.config.name]
        env = dict(os.environ, QT_QPA_PLATFORM=platform)
        self.process = subprocess.Popen([executable, *args, "run", "-"], env=env, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)

    def __call__(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        while True:
            line = self.process.stdout.readline()
            if not line:
                raise RuntimeError(f"the probe ended at: {command}")
            if line.startswith("{"):
                answer = json.loads(line)
                if not answer.get("ok"):
                    raise RuntimeError(f"probe: {command}: {answer.get('reason')}")
                return answer

    def state(self):
        return self("dump")["state"]

    def shown(self):
        """The shown screen's snapshot."""
        state = self.state()
        (name,) = state["shown"]
        return next(s for s in state["screens"] if s["name"] == name)

    def close(self):
        self.process.stdin.close()
        self.process.wait(30)
        if self.config:
            os.unlink(self.config.name)
