#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A random pupil's walk, the same seed in the browser and in the Linux probe:
# the test build's page walks it through window.testekWalk, the probe through
# its "walk", and every step's action, whether the program took it and the
# digest of the state after it must be equal. On the first difference it
# prints the step, the actions up to it and where the two states differ, and
# keeps both states in files. The shipped site must not have the hook.
#   web_walk.py SITE TEST_SITE PROBE [STEPS]
# The seed is TESTEK_WALK_SEED, or a fixed one. Exits 77 (skipped) where
# Chromium, the websocket module or a site is missing, or where the test
# site is older than the program's sources, which the probe is built from.
import difflib
import json
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from web_site import SKIP, Browser, Server, started  # noqa: E402

HOOK = b"testekWalk"
SEED = os.environ.get("TESTEK_WALK_SEED", "20270104")
STEPS = 1000
# A walk of 1,000 steps takes the browser's one thread for a while.
WALK_SECONDS = 900
# The program's sources, as the test build and the probe take them.
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SOURCES = ("src", "tools")


def newest_source():
    """The newest of the program's source files, and when it was changed."""
    newest = (0, None)
    for top in SOURCES:
        for folder, _, files in os.walk(os.path.join(ROOT, top)):
            for name in files:
                path = os.path.join(folder, name)
                newest = max(newest, (os.path.getmtime(path), path))
    return newest


def browser_walk(server, steps, with_state):
    browser = Browser()
    try:
        started(browser, server)
        browser.wait_for("typeof window.testekWalk === 'function'", 30)
        browser.socket.settimeout(WALK_SECONDS)
        answer = browser.evaluate(f"testekWalk('{SEED}', {steps}, {'true' if with_state else 'false'})")
        assert answer, f"the page's walk refused seed {SEED} and {steps} steps"
        return json.loads(answer)
    finally:
        browser.close()


def probe_walk(probe, steps, with_state):
    command = [probe, "walk", SEED, str(steps)] + (["state"] if with_state else [])
    result = subprocess.run(command, capture_output=True, text=True, timeout=WALK_SECONDS,
                            env={**os.environ, "QT_QPA_PLATFORM": "offscreen"})
    assert result.returncode == 0, f"{' '.join(command)}: {result.stderr}"
    lines = [json.loads(line) for line in result.stdout.splitlines()]
    walk = {"steps": [line for line in lines if "step" in line]}
    if with_state:
        walk["state"] = lines[-1]["state"]
    return walk


def seen(step):
    return (step["action"], step["ok"], step["sha256"])


def first_difference(web, linux):
    for a, b in zip(web, linux):
        if seen(a) != seen(b):
            return a["step"]
    return None if len(web) == len(linux) else min(len(web), len(linux)) + 1


def told(step):
    return f"{step['action']} ({'taken' if step['ok'] else 'refused'})" if step else "nothing"


def report(server, probe, web, linux, step):
    """The step, the actions up to it, and where the states after it
    differ; both states kept in files."""
    a = web[step - 1] if step <= len(web) else None
    b = linux[step - 1] if step <= len(linux) else None
    print(f"seed {SEED}: the walks part at step {step}")
    for s in web[max(0, step - 6):step - 1]:
        print(f"  step {s['step']}: {told(s)}")
    print(f"  step {step} in the browser: {told(a)}")
    print(f"  step {step} in the probe:   {told(b)}")
    states = {"browser": browser_walk(server, step, True)["state"], "probe": probe_walk(probe, step, True)["state"]}
    folder = tempfile.mkdtemp(prefix="testek-web-walk-")
    texts = {}
    for name, state in states.items():
        texts[name] = json.dumps(state, indent=1, sort_keys=True, ensure_ascii=False).splitlines()
        with open(os.path.join(folder, f"{name}.json"), "w") as f:
            f.write("\n".join(texts[name]) + "\n")
    print(f"both states after step {step}: {folder}/browser.json, {folder}/probe.json")
    diff = list(difflib.unified_diff(texts["probe"], texts["browser"], "probe", "browser", n=4, lineterm=""))
    print("\n".join(diff[:120]) + ("\n  ..." if len(diff) > 120 else ""))


def main():
    site, test_site, probe = sys.argv[1:4]
    steps = int(sys.argv[4]) if len(sys.argv) > 4 else STEPS
    if not shutil.which("chromium"):
        print("skipped: no chromium (scripts/packages web)")
        return SKIP
    for folder in (site, test_site):
        if not os.path.exists(os.path.join(folder, "testek.wasm")):
            print(f"skipped: no web site in {folder} (scripts/package-web test)")
            return SKIP
    changed, source = newest_source()
    if changed > os.path.getmtime(os.path.join(test_site, "testek.wasm")):
        print(f"skipped: {os.path.relpath(source, ROOT)} is newer than the test site (scripts/package-web test)")
        return SKIP
    # The hook's name is in the test build's program, and nowhere in the
    # shipped one.
    for name in ("testek.js", "testek.wasm"):
        with open(os.path.join(site, name), "rb") as f:
            assert HOOK not in f.read(), f"the shipped {name} has the test build's hook"
    assert any(HOOK in open(os.path.join(test_site, name), "rb").read() for name in ("testek.js", "testek.wasm")), \
        "the test build has no hook"

    server = Server(test_site)
    try:
        web = browser_walk(server, steps, False)["steps"]
        linux = probe_walk(probe, steps, False)["steps"]
        assert len(linux) == steps, f"the probe walked {len(linux)} steps of {steps}"
        step = first_difference(web, linux)
        if step is not None:
            report(server, probe, web, linux, step)
            return 1
    finally:
        server.close()
    restarts = sum(1 for s in web if s["action"] == "restart")
    print(f"walk: passed, seed {SEED}, {steps} steps, {restarts} restarts, "
          f"{len({s['sha256'] for s in web})} different states")
    return 0


if __name__ == "__main__":
    sys.exit(main())
