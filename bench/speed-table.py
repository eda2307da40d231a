#!/usr/bin/env python3
"""Runs the benchmarks of a build and prints one table: each figure beside
its floor or peer from the same run, their ratio, and the target.

    python3 bench/speed-table.py [build dir] [--repetitions N]
    python3 bench/speed-table.py [build dir] --check-names

Each program runs N times interleaved (the machine may be shared: the
ratios are what to compare); the table shows medians. A figure whose
benchmark is missing from the build says "not measured"; a benchmark that
fails or reports an error makes the script exit with 1. --check-names runs
nothing but asks each program for its benchmarks and fails when a row names
one it does not have, so that the table follows a renamed benchmark."""

import argparse
import json
import os
import subprocess
import sys
from dataclasses import dataclass
from typing import Optional

# One measured figure: a benchmark of a program, its arguments, and either
# its time per iteration (counter None) or one of its counters.
@dataclass(frozen=True)
class Figure:
    program: str
    name: str
    args: tuple = ()
    counter: Optional[str] = None


@dataclass(frozen=True)
class Target:
    ratio: Optional[float] = None      # figure / peer at most this
    seconds: Optional[float] = None    # figure below this
    megabytes: Optional[float] = None  # figure below this

    def text(self):
        if self.ratio is not None:
            return f"<= {self.ratio:g}x"
        if self.seconds is not None:
            return "< " + format_seconds(self.seconds)
        if self.megabytes is not None:
            return f"< {self.megabytes:g} MB"
        return "-"

    def met(self, value, ratio):
        if self.ratio is not None:
            return ratio <= self.ratio
        if self.seconds is not None:
            return value < self.seconds
        if self.megabytes is not None:
            return value < self.megabytes
        return None


@dataclass(frozen=True)
class Row:
    title: str
    figure: Figure
    peer_title: str
    peer: Figure
    target: Target
    unit: str = "s"


CURVE = "bench_EQCurve"
WINDOW = "bench_MainWindow"
BINDINGS = "bench_MainWindowBindings"
CONNECT = "bench_MainWindowConnect"

ROWS = [
    Row("connect read-out, per round trip", Figure(CONNECT, "BM_ClickToEndOfReadout", counter="per_round_trip"),
        "bare transport block read", Figure(CONNECT, "BM_BareTransportRoundTrip", (1,)), Target()),
    Row("channel curve, shapes cached", Figure(CURVE, "BM_ChannelCurve"),
        "floor: shapes added straight", Figure(CURVE, "BM_ChannelCurveFloor"), Target(ratio=2)),
    Row("channel curve, shapes recomputed", Figure(CURVE, "BM_ChannelCurveCold"),
        "floor: tabled angles", Figure(CURVE, "BM_ChannelCurveColdFloor"), Target(ratio=1.5)),
    Row("channel switch, EQ graph", Figure(CURVE, "BM_ChannelSwitch"),
        "one cached channel curve", Figure(CURVE, "BM_ChannelCurve"), Target(seconds=0.5e-3)),
    Row("channel switch, whole window", Figure(BINDINGS, "BM_ChannelSwitch", (1, 0)),
        "bare radio group", Figure(BINDINGS, "BM_ChannelSwitch", (0, 0)), Target(seconds=10e-3)),
    Row("drag step, EQ graph", Figure(CURVE, "BM_DragStep"),
        "one cached channel curve", Figure(CURVE, "BM_ChannelCurve"), Target(seconds=1e-3)),
    Row("drag step, window connected", Figure(BINDINGS, "BM_EQPointDragStep", (1, 1, 0)),
        "bare EQ panel", Figure(BINDINGS, "BM_EQPointDragStep", (0, 0, 0)), Target(seconds=2e-3)),
    Row("resize step, height across a font size", Figure(WINDOW, "BM_ResizeStep", (1, 2)),
        "floor: plain form", Figure(WINDOW, "BM_ResizeStep", (2, 2)), Target(ratio=1)),
    Row("resize step, height within a font size", Figure(WINDOW, "BM_ResizeStep", (1, 1)),
        "floor: plain form", Figure(WINDOW, "BM_ResizeStep", (2, 1)), Target(ratio=1)),
    Row("start-up to first whole frame", Figure(WINDOW, "BM_StartUpToFirstFrame", (1,)),
        "floor: plain form", Figure(WINDOW, "BM_StartUpToFirstFrame", (2,)), Target(ratio=1.3)),
    Row("start-up to first whole frame", Figure(WINDOW, "BM_StartUpToFirstFrame", (1,)),
        "empty QWidget program", Figure(WINDOW, "BM_StartUpToFirstFrame", (0,)), Target()),
    Row("peak memory", Figure(WINDOW, "BM_PeakMemory", (1,), counter="peak_MB"),
        "empty QWidget program", Figure(WINDOW, "BM_PeakMemory", (0,), counter="peak_MB"),
        Target(megabytes=80), unit="MB"),
]

UNIT_SECONDS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


class Failure(Exception):
    pass


def format_seconds(seconds):
    for unit, scale in (("s", 1.0), ("ms", 1e-3), ("us", 1e-6)):
        if seconds >= scale:
            return f"{seconds / scale:.3g} {unit}"
    return f"{seconds / 1e-9:.3g} ns"


def format_value(value, unit):
    return f"{value:.1f} MB" if unit == "MB" else format_seconds(value)


def split_run_name(run_name):
    """'BM_X/1/0/iterations:5/manual_time' -> ('BM_X', (1, 0))."""
    parts = run_name.split("/")
    args = tuple(int(p) for p in parts[1:] if p.lstrip("-").isdigit())
    return parts[0], args


def run_program(path, repetitions, out_path):
    command = [path, f"--benchmark_repetitions={repetitions}", "--benchmark_enable_random_interleaving=true",
               "--benchmark_report_aggregates_only=true", "--benchmark_format=json",
               f"--benchmark_out={out_path}", "--benchmark_out_format=json"]
    print(f"running {os.path.basename(path)} ...", file=sys.stderr, flush=True)
    env = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"))
    done = subprocess.run(command, env=env, stdout=subprocess.DEVNULL)
    if done.returncode != 0:
        raise Failure(f"{path} exited with {done.returncode}")
    with open(out_path) as f:
        return json.load(f)["benchmarks"]


def index_results(benchmarks):
    """(name, args) -> the entry of that benchmark: its median when run
    with repetitions, else its one run."""
    results = {}
    for entry in benchmarks:
        if entry.get("run_type") == "aggregate" and entry.get("aggregate_name") != "median":
            continue
        results[split_run_name(entry["run_name"])] = entry
    return results


def value_of(figure, results):
    """The figure's value, or None and why there is none."""
    runs = results.get(figure.program)
    if isinstance(runs, str):
        return None, runs
    entry = (runs or {}).get((figure.name, figure.args))
    if entry is None:
        return None, "not measured"
    if entry.get("error_occurred"):
        return None, "error"
    if figure.counter is None:
        return float(entry["real_time"]) * UNIT_SECONDS[entry["time_unit"]], ""
    if figure.counter not in entry:
        raise Failure(f"{entry['run_name']} has no counter {figure.counter}: the table needs updating")
    return float(entry[figure.counter]), ""


def verdict(target, value, ratio):
    if target.ratio is not None and ratio is None:
        return ""
    return {True: "met", False: "MISSED", None: ""}[target.met(value, ratio)]


def table_lines(results):
    lines = [("figure", "measured", "beside", "peer", "ratio", "target", "")]
    for row in ROWS:
        value, why = value_of(row.figure, results)
        peer, peer_why = value_of(row.peer, results)
        value_text = format_value(value, row.unit) if value is not None else why
        peer_text = format_value(peer, row.unit) if peer is not None else peer_why
        ratio = value / peer if value is not None and peer else None
        ratio_text = f"{ratio:.2f}x" if ratio is not None else ""
        met = verdict(row.target, value, ratio) if value is not None else ""
        lines.append((row.title, value_text, row.peer_title, peer_text, ratio_text, row.target.text(), met))
    return lines


def print_table(lines):
    widths = [max(len(line[i]) for line in lines) for i in range(len(lines[0]))]
    right = {1, 3, 4}
    for n, line in enumerate(lines):
        cells = [cell.rjust(w) if i in right else cell.ljust(w) for i, (cell, w) in enumerate(zip(line, widths))]
        print("  ".join(cells).rstrip())
        if n == 0:
            print("  ".join("-" * w for w in widths))


def measure(bench_dir, programs, repetitions):
    """program -> its results by (name, args), or "failed"."""
    out_dir = os.path.join(bench_dir, "speed-table")
    os.makedirs(out_dir, exist_ok=True)
    results = {}
    for program in programs:
        path = os.path.join(bench_dir, program)
        if not os.access(path, os.X_OK):
            print(f"{path} is not built: its figures are not measured", file=sys.stderr)
            continue
        try:
            results[program] = index_results(
                run_program(path, repetitions, os.path.join(out_dir, program + ".json")))
        except Failure as failure:
            print(f"FAILED: {failure}", file=sys.stderr)
            results[program] = "failed"
    return results


def report_errors(results):
    """Prints each benchmark that failed; True when there was one."""
    failed = False
    for program, runs in sorted(results.items()):
        if isinstance(runs, str):
            failed = True
            continue
        for entry in runs.values():
            if entry.get("error_occurred"):
                print(f"FAILED: {program} {entry['run_name']}: {entry.get('error_message', '')}", file=sys.stderr)
                failed = True
    return failed


def check_names(bench_dir, programs):
    """Prints each row's benchmark that its program lacks; True when all are there."""
    listed = {}
    for program in programs:
        path = os.path.join(bench_dir, program)
        if not os.access(path, os.X_OK):
            print(f"{path} is not built", file=sys.stderr)
            return False
        done = subprocess.run([path, "--benchmark_list_tests=true"], capture_output=True, text=True,
                              env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        if done.returncode != 0:
            print(f"{path} cannot list its benchmarks (exit {done.returncode})", file=sys.stderr)
            return False
        listed[program] = {split_run_name(line) for line in done.stdout.split()}
    missing = [(row.title, figure) for row in ROWS for figure in (row.figure, row.peer)
               if (figure.name, figure.args) not in listed[figure.program]]
    for title, figure in missing:
        print(f"{title}: {figure.program} has no {figure.name}{''.join(f'/{a}' for a in figure.args)}",
              file=sys.stderr)
    return not missing


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default="build", help="the build folder (default: build)")
    parser.add_argument("--repetitions", type=int, default=5, help="runs of each benchmark (default: 5)")
    parser.add_argument("--check-names", action="store_true", help="only check that every row's benchmark exists")
    options = parser.parse_args()
    bench_dir = os.path.join(options.build, "bench")
    if not os.path.isdir(bench_dir):
        sys.exit(f"no {bench_dir}: build first (bash scripts/build.sh {options.build})")
    programs = sorted({figure.program for row in ROWS for figure in (row.figure, row.peer)})
    if options.check_names:
        sys.exit(0 if check_names(bench_dir, programs) else 1)
    results = measure(bench_dir, programs, options.repetitions)
    try:
        print_table(table_lines(results))
    except Failure as failure:
        sys.exit(f"FAILED: {failure}")
    print(f"\nmedians of {options.repetitions} interleaved runs; raw results in {bench_dir}/speed-table/")
    sys.exit(1 if report_errors(results) else 0)


if __name__ == "__main__":
    main()
