#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs every benchmark of a release build and prints one table.

Start-up: startup_testek (the program up to its main screen's first paint,
then the end) and bare_window (one empty window of a screen's size, painted
once) are launched in turn, A B A B ..., on the headless platform. Each run is
timed from launch to exit with a monotonic clock; its peak resident memory and
CPU time are the kernel's figures for the ended child (wait4, the same that
/usr/bin/time reports).

Navigation: navigation_bench runs twice, at device pixel ratio 1 and with
QT_SCALE_FACTOR=2; its Google Benchmark JSON gives the median and the maximum
of each measurement.

    bench.py BUILD_DIR [--runs N] [--samples N] [--out DIR] [--table-only]
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

STARTUP_RATIO_TARGET = 1.25
MEMORY_RATIO_TARGET = 1.15
NAVIGATION_TARGET_MS = {1: 5.0, 2: 8.0}


def headless_env(extra=None):
    env = dict(os.environ)
    env["QT_QPA_PLATFORM"] = "offscreen"
    env.setdefault("XDG_RUNTIME_DIR", RUNTIME_DIR)
    env.pop("QT_SCALE_FACTOR", None)
    env.update(extra or {})
    return env


def launch(program):
    """One whole run: seconds from launch to exit, peak resident KiB, CPU seconds."""
    start = time.perf_counter_ns()
    child = subprocess.Popen([program], env=headless_env(), stdin=subprocess.DEVNULL,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    elapsed = (time.perf_counter_ns() - start) / 1e9
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        sys.exit(f"{program} exited with {code}")
    return elapsed, usage.ru_maxrss, usage.ru_utime + usage.ru_stime


def startup(build, runs):
    testek = os.path.join(build, "bench", "startup_testek")
    bare = os.path.join(build, "bench", "bare_window")
    for _ in range(3):  # warm the page cache and the font cache
        launch(testek)
        launch(bare)
    pairs = []
    load = os.getloadavg()[0]
    for _ in range(runs):
        pairs.append((launch(testek), launch(bare)))
    column = lambda program, field: [p[program][field] for p in pairs]
    t_testek, t_bare = column(0, 0), column(1, 0)
    m_testek, m_bare = column(0, 1), column(1, 1)
    return {
        "runs": runs,
        "load_average": [load, os.getloadavg()[0]],
        "testek_ms": [t * 1e3 for t in t_testek],
        "bare_ms": [t * 1e3 for t in t_bare],
        "time_ratios": [a / b for a, b in zip(t_testek, t_bare)],
        "cpu_ratios": [a / b for a, b in zip(column(0, 2), column(1, 2))],
        "testek_rss_kib": m_testek,
        "bare_rss_kib": m_bare,
        "memory_ratio": statistics.median(m_testek) / statistics.median(m_bare),
    }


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
         "exercise_set": "exercise set, 22 actions"}


def startup_rows(start):
    t_ratio = statistics.median(start["time_ratios"])
    mib = lambda kib: kib / 1024
    return [
        ["start-up, program (ms, launch to exit)", fmt(statistics.median(start["testek_ms"])),
         fmt(max(start["testek_ms"])), "–", "–", "", ""],
        ["start-up, bare window (ms, launch to exit)", fmt(statistics.median(start["bare_ms"])),
         fmt(max(start["bare_ms"])), "–", "–", "", ""],
        ["start-up ratio (median of pairwise ratios)", fmt(t_ratio, "×"), fmt(max(start["time_ratios"]), "×"),
         "–", "–", f"≤ {STARTUP_RATIO_TARGET}×", met(t_ratio <= STARTUP_RATIO_TARGET)],
        ["start-up CPU time ratio, user + system (median of pairwise ratios)",
         fmt(statistics.median(start["cpu_ratios"]), "×"), fmt(max(start["cpu_ratios"]), "×"), "–", "–", "", ""],
        ["peak memory, program (MiB)", fmt(mib(statistics.median(start["testek_rss_kib"]))),
         fmt(mib(max(start["testek_rss_kib"]))), "–", "–", "", ""],
        ["peak memory, bare window (MiB)", fmt(mib(statistics.median(start["bare_rss_kib"]))),
         fmt(mib(max(start["bare_rss_kib"]))), "–", "–", "", ""],
        ["peak memory ratio (of medians)", fmt(start["memory_ratio"], "×"), "–", "–", "–",
         f"≤ {MEMORY_RATIO_TARGET}×", met(start["memory_ratio"] <= MEMORY_RATIO_TARGET)],
    ]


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


def full_table(start, measures):
    rows = startup_rows(start)
    for m in measures:
        label = m["name"].replace("_", " ")
        if "error" in m[1] or "error" in m[2]:
            label += " (failed: " + (m[1].get("error") or m[2].get("error")) + ")"
        elif m[1].get("forced") or m[2].get("forced"):
            label += " †"
        rows.append([label, fmt(m[1].get("median")), fmt(m[1].get("max")), fmt(m[2].get("median")),
                     fmt(m[2].get("max")), f"≤ {m['limit'][1]:g} / {m['limit'][2]:g} ms", met(m["ok"])])
    return markdown(HEADER, rows)


def summary_table(start, measures):
    """One row per kind of navigation measure: its worst median and worst maximum."""
    rows = startup_rows(start)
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
    parser.add_argument("--samples", type=int, default=20, help="samples of each navigation measure")
    parser.add_argument("--out", help="folder for the raw results (default BUILD/bench/results)")
    parser.add_argument("--table-only", action="store_true", help="print the table of the last results again")
    args = parser.parse_args()
    out = args.out or os.path.join(args.build, "bench", "results")
    os.makedirs(out, exist_ok=True)

    nav, ratios, samples = {}, {}, {}
    if args.table_only:
        with open(os.path.join(out, "startup.json")) as f:
            start = json.load(f)
        for ratio in (1, 2):
            nav[ratio], ratios[ratio], samples[ratio] = read_navigation(
                os.path.join(out, f"navigation-dpr{ratio}.json"))
    else:
        start = startup(args.build, max(args.runs, 1))
        with open(os.path.join(out, "startup.json"), "w") as f:
            json.dump(start, f, indent=1)
        for ratio in (1, 2):
            nav[ratio], ratios[ratio], samples[ratio] = navigation(args.build, args.samples, ratio, out)

    measures = navigation_measures(nav)
    text = full_table(start, measures)
    with open(os.path.join(out, "table.md"), "w") as f:
        f.write(text + "\n")
    with open(os.path.join(out, "summary.md"), "w") as f:
        f.write(summary_table(start, measures) + "\n")
    print(text)
    if "†" in text:
        print("† the window received no paint in the event-loop pass of the action; it was repainted")
    print(f"\nTimes in ms; device pixel ratios measured: {ratios[1]}, {ratios[2]}; "
          f"{start['runs']} start-up runs of each program (load average {start['load_average'][0]:.1f} "
          f"before, {start['load_average'][1]:.1f} after), {samples[1]} samples of each navigation "
          f"measure. Raw results and a summary by kind: {out}")


if __name__ == "__main__":
    with tempfile.TemporaryDirectory(prefix="testek-bench-") as RUNTIME_DIR:
        os.chmod(RUNTIME_DIR, 0o700)
        main()
