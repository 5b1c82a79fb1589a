#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs every benchmark of a release build and prints one table.

Start-up: startup_testek (the program up to its main screen's first paint,
then the end), floor_window (the main screen's labels and buttons as plain
widgets in the bundled faces: the floor) and bare_window (one empty window of
a screen's size) are launched in turn, A B C A B C ..., on the headless
platform. Each run is timed from launch to the end of the first paint (the
steady clock the program prints) and to exit; its peak resident memory and CPU
time are the kernel's figures for the ended child (wait4, the same that
/usr/bin/time reports). When valgrind is there, one more run of each under
callgrind counts its instructions, a figure the machine's load leaves alone.
Memory at rest: the program and the floor again, each left running 2 s after
its start, when it prints its resident memory.

Session: session_memory tours every screen (the peak memory at its end), at
device pixel ratios 1 and 2, then at ratio 1 soaks in random actions, its
resident memory sampled every 500 actions.

Navigation: navigation_bench runs twice, at device pixel ratio 1 and with
QT_SCALE_FACTOR=2; its Google Benchmark JSON gives the median and the maximum
of each measurement.

    bench.py BUILD_DIR [--runs N] [--rest-runs N] [--samples N] [--soak N]
                       [--out DIR] [--table-only]
"""

import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

STARTUP_RATIO_TARGET = 1.05        # of the floor
START_MEMORY_RATIO_TARGET = 1.03   # of the floor
REST_MEMORY_RATIO_TARGET = 1.15    # of the floor
SESSION_MEMORY_TARGET_MIB = {1: 40, 2: 75}
SOAK_GROWTH_TARGET_MIB = 1.0       # the last quarter's largest sample above the first quarter's
NAVIGATION_TARGET_MS = {1: 5.0, 2: 8.0}
REST_MS = 2000


def headless_env(extra=None):
    env = dict(os.environ)
    env["QT_QPA_PLATFORM"] = "offscreen"
    env.setdefault("XDG_RUNTIME_DIR", RUNTIME_DIR)
    env.pop("QT_SCALE_FACTOR", None)
    env.update(extra or {})
    return env


def launch(program, *args):
    """One whole run: its printed figures, seconds to exit, peak resident KiB, CPU seconds."""
    start = time.monotonic_ns()
    child = subprocess.Popen([program, *args], env=headless_env(), stdin=subprocess.DEVNULL,
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    out = child.stdout.read()
    _, status, usage = os.wait4(child.pid, 0)
    elapsed = (time.monotonic_ns() - start) / 1e9
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        sys.exit(f"{program} exited with {code}")
    printed = dict(line.split(" ", 1) for line in out.decode().splitlines() if " " in line)
    first_paint = (int(printed["first_paint_ns"]) - start) / 1e9 if "first_paint_ns" in printed else None
    return {"first_paint": first_paint, "exit": elapsed, "rss": usage.ru_maxrss,
            "cpu": usage.ru_utime + usage.ru_stime, "rest_kib": int(printed.get("rest_kib", 0))}


PROGRAMS = ("testek", "floor", "bare")


def instructions(program):
    """Instructions of one run to the first paint and the end, as valgrind counts them; None without valgrind."""
    if not shutil.which("valgrind"):
        return None
    with tempfile.TemporaryDirectory() as folder:
        done = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={folder}/out", program],
                              env=headless_env(), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, text=True)
    found = re.search(r"Collected : (\d+)", done.stderr)
    return int(found.group(1)) if done.returncode == 0 and found else None


def startup(build, runs, rest_runs):
    path = {"testek": os.path.join(build, "bench", "startup_testek"),
            "floor": os.path.join(build, "bench", "floor_window"),
            "bare": os.path.join(build, "bench", "bare_window")}
    for _ in range(3):  # warm the page cache and the font cache
        for p in PROGRAMS:
            launch(path[p])
    load = os.getloadavg()[0]
    runs_of = {p: [] for p in PROGRAMS}
    for _ in range(runs):
        for p in PROGRAMS:
            runs_of[p].append(launch(path[p]))
    rest_of = {"testek": [], "floor": []}
    for _ in range(rest_runs):
        for p in rest_of:
            rest_of[p].append(launch(path[p], "--rest", str(REST_MS))["rest_kib"])
    col = lambda p, field: [r[field] for r in runs_of[p]]
    ratios = lambda a, b, field: [x / y for x, y in zip(col(a, field), col(b, field))]
    result = {"runs": runs, "rest_runs": rest_runs, "load_average": [load, os.getloadavg()[0]]}
    for p in PROGRAMS:
        result[p] = {"first_paint_ms": [t * 1e3 for t in col(p, "first_paint")],
                     "exit_ms": [t * 1e3 for t in col(p, "exit")], "rss_kib": col(p, "rss")}
    for base in ("floor", "bare"):
        result["to_" + base] = {
            "first_paint_ratios": ratios("testek", base, "first_paint"),
            "exit_ratios": ratios("testek", base, "exit"),
            "cpu_ratios": ratios("testek", base, "cpu"),
            "memory_ratio": statistics.median(col("testek", "rss")) / statistics.median(col(base, "rss"))}
    result["instructions"] = {p: instructions(path[p]) for p in PROGRAMS}
    result["rest_kib"] = rest_of
    result["rest_ratio"] = statistics.median(rest_of["testek"]) / statistics.median(rest_of["floor"])
    return result


def session(build, ratio, soak, out):
    program = os.path.join(build, "bench", "session_memory")
    env = headless_env({"QT_SCALE_FACTOR": "2"} if ratio == 2 else {})
    actions = soak if ratio == 1 else 0
    done = subprocess.run([program, f"--actions={actions}"], env=env, stdin=subprocess.DEVNULL,
                          capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"session_memory failed at ratio {ratio}: {done.stderr[-2000:]}")
    report = json.loads(done.stdout.strip().splitlines()[-1])
    with open(os.path.join(out, f"session-dpr{ratio}.json"), "w") as f:
        json.dump(report, f, indent=1)
    return report


def navigation(build, samples, ratio, out):
    program = os.path.join(build, "bench", "navigation_bench")
    env = headless_env({"QT_SCALE_FACTOR": "2"} if ratio == 2 else {})
    path = os.path.join(out, f"navigation-dpr{ratio}.json")
    with open(os.path.join(out, f"navigation-dpr{ratio}.log"), "w") as log:
        done = subprocess.run([program, f"--samples={samples}", f"--benchmark_out={path}",
                               "--benchmark_out_format=json"], env=env, stdin=subprocess.DEVNULL,
                              stdout=log, stderr=subprocess.STDOUT)
    if done.returncode != 0:
        sys.exit(f"navigation_bench failed at ratio {ratio}: see {log.name}")
    return read_navigation(path)


def read_navigation(path):
    """Median and maximum (in ms) of each measure of one navigation_bench run."""
    with open(path) as f:
        report = json.load(f)
    results = {}
    for b in report["benchmarks"]:
        name = b["run_name"].split("/iterations:")[0]
        if b.get("error_occurred"):
            results.setdefault(name, {})["error"] = b.get("error_message", "failed")
        if b.get("run_type") != "aggregate":
            continue
        scale = {"ms": 1.0, "us": 1e-3, "ns": 1e-6, "s": 1e3}[b["time_unit"]]
        entry = results.setdefault(name, {})
        entry[b["aggregate_name"]] = b["real_time"] * scale
        if b["aggregate_name"] == "max" and b.get("forced_repaint"):
            entry["forced"] = True
    return results, report["context"].get("device_pixel_ratio"), int(report["context"].get("samples", 0))


def fmt(value, unit=""):
    if value is None:
        return "–"
    if unit == "×":
        return f"{value:.2f}×"
    return f"{value:.2f}"


def met(ok):
    return "yes" if ok else "**no**"


def markdown(header, rows):
    widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(len(header))]
    line = lambda r: "| " + " | ".join(str(c).ljust(w) for c, w in zip(r, widths)) + " |"
    return "\n".join([line(header), "|" + "|".join("-" * (w + 2) for w in widths) + "|"]
                     + [line(r) for r in rows])


HEADER = ["measure", "dpr 1 median", "dpr 1 max", "dpr 2 median", "dpr 2 max", "target", "met"]

# Navigation measures by the first part of their names.
KINDS = {"first_paint": "navigation click to the target's first paint",
         "repaint": "repaint of the shown screen",
         "tab_change": "hub tab change, first paint of the tab",
         "step": "lesson step click, first paint of what it shows",
         "revisit": "navigation back into a screen shown before, first paint",
         "exercise_set": "exercise set, 22 actions"}


def startup_rows(start, sessions):
    mib = lambda kib: kib / 1024
    med = statistics.median
    rows = []
    for what, key in (("first paint", "first_paint_ms"), ("exit", "exit_ms")):
        for p, title in (("testek", "program"), ("floor", "floor"), ("bare", "bare window")):
            values = start[p][key]
            rows.append([f"start-up to {what}, {title} (ms)", fmt(med(values)), fmt(max(values)), "–", "–", "", ""])
    for base, title, target in (("floor", "the floor", STARTUP_RATIO_TARGET), ("bare", "the bare window", None)):
        for what, key in (("first paint", "first_paint_ratios"), ("exit", "exit_ratios")):
            values = start["to_" + base][key]
            rows.append([f"start-up to {what}, ratio to {title} (median of pairwise ratios)", fmt(med(values), "×"),
                         fmt(max(values), "×"), "–", "–", f"≤ {target}×" if target else "",
                         met(med(values) <= target) if target else ""])
        values = start["to_" + base]["cpu_ratios"]
        rows.append([f"start-up CPU time, user + system, ratio to {title}", fmt(med(values), "×"),
                     fmt(max(values), "×"), "–", "–", "", ""])
    counts = start.get("instructions", {})
    if all(counts.get(p) for p in PROGRAMS):
        for p, title in (("testek", "program"), ("floor", "floor"), ("bare", "bare window")):
            rows.append([f"start-up instructions, {title} (millions, valgrind)", fmt(counts[p] / 1e6), "–", "–", "–",
                         "", ""])
        ratio = counts["testek"] / counts["floor"]
        rows.append(["start-up instructions, ratio to the floor (unaffected by the machine's load)",
                     fmt(ratio, "×"), "–", "–", "–", f"≤ {STARTUP_RATIO_TARGET}×", met(ratio <= STARTUP_RATIO_TARGET)])
    for p, title in (("testek", "program"), ("floor", "floor"), ("bare", "bare window")):
        values = start[p]["rss_kib"]
        rows.append([f"peak memory at start, {title} (MiB)", fmt(mib(med(values))), fmt(mib(max(values))),
                     "–", "–", "", ""])
    ratio = start["to_floor"]["memory_ratio"]
    rows.append(["peak memory at start, ratio to the floor (of medians)", fmt(ratio, "×"), "–", "–", "–",
                 f"≤ {START_MEMORY_RATIO_TARGET}×", met(ratio <= START_MEMORY_RATIO_TARGET)])
    rows.append(["peak memory at start, ratio to the bare window (of medians)",
                 fmt(start["to_bare"]["memory_ratio"], "×"), "–", "–", "–", "", ""])
    for p, title in (("testek", "program"), ("floor", "floor")):
        values = start["rest_kib"][p]
        rows.append([f"memory at rest, {REST_MS / 1000:g} s after start, {title} (MiB)", fmt(mib(med(values))),
                     fmt(mib(max(values))), "–", "–", "", ""])
    rows.append(["memory at rest, ratio to the floor (of medians)", fmt(start["rest_ratio"], "×"), "–", "–", "–",
                 f"≤ {REST_MEMORY_RATIO_TARGET}×", met(start["rest_ratio"] <= REST_MEMORY_RATIO_TARGET)])
    if sessions:
        tour = {r: mib(sessions[r]["tour_peak_kib"]) for r in (1, 2)}
        every = all(sessions[r]["tour_screens"] == sessions[r]["screens"] for r in (1, 2))
        ok = every and all(tour[r] <= SESSION_MEMORY_TARGET_MIB[r] for r in (1, 2))
        rows.append([f"peak memory, a session showing all {sessions[1]['screens']} screens (MiB)", fmt(tour[1]), "–",
                     fmt(tour[2]), "–", f"≤ {SESSION_MEMORY_TARGET_MIB[1]} / {SESSION_MEMORY_TARGET_MIB[2]} MiB",
                     met(ok)])
        samples = sessions[1]["samples"]
        if len(samples) > 2:
            first = mib(samples[1]["rss_kib"])
            later = max(mib(s["rss_kib"]) for s in samples[1:])
            last = mib(samples[-1]["rss_kib"])
            rows.append([f"soak, resident memory after {samples[1]['actions']:,} random actions (MiB)", fmt(first),
                         "–", "–", "–", "", ""])
            rows.append([f"soak, resident memory after {samples[-1]['actions']:,} random actions (MiB)", fmt(last),
                         fmt(later), "–", "–", "", ""])
            # What is resident at a sample depends on the screen shown then:
            # a hub keeps the windows of its six lessons ready, a lesson
            # screen two or three. Growth is what the largest sample of the
            # soak's last quarter adds to the largest of its first, so that
            # both see the screens that keep the most.
            soaked = [mib(s["rss_kib"]) for s in samples[1:]]
            quarter = max(1, len(soaked) // 4)
            early, late = max(soaked[:quarter]), max(soaked[-quarter:])
            rows.append([f"soak, spread of the samples after the first {samples[1]['actions']:,} actions (MiB)",
                         fmt(later - min(soaked)), "–", "–", "–", "", ""])
            rows.append(["soak, growth: largest sample of the last quarter above the first quarter's (MiB)",
                         fmt(late - early), "–", "–", "–", f"≤ {SOAK_GROWTH_TARGET_MIB:g} MiB",
                         met(late - early <= SOAK_GROWTH_TARGET_MIB)])
    return rows


def navigation_measures(nav):
    """Each measure: name, kind, both ratios' figures, its limits and whether it is met."""
    measures = []
    for name in list(nav[1]) + [n for n in nav[2] if n not in nav[1]]:
        r1, r2 = nav[1].get(name, {}), nav[2].get(name, {})
        kind = name.split("/")[0]
        limit = dict(NAVIGATION_TARGET_MS)
        if kind == "exercise_set":
            # A set is 22 actions: a topic, then answer, check and next seven times.
            limit = {k: v * 22 for k, v in limit.items()}
        ok = (r1.get("median", 1e9) <= limit[1] and r2.get("median", 1e9) <= limit[2]
              and "error" not in r1 and "error" not in r2)
        measures.append({"name": name, "kind": kind, 1: r1, 2: r2, "limit": limit, "ok": ok})
    return measures


def full_table(start, sessions, measures):
    rows = startup_rows(start, sessions)
    for m in measures:
        label = m["name"].replace("_", " ")
        if "error" in m[1] or "error" in m[2]:
            label += " (failed: " + (m[1].get("error") or m[2].get("error")) + ")"
        elif m[1].get("forced") or m[2].get("forced"):
            label += " †"
        rows.append([label, fmt(m[1].get("median")), fmt(m[1].get("max")), fmt(m[2].get("median")),
                     fmt(m[2].get("max")), f"≤ {m['limit'][1]:g} / {m['limit'][2]:g} ms", met(m["ok"])])
    return markdown(HEADER, rows)


def summary_table(start, sessions, measures):
    """One row per kind of navigation measure: its worst median and worst maximum."""
    rows = startup_rows(start, sessions)
    for kind, title in KINDS.items():
        group = [m for m in measures if m["kind"] == kind]
        if not group:
            continue

        def worst(ratio, key):
            values = [(m[ratio].get(key), m["name"].split("/")[1]) for m in group if m[ratio].get(key) is not None]
            if not values:
                return "–"
            value, where = max(values)
            return f"{value:.2f} ({where})" if len(group) > 1 else f"{value:.2f}"

        limit = group[0]["limit"]
        misses = [m["name"].split("/", 1)[1] for m in group if not m["ok"]]
        label = f"{title} ({len(group)})" if len(group) > 1 else title
        rows.append([label, worst(1, "median"), worst(1, "max"), worst(2, "median"), worst(2, "max"),
                     f"≤ {limit[1]:g} / {limit[2]:g} ms median",
                     met(not misses) + ("" if not misses else ": " + ", ".join(misses))])
    header = ["measure", "dpr 1 worst median", "dpr 1 worst max", "dpr 2 worst median", "dpr 2 worst max",
              "target", "met"]
    return markdown(header, rows)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=20, help="start-up runs of each program")
    parser.add_argument("--rest-runs", type=int, default=5, help="runs of the program and the floor at rest")
    parser.add_argument("--samples", type=int, default=20, help="samples of each navigation measure")
    parser.add_argument("--soak", type=int, default=10000, help="random actions of the soak")
    parser.add_argument("--out", help="folder for the raw results (default BUILD/bench/results)")
    parser.add_argument("--table-only", action="store_true", help="print the table of the last results again")
    args = parser.parse_args()
    out = args.out or os.path.join(args.build, "bench", "results")
    os.makedirs(out, exist_ok=True)

    nav, ratios, samples, sessions = {}, {}, {}, {}
    if args.table_only:
        with open(os.path.join(out, "startup.json")) as f:
            start = json.load(f)
        for ratio in (1, 2):
            nav[ratio], ratios[ratio], samples[ratio] = read_navigation(
                os.path.join(out, f"navigation-dpr{ratio}.json"))
            with open(os.path.join(out, f"session-dpr{ratio}.json")) as f:
                sessions[ratio] = json.load(f)
    else:
        start = startup(args.build, max(args.runs, 1), max(args.rest_runs, 1))
        with open(os.path.join(out, "startup.json"), "w") as f:
            json.dump(start, f, indent=1)
        for ratio in (1, 2):
            sessions[ratio] = session(args.build, ratio, args.soak, out)
        for ratio in (1, 2):
            nav[ratio], ratios[ratio], samples[ratio] = navigation(args.build, args.samples, ratio, out)

    measures = navigation_measures(nav)
    text = full_table(start, sessions, measures)
    with open(os.path.join(out, "table.md"), "w") as f:
        f.write(text + "\n")
    with open(os.path.join(out, "summary.md"), "w") as f:
        f.write(summary_table(start, sessions, measures) + "\n")
    print(text)
    if "†" in text:
        print("† the window received no paint in the event-loop pass of the action; it was repainted")
    print(f"\nTimes in ms; device pixel ratios measured: {ratios[1]}, {ratios[2]}; "
          f"{start['runs']} start-up runs and {start['rest_runs']} runs at rest of each program (load average "
          f"{start['load_average'][0]:.1f} before, {start['load_average'][1]:.1f} after), {samples[1]} samples of "
          f"each navigation measure, a soak of {sessions[1]['actions']:,} actions. "
          f"Raw results and a summary by kind: {out}")


if __name__ == "__main__":
    with tempfile.TemporaryDirectory(prefix="testek-bench-") as RUNTIME_DIR:
        os.chmod(RUNTIME_DIR, 0o700)
        main()
