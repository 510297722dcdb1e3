#!/usr/bin/python3
"""Ours beside both QCustomPlot builds, case by case: medians with their spread, and our lead over
the faster peer.

Each round runs every program once, pinned to one core, its benchmarks in random order; the
rounds alternate the programs, so that a drift of the machine falls on all of them alike. The
repetitions of all rounds are pooled.

    bench/side_by_side.py BUILD_DIR [--core 3] [--rounds 3] [--repetitions 3] [--filter REGEX]

The default filter is the table of the cases users hit (the Case benchmarks).
"""
import argparse
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile

PEERS = {"": "ours", "_QCustomPlot": "QCustomPlot Qt 6", "_QCustomPlotQt5": "QCustomPlot Qt 5"}


def run(program, core, repetitions, pattern):
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        subprocess.run(["taskset", "-c", str(core), program, "--benchmark_filter=" + pattern,
                        "--benchmark_repetitions=%d" % repetitions,
                        "--benchmark_enable_random_interleaving=true",
                        "--benchmark_out=" + out.name, "--benchmark_out_format=json"],
                       check=True, stdout=subprocess.DEVNULL,
                       env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        return json.load(open(out.name))["benchmarks"]


def split(name):
    """'CaseFilled_QCustomPlotQt5/1000' -> ('CaseFilled', '_QCustomPlotQt5', '1000')."""
    m = re.match(r"^([^/_]+)(_QCustomPlot(?:Qt5)?)?/?(.*)$", name)
    return m.group(1), m.group(2) or "", m.group(3)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("--core", type=int, default=3)
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--repetitions", type=int, default=3)
    ap.add_argument("--filter", default="^Case")
    a = ap.parse_args()
    programs = [os.path.join(a.build, "bench", p) for p in ("view_bench", "view_bench_qcustomplot_qt5")]
    programs = [p for p in programs if os.path.exists(p)]
    times = {}
    for _ in range(a.rounds):
        for program in programs:
            for b in run(program, a.core, a.repetitions, a.filter):
                if b.get("run_type") != "iteration":
                    continue
                ms = b["real_time"] * {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
                times.setdefault(split(b["run_name"]), []).append(ms)

    def cell(samples):
        if not samples:
            return "–", None
        median = statistics.median(samples)
        spread = statistics.stdev(samples) if len(samples) > 1 else 0.0
        return "%.3g ± %.2g" % (median, spread), median

    rows = sorted({(case, size) for case, _, size in times}, key=lambda k: (k[0], [int(n) for n in k[1].split("/") if n.isdigit()]))
    print("| case | points | " + " | ".join(PEERS.values()) + " | ours vs faster peer |")
    print("|---|---|" + "---|" * len(PEERS) + "---|")
    for case, size in rows:
        cells = {peer: cell(times.get((case, peer, size), [])) for peer in PEERS}
        peers = [m for peer, (_, m) in cells.items() if peer and m]
        ours = cells[""][1]
        ratio = "%.2f×" % (min(peers) / ours) if peers and ours else "–"
        print("| %s | %s | %s | %s |" % (case, size, " | ".join(c for c, _ in cells.values()), ratio))
    print("\n%d rounds × %d repetitions, core %d, medians ± standard deviation in ms" %
          (a.rounds, a.repetitions, a.core))


if __name__ == "__main__":
    sys.exit(main())
