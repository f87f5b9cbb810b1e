#!/usr/bin/env python3
"""Start-up time and peak memory of the desktop program against a bare Qt Widgets window.

All run on the same virtual screen and end as soon as their windows are on the screen. The
programs take turns, one run each in every round, so that a slow spell of the machine weighs on
all of them alike; the median of each program's runs is compared.
  startup_figures.py TAVIMO BARE_WINDOW [RUNS]
"""
import os
import statistics
import subprocess
import sys
import time


def measure_once(command):
    """Start-up in seconds and peak memory in MiB of one run."""
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    seconds = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{command[0]} failed")
    return seconds, usage.ru_maxrss / 1024  # KiB to MiB


def measure(commands, runs):
    """The median start-up and peak memory of each command, the commands taking turns."""
    samples = {name: [] for name in commands}
    for _ in range(runs):
        for name, command in commands.items():
            samples[name].append(measure_once(command))
    return {name: (statistics.median(s for s, _ in runs_of), statistics.median(m for _, m in runs_of))
            for name, runs_of in samples.items()}


def main():
    tavimo, bare = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 15
    commands = {
        "bare Qt Widgets window": [bare],
        "bare window with a Japanese line": [bare, "--japanese"],
        "tavimo (dialog and main window)": [tavimo, "--quit-when-shown"],
    }
    measure(commands, 2)  # warm the caches for each
    figures = measure(commands, runs)
    print(f"{'':<36} {'start-up':>10} {'peak memory':>12}")
    for name, (seconds, memory) in figures.items():
        print(f"{name:<36} {seconds * 1000:>7.0f} ms {memory:>8.1f} MiB")
    tavimo_time, tavimo_memory = figures["tavimo (dialog and main window)"]
    for name in ("bare Qt Widgets window", "bare window with a Japanese line"):
        seconds, memory = figures[name]
        print(f"{'ratio to the ' + name.replace('bare Qt Widgets window', 'bare window'):<36} "
              f"{tavimo_time / seconds:>9.2f}× {tavimo_memory / memory:>10.2f}×   (target ≤ 1.2)")


if __name__ == "__main__":
    main()
