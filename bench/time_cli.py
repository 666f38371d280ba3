#!/usr/bin/env python3
"""Times varek-sizer-cli from process start to exit.

For each command: RUNS runs; prints the median wall time and the median CPU time (user + system
of the process) in milliseconds, and the load average, because on a shared machine the wall time
follows the load while the CPU time does not.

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


print(f"load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores, {RUNS} runs each")
for name, arguments in COMMANDS:
    runs = [run_once(arguments) for _ in range(RUNS)]
    wall = statistics.median(r[0] for r in runs)
    cpu = statistics.median(r[1] for r in runs)
    print(f"{name:30s} wall median {wall:6.1f} ms   CPU median {cpu:6.1f} ms")
