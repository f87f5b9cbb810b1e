#!/usr/bin/env python3
"""Start-up time and peak memory of the desktop program against a bare Qt Widgets window.

Both run on the same virtual screen, one after the other, and end as soon as their windows have
been drawn; the median of the runs is compared.
  startup_figures.py TAVIMO BARE_WINDOW [RUNS]
"""
import os
import statistics
import subprocess
import sys
import tempfile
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
    with tempfile.TemporaryDirectory() as folder:
        picture = os.path.join(folder, "screen.png")
        measure([bare, picture], 2)  # warm the caches for both
        bare_time, bare_memory = measure([bare, picture], runs)
        tavimo_time, tavimo_memory = measure([tavimo, "--screenshot", picture], runs)
    print(f"{'':<34} {'start-up':>10} {'peak memory':>12}")
    print(f"{'bare Qt Widgets window':<34} {bare_time * 1000:>7.0f} ms {bare_memory:>8.1f} MiB")
    print(f"{'tavimo (dialog and main window)':<34} {tavimo_time * 1000:>7.0f} ms "
          f"{tavimo_memory:>8.1f} MiB")
    print(f"{'ratio (target ≤ 1.2)':<34} {tavimo_time / bare_time:>9.2f}× "
          f"{tavimo_memory / bare_memory:>10.2f}×")


if __name__ == "__main__":
    main()
