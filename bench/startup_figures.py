#!/usr/bin/env python3
"""Start-up time and peak memory of the desktop program against a bare Qt Widgets window.

Both run on the same virtual screen, one after the other, and end as soon as their windows are on
the screen; the median of the runs is compared.
  startup_figures.py TAVIMO BARE_WINDOW [RUNS]
"""
import os
import statistics
import subprocess
import sys
import time


def measure(command, runs):
    seconds, peaks = [], []
    for _ in range(runs):
        start = time.perf_counter()
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(process.pid, 0)
        seconds.append(time.perf_counter() - start)
        if os.waitstatus_to_exitcode(status) != 0:
            sys.exit(f"{command[0]} failed")
        peaks.append(usage.ru_maxrss / 1024)  # KiB to MiB
    return statistics.median(seconds), statistics.median(peaks)


def main():
    tavimo, bare = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 15
    commands = {
        "bare Qt Widgets window": [bare],
        "bare window with a Japanese line": [bare, "--japanese"],
        "tavimo (dialog and main window)": [tavimo, "--quit-when-shown"],
    }
    for command in commands.values():
        measure(command, 2)  # warm the caches for each
    figures = {name: measure(command, runs) for name, command in commands.items()}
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
