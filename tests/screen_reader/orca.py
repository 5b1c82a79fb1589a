# SPDX-License-Identifier: GPL-3.0-or-later
"""Orca and the program under it, driven by keys, heard through Orca's log.

Orca writes every utterance it sends to the speech server as a line
"SPEECH OUTPUT: '...'" in its debug log; what the pupil hears is those lines.
"""

import os
import re
import subprocess
import time

TIMEOUT = 20
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?:\{|\s|$)")


class Failure(Exception):
    pass


class Desktop:
    """A window manager, Orca and the program, on the current X display."""

    def __init__(self, program):
        home = os.environ["TESTEK_ORCA_HOME"]
        self.log_path = os.path.join(home, "orca.log")
        self.processes = []
        self._start(["openbox"])
        # Orca loads this module from its settings folder at start; it makes
        # the debug log reach the file a line at a time.
        prefs = os.path.join(home, "orca")
        os.makedirs(prefs, exist_ok=True)
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as customizations:
            customizations.write("import orca.debug\n"
                                 "if orca.debug.debugFile:\n"
                                 "    orca.debug.debugFile.reconfigure(line_buffering=True)\n")
        self._start(["orca", "--user-prefs", prefs,
                     "--debug-file", self.log_path])
        self._wait_for(lambda: os.path.exists(self.log_path)
                       and "SPEECH OUTPUT" in self._read(), "Orca speaking")
        self.mark = len(self._read())
        self.program = self._start([program], stdout=subprocess.DEVNULL)

    def _start(self, command, **kwargs):
        process = subprocess.Popen(command, stderr=subprocess.DEVNULL, **kwargs)
        self.processes.append(process)
        return process

    def _read(self):
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            return log.read()

    def _wait_for(self, done, what, timeout=TIMEOUT):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if done():
                return
            time.sleep(0.1)
        raise Failure("not within %ss: %s" % (timeout, what))

    def heard(self):
        """The utterances since the last call, in order."""
        text = self._read()
        new, self.mark = text[self.mark:], len(text)
        lines = []
        for line in new.splitlines():
            match = SPOKEN.search(line)
            if match:
                lines.append(match.group(1))
        return lines

    def settle(self, quiet=1.5, timeout=TIMEOUT):
        """Waits until Orca's log has been still for `quiet` seconds; returns
        what was spoken meanwhile."""
        heard = []
        end = time.monotonic() + timeout
        last = time.monotonic()
        while time.monotonic() < end:
            new = self.heard()
            if new:
                heard += new
                last = time.monotonic()
            elif time.monotonic() - last >= quiet:
                break
            time.sleep(0.1)
        return heard

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "150"] + list(keys), check=True)

    def close(self):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
