#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Varek
"""Batch sizing at the engine's speed: time per line against the engine's own sizing, and memory.

Speed (default): builds LINES sizings over every catalog path (JSON lines and the same as CSV, as
bench_batch.py does) and runs, interleaved RUNS times so that each meets the same state of a shared
machine: `--version` (the process start), `batch` on both inputs, `batch --margins` on the first
MARGIN_LINES of both, and the engine's benchmarks `bench_core_sizing` (BM_FullSizingEnglish: one
sizing with its five worded judgements) and `bench_core_margins` (BM_SizeWithMargins). The time of a
line is the batch's median CPU time (user + system) less the start's, divided by the lines; it is
given in µs and as a ratio to the benchmark's CPU time per sizing, both from the medians of the
runs, and as the median of the rounds' ratios (each round's batch against the benchmark run right
after it). Wall times are printed too.

Memory (--memory): the peak resident memory of `batch` on 1,000 and on 1,000,000 lines, JSON
lines and CSV, read from a file and from a pipe, and their ratio.

Usage: python3 bench/bench_batch_speed.py [--memory] [build dir] [lines] [margin lines] [runs]
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

ARGS = [a for a in sys.argv[1:] if a != "--memory"]
MEMORY = "--memory" in sys.argv
sys.argv = sys.argv[:1]  # bench_batch reads its own arguments when imported
import bench_batch  # noqa: E402  the same sizings as the comparison with one process per line

BUILD = ARGS[0] if len(ARGS) > 0 else "build"
LINES = int(ARGS[1]) if len(ARGS) > 1 else 10000
MARGIN_LINES = int(ARGS[2]) if len(ARGS) > 2 else 2000
RUNS = int(ARGS[3]) if len(ARGS) > 3 else 5
CLI = os.path.join(BUILD, "varek-sizer-cli")
bench_batch.CLI = CLI


def child(arguments, stdin=None, stdout=subprocess.DEVNULL):
    """Runs one process; its wall time, its own CPU time and peak memory (KiB), and its output."""
    start = time.perf_counter()
    process = subprocess.Popen(arguments, stdin=stdin, stdout=stdout, stderr=subprocess.DEVNULL)
    output = process.stdout.read() if stdout == subprocess.PIPE else None
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    return time.perf_counter() - start, usage.ru_utime + usage.ru_stime, usage.ru_maxrss, output


def write_inputs(folder, count, name):
    jsonl = os.path.join(folder, name + ".jsonl")
    csv = os.path.join(folder, name + ".csv")
    # In blocks, so that this script stays small beside a million lines.
    block = bench_batch.sizings_of(min(count, 10000))
    with open(jsonl, "w", encoding="utf-8") as j, open(csv, "w", encoding="utf-8") as c:
        c.write(",".join(bench_batch.OPTIONS) + "\n")
        json_block = "".join(bench_batch.json_line(s) + "\n" for s in block)
        csv_block = "".join(",".join(bench_batch.csv_cell(s[k]) for k in bench_batch.OPTIONS) + "\n" for s in block)
        for _ in range(count // len(block)):
            j.write(json_block)
            c.write(csv_block)
        for s in block[:count % len(block)]:
            j.write(bench_batch.json_line(s) + "\n")
            c.write(",".join(bench_batch.csv_cell(s[k]) for k in bench_batch.OPTIONS) + "\n")
    return jsonl, csv


def benchmark_cpu_ns(program, name):
    out = subprocess.run([os.path.join(BUILD, "bench", program), "--benchmark_filter=^" + name + "$",
                          "--benchmark_format=json", "--benchmark_min_time=0.2"],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True).stdout
    result = json.loads(out)["benchmarks"][0]
    scale = {"ns": 1, "us": 1e3, "ms": 1e6}[result["time_unit"]]
    return result["cpu_time"] * scale, result["real_time"] * scale


def speed(folder):
    jsonl, csv = write_inputs(folder, LINES, "lines")
    margin_jsonl, margin_csv = write_inputs(folder, MARGIN_LINES, "margin_lines")
    commands = [
        ("--version", [CLI, "--version"], 0),
        ("batch JSON lines", [CLI, "batch", jsonl, "--lang", "eg"], LINES),
        ("batch CSV, answered in CSV", [CLI, "batch", csv, "--csv", "--lang", "eg"], LINES),
        ("batch JSON lines --margins", [CLI, "batch", margin_jsonl, "--margins", "--lang", "eg"], MARGIN_LINES),
        ("batch CSV --csv --margins", [CLI, "batch", margin_csv, "--csv", "--margins", "--lang", "eg"], MARGIN_LINES),
    ]
    for name, arguments, lines in commands[1:]:
        answers = child(arguments, stdout=subprocess.PIPE)[3].decode("utf-8").splitlines()
        expected = lines + (1 if "--csv" in arguments else 0)
        assert len(answers) == expected, (name, len(answers), expected)
    print(f"load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores; {LINES} lines "
          f"({MARGIN_LINES} with margins); {RUNS} runs each, interleaved")
    runs = {name: [] for name, _, _ in commands}
    sizing, margins = [], []
    for _ in range(RUNS):
        for name, arguments, _ in commands:
            runs[name].append(child(arguments)[:2])
        sizing.append(benchmark_cpu_ns("bench_core_sizing", "BM_FullSizingEnglish"))
        margins.append(benchmark_cpu_ns("bench_core_margins", "BM_SizeWithMargins"))
    start_wall = statistics.median(r[0] for r in runs["--version"])
    start_cpu = statistics.median(r[1] for r in runs["--version"])
    sizing_cpu = statistics.median(s[0] for s in sizing) / 1e3
    margins_cpu = statistics.median(m[0] for m in margins) / 1e3
    print(f"--version (the start)            wall {start_wall * 1e3:7.1f} ms   CPU {start_cpu * 1e3:7.1f} ms")
    print(f"bench_core_sizing, one sizing    CPU {sizing_cpu:7.3f} µs (BM_FullSizingEnglish)")
    print(f"bench_core_margins, with margins CPU {margins_cpu:7.3f} µs (BM_SizeWithMargins)")
    for name, _, lines in commands[1:]:
        wall = statistics.median(r[0] for r in runs[name])
        cpu = statistics.median(r[1] for r in runs[name])
        per_line = (cpu - start_cpu) / lines * 1e6
        per_line_wall = (wall - start_wall) / lines * 1e6
        reference = margins_cpu if "margins" in name else sizing_cpu
        # Each round's batch against the benchmark of the same round: the machine's slower
        # and faster spells then meet both alike.
        bench = margins if "margins" in name else sizing
        rounds = sorted((r[1] - start_cpu) / lines * 1e9 / b[0] for r, b in zip(runs[name], bench))
        print(f"{name:32s} wall {wall * 1e3:7.1f} ms   CPU {cpu * 1e3:7.1f} ms   per line beyond the start: "
              f"CPU {per_line:6.2f} µs (wall {per_line_wall:6.2f} µs), {lines / (cpu - start_cpu):9.0f} lines/s, "
              f"{per_line / reference:5.2f}x the benchmark's sizing; rounds {statistics.median(rounds):5.2f}x "
              f"(range {rounds[0]:.2f}-{rounds[-1]:.2f})")
    print(f"load average {os.getloadavg()[0]:.1f} after")


# The peak memory of a process counts what its parent held when it forked: the program is
# started by a small interpreter of its own, which reports the program's peak alone.
PEAK_OF_CHILD = """
import os, sys
pid = os.fork()
if pid == 0:
    null = os.open(os.devnull, os.O_WRONLY)
    os.dup2(null, 1)
    os.dup2(null, 2)
    os.execv(sys.argv[1], sys.argv[1:])
_, status, usage = os.wait4(pid, 0)
print(usage.ru_maxrss)
"""


def peak_kib(arguments, stdin=None):
    return int(subprocess.run([sys.executable, "-c", PEAK_OF_CHILD] + arguments, stdin=stdin,
                              stdout=subprocess.PIPE, check=True).stdout)


def memory(folder):
    print(f"load average {os.getloadavg()[0]:.1f}; peak resident memory of batch (KiB)")
    small = write_inputs(folder, 1000, "thousand")
    large = write_inputs(folder, 1000000, "million")
    for form, index, extra in (("JSON lines", 0, []), ("CSV", 1, ["--csv"])):
        peaks = []
        for inputs in (small, large):
            from_file = peak_kib([CLI, "batch", inputs[index], "--lang", "eg"] + extra)
            with open(inputs[index], "rb") as f:
                from_pipe = peak_kib([CLI, "batch", "-", "--lang", "eg"] + extra, stdin=f)
            peaks.append((from_file, from_pipe))
        (small_file, small_pipe), (large_file, large_pipe) = peaks
        print(f"{form:10s} 1,000 lines: file {small_file} pipe {small_pipe}   1,000,000 lines: file {large_file} "
              f"pipe {large_pipe}   ratio {large_file / small_file:.3f} (file), {large_pipe / small_pipe:.3f} (pipe)")
    print(f"load average {os.getloadavg()[0]:.1f} after")


def main():
    with tempfile.TemporaryDirectory() as folder:
        if MEMORY:
            memory(folder)
        else:
            speed(folder)


if __name__ == "__main__":
    main()
