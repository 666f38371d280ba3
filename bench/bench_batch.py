#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Varek

"""Times batch sizing against one size process per line, and the margins against none.

Builds LINES sizings over every catalog path (JSON lines and the same as CSV). In each of RUNS
rounds it runs `varek-sizer-cli batch` on each form, the JSON lines once more with `--margins`, and
SAMPLE / RUNS of the lines as one `size --json` process each, so that all of them meet the same
state of a shared machine; the processes' time is scaled to LINES (starting 10,000 processes would
only repeat the same figure for minutes). Prints medians of wall and CPU time (user + system), the
ratios with the range of the rounds' ratios, and the load average before and after.

Usage: python3 bench/bench_batch.py [path/to/varek-sizer-cli] [lines] [sample] [runs]
"""
import json
import os
import resource
import statistics
import subprocess
import sys
import tempfile
import time

CLI = sys.argv[1] if len(sys.argv) > 1 else "build/varek-sizer-cli"
LINES = int(sys.argv[2]) if len(sys.argv) > 2 else 10000
SAMPLE = int(sys.argv[3]) if len(sys.argv) > 3 else 200
RUNS = int(sys.argv[4]) if len(sys.argv) > 4 else 5
OPTIONS = ["type", "series", "variant", "exit", "motor", "position", "dx", "dy", "dz", "mass", "accel", "lead",
           "stroke", "speed", "ratio", "sensors"]
RATIOS = [1, 2, 2.2, 3, 4, 5, 6, 7, 8, 9, 10]


def timed(arguments, stdin=None):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    result = subprocess.run([CLI] + arguments, stdin=stdin, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                            check=False)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return wall, cpu, result


def sizings():
    return sizings_of(LINES)


def sizings_of(count):
    models = json.loads(subprocess.run([CLI, "models", "--json"], stdout=subprocess.PIPE, check=True).stdout)["models"]
    out = []
    for i in range(count):
        model = models[i % len(models)]
        positions = model["positions"]
        out.append({
            "type": model["drive_type"], "series": model["series"], "variant": model["variant"],
            "exit": model["exit"], "motor": model["motor"], "position": positions[i % len(positions)],
            "dx": 0, "dy": 0, "dz": 10 * (i % 5), "mass": 1 + (i * 7) % 60, "accel": 1 + i % 5,
            "lead": model["leads_mm"][i % len(model["leads_mm"])], "stroke": 100 + 25 * (i % 20),
            "speed": 200 + 100 * (i % 8), "ratio": RATIOS[i % len(RATIOS)], "sensors": i % 4})
    return out


def json_line(s):
    model = {"drive_type": s["type"], "series": s["series"], "variant": s["variant"], "exit": s["exit"],
             "motor": s["motor"]}
    load = {k: s[k] for k in OPTIONS[5:]}
    return json.dumps({"format": "varek-sizing", "version": 1, "model": model, "load_case": load},
                      ensure_ascii=False)


def csv_cell(value):
    text = str(value)
    return '"' + text.replace('"', '""') + '"' if ("," in text or '"' in text) else text


def main():
    rows = sizings()
    folder = tempfile.mkdtemp()
    jsonl = os.path.join(folder, "axes.jsonl")
    csv = os.path.join(folder, "axes.csv")
    with open(jsonl, "w", encoding="utf-8") as f:
        f.write("\n".join(json_line(s) for s in rows) + "\n")
    with open(csv, "w", encoding="utf-8") as f:
        f.write(",".join(OPTIONS) + "\n")
        f.write("\n".join(",".join(csv_cell(s[k]) for k in OPTIONS) for s in rows) + "\n")

    load_before = os.getloadavg()[0]
    print(f"load average {load_before:.2f} on {os.cpu_count()} cores; {LINES} lines, "
          f"{len(set((s['series'], s['variant'], s['exit'], s['motor']) for s in rows))} catalog paths, "
          f"{RUNS} rounds")
    forms = (("JSON lines", ["batch", jsonl]), ("CSV", ["batch", csv]),
             ("JSON lines --margins", ["batch", jsonl, "--margins"]))
    step = max(1, LINES // SAMPLE)
    sample = rows[::step][:SAMPLE]
    batch = {name: [] for name, _ in forms}
    process = []  # (wall, cpu) of one size process, per round: its median
    for round_ in range(RUNS):
        for name, arguments in forms:
            wall, cpu, result = timed(arguments + ["--lang", "eg"])
            answers = result.stdout.decode("utf-8").splitlines()
            assert len(answers) == LINES, (name, len(answers))
            batch[name].append((wall, cpu))
        walls, cpus = [], []
        for s in sample[round_::RUNS]:
            arguments = ["size", "--json", "--lang", "eg"]
            for k in OPTIONS:
                arguments += ["--" + k, str(s[k])]
            wall, cpu, _ = timed(arguments)
            walls.append(wall)
            cpus.append(cpu)
        process.append((statistics.median(walls), statistics.median(cpus)))

    def median(values, i):
        return statistics.median(v[i] for v in values)

    for name, _ in forms:
        print(f"batch {name:21s} {LINES} lines: wall median {median(batch[name], 0) * 1000:7.1f} ms   "
              f"CPU median {median(batch[name], 1) * 1000:7.1f} ms")
    print(f"size, one process a line: {len(sample)} processes, wall median {median(process, 0) * 1000:6.2f} ms, "
          f"CPU median {median(process, 1) * 1000:6.2f} ms each; scaled to {LINES}: wall "
          f"{median(process, 0) * LINES:6.1f} s, CPU {median(process, 1) * LINES:6.1f} s")

    def ratio(label, over, under):
        for i, kind in ((0, "wall"), (1, "CPU")):
            ratios = [o[i] / u[i] for o, u in zip(over, under)]
            print(f"{label}: {kind} {statistics.median(ratios):6.2f}x (rounds {min(ratios):.2f}-{max(ratios):.2f})")

    scaled = [(wall * LINES, cpu * LINES) for wall, cpu in process]
    for name in ("JSON lines", "CSV"):
        ratio(f"{LINES} size processes / one batch ({name})", scaled, batch[name])
    ratio("batch with --margins / without (JSON lines)", batch["JSON lines --margins"], batch["JSON lines"])
    print(f"load average {os.getloadavg()[0]:.2f} after")


if __name__ == "__main__":
    main()
