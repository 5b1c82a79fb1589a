#!/usr/bin/env python3
"""Runs every benchmark of a release build and prints one table.

Start-up: startup_testek (the program up to its main screen's first paint,
then the end) and bare_window (one empty window of a screen's size, painted
once) are launched in turn, A B A B ..., on the headless platform. Each run is
timed from launch to exit with a monotonic clock; its peak resident memory is
the kernel's figure for the ended child (wait4, as /usr/bin/time reports it).

Navigation: navigation_bench runs twice, at device pixel ratio 1 and with
QT_SCALE_FACTOR=2; its Google Benchmark JSON gives the median and the maximum
of each measurement.

    bench.py BUILD_DIR [--runs N] [--samples N] [--out DIR]
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

STARTUP_RATIO_TARGET = 1.5
MEMORY_RATIO_TARGET = 1.3
NAVIGATION_TARGET_MS = {1: 5.0, 2: 8.0}


def headless_env(extra=None):
    env = dict(os.environ)
    env["QT_QPA_PLATFORM"] = "offscreen"
    env.setdefault("XDG_RUNTIME_DIR", RUNTIME_DIR)
    env.pop("QT_SCALE_FACTOR", None)
    env.update(extra or {})
    return env


def launch(program):
    """One whole run: seconds from launch to exit, peak resident KiB."""
    start = time.perf_counter_ns()
    child = subprocess.Popen([program], env=headless_env(), stdin=subprocess.DEVNULL,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    elapsed = (time.perf_counter_ns() - start) / 1e9
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        sys.exit(f"{program} exited with {child.returncode}")
    return elapsed, usage.ru_maxrss


def startup(build, runs):
    testek = os.path.join(build, "bench", "startup_testek")
    bare = os.path.join(build, "bench", "bare_window")
    for _ in range(3):  # warm the page cache and the font cache
        launch(testek)
        launch(bare)
    pairs = []
    for _ in range(runs):
        pairs.append((launch(testek), launch(bare)))
    t_testek = [p[0][0] for p in pairs]
    t_bare = [p[1][0] for p in pairs]
    m_testek = [p[0][1] for p in pairs]
    m_bare = [p[1][1] for p in pairs]
    ratios = [a / b for a, b in zip(t_testek, t_bare)]
    return {
        "runs": runs,
        "testek_ms": [t * 1e3 for t in t_testek],
        "bare_ms": [t * 1e3 for t in t_bare],
        "time_ratios": ratios,
        "testek_rss_kib": m_testek,
        "bare_rss_kib": m_bare,
        "memory_ratio": statistics.median(m_testek) / statistics.median(m_bare),
    }


def navigation(build, samples, ratio, out):
    program = os.path.join(build, "bench", "navigation_bench")
    env = headless_env({"QT_SCALE_FACTOR": "2"} if ratio == 2 else {})
    path = os.path.join(out, f"navigation-dpr{ratio}.json")
    subprocess.run([program, f"--samples={samples}", f"--benchmark_out={path}",
                    "--benchmark_out_format=json"], env=env, check=True,
                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
    with open(path) as f:
        report = json.load(f)
    results = {}
    for b in report["benchmarks"]:
        if b.get("run_type") != "aggregate" or b.get("error_occurred"):
            continue
        name = b["run_name"].split("/iterations:")[0]
        scale = {"ms": 1.0, "us": 1e-3, "ns": 1e-6, "s": 1e3}[b["time_unit"]]
        results.setdefault(name, {})[b["aggregate_name"]] = b["real_time"] * scale
    return results, report["context"].get("device_pixel_ratio")


def fmt(value, unit=""):
    if value is None:
        return "–"
    if unit == "×":
        return f"{value:.2f}×"
    return f"{value:.2f}"


def table(start, nav):
    rows = []

    def met(ok):
        return "yes" if ok else "**no**"

    t_ratio = statistics.median(start["time_ratios"])
    rows.append(["start-up, program (ms, launch to exit)", fmt(statistics.median(start["testek_ms"])),
                 fmt(max(start["testek_ms"])), "–", "–", "", ""])
    rows.append(["start-up, bare window (ms, launch to exit)", fmt(statistics.median(start["bare_ms"])),
                 fmt(max(start["bare_ms"])), "–", "–", "", ""])
    rows.append(["start-up ratio (median of pairwise ratios)", fmt(t_ratio, "×"),
                 fmt(max(start["time_ratios"]), "×"), "–", "–", f"≤ {STARTUP_RATIO_TARGET}×",
                 met(t_ratio <= STARTUP_RATIO_TARGET)])
    mib = lambda kib: kib / 1024
    rows.append(["peak memory, program (MiB)", fmt(mib(statistics.median(start["testek_rss_kib"]))),
                 fmt(mib(max(start["testek_rss_kib"]))), "–", "–", "", ""])
    rows.append(["peak memory, bare window (MiB)", fmt(mib(statistics.median(start["bare_rss_kib"]))),
                 fmt(mib(max(start["bare_rss_kib"]))), "–", "–", "", ""])
    rows.append(["peak memory ratio (of medians)", fmt(start["memory_ratio"], "×"), "–", "–", "–",
                 f"≤ {MEMORY_RATIO_TARGET}×", met(start["memory_ratio"] <= MEMORY_RATIO_TARGET)])

    names = list(nav[1].keys()) + [n for n in nav[2] if n not in nav[1]]
    for name in names:
        r1, r2 = nav[1].get(name, {}), nav[2].get(name, {})
        limit = dict(NAVIGATION_TARGET_MS)
        label = name.replace("_", " ")
        if name.startswith("exercise_set"):
            # A set is 22 actions: a topic, then answer, check and next seven times.
            limit = {k: v * 22 for k, v in limit.items()}
            label = "exercise set, 22 actions (Form4)"
        ok = r1.get("median", 1e9) <= limit[1] and r2.get("median", 1e9) <= limit[2]
        rows.append([label, fmt(r1.get("median")), fmt(r1.get("max")), fmt(r2.get("median")),
                     fmt(r2.get("max")), f"≤ {limit[1]:g} / {limit[2]:g} ms", met(ok)])

    header = ["measure", "dpr 1 median", "dpr 1 max", "dpr 2 median", "dpr 2 max", "target", "met"]
    widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(len(header))]
    line = lambda r: "| " + " | ".join(str(c).ljust(w) for c, w in zip(r, widths)) + " |"
    text = [line(header), "|" + "|".join("-" * (w + 2) for w in widths) + "|"]
    text += [line(r) for r in rows]
    return "\n".join(text)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=20, help="start-up runs of each program")
    parser.add_argument("--samples", type=int, default=20, help="samples of each navigation measure")
    parser.add_argument("--out", help="folder for the raw results (default BUILD/bench/results)")
    args = parser.parse_args()
    out = args.out or os.path.join(args.build, "bench", "results")
    os.makedirs(out, exist_ok=True)

    start = startup(args.build, max(args.runs, 1))
    nav = {}
    ratios = {}
    for ratio in (1, 2):
        nav[ratio], ratios[ratio] = navigation(args.build, args.samples, ratio, out)
    with open(os.path.join(out, "startup.json"), "w") as f:
        json.dump(start, f, indent=1)

    text = table(start, nav)
    with open(os.path.join(out, "table.md"), "w") as f:
        f.write(text + "\n")
    print(text)
    print(f"\nTimes in ms; device pixel ratios measured: {ratios[1]}, {ratios[2]}; "
          f"{start['runs']} start-up runs of each program, {args.samples} samples of each navigation "
          f"measure. Raw results: {out}")


if __name__ == "__main__":
    with tempfile.TemporaryDirectory(prefix="testek-bench-") as RUNTIME_DIR:
        os.chmod(RUNTIME_DIR, 0o700)
        main()
