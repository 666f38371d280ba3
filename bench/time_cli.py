#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Varek

"""Times varek-sizer-cli from process start to exit.

For each command: RUNS runs, interleaved with the other commands (one run of each in turn), so
that every command meets the same state of a shared machine; prints the median wall time and the
median CPU time (user + system of the process) in milliseconds, each as a ratio to `--version`
(the process start alone, the reference), and the load average before and after.

Usage: python3 bench/time_cli.py [path/to/varek-sizer-cli] [runs]
"""
import os
import resource
import statistics
import subprocess
import sys
import time

CLI = sys.argv[1] if len(sys.argv) > 1 else "build/varek-sizer-cli"
RUNS = int(sys.argv[2]) if len(sys.argv) > 2 else 30
LOAD = ["--position", "horizontal", "--dx", "0", "--dy", "0", "--dz", "50", "--mass", "20", "--accel", "5",
        "--stroke", "800", "--speed", "1000"]
COMMANDS = [
    ("--version", ["--version"]),
    ("size (KBF50 example) --json", ["size", "--series", "KBF50", "--variant", "加宽导轨", "--motor", "MS",
                                     "--position", "horizontal", "--dx", "0", "--dy", "0", "--dz", "0", "--mass", "5",
                                     "--accel", "2", "--lead", "10", "--stroke", "300", "--speed", "500", "--json"]),
    ("recommend", ["recommend"] + LOAD),
    ("recommend --all --json", ["recommend"] + LOAD + ["--all", "--json"]),
]


def run_once(arguments):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    subprocess.run([CLI] + arguments, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return wall * 1000, cpu * 1000


load_before = os.getloadavg()[0]
print(f"load average {load_before:.2f} on {os.cpu_count()} cores, {RUNS} runs each, interleaved")
runs = {name: [] for name, _ in COMMANDS}
for _ in range(RUNS):
    for name, arguments in COMMANDS:
        runs[name].append(run_once(arguments))
reference_wall = statistics.median(r[0] for r in runs["--version"])
reference_cpu = statistics.median(r[1] for r in runs["--version"])
for name, _ in COMMANDS:
    wall = statistics.median(r[0] for r in runs[name])
    cpu = statistics.median(r[1] for r in runs[name])
    print(f"{name:30s} wall median {wall:6.1f} ms ({wall / reference_wall:4.2f}x --version)   "
          f"CPU median {cpu:6.1f} ms ({cpu / reference_cpu:4.2f}x --version)")
print(f"load average {os.getloadavg()[0]:.2f} after")
