#!/usr/bin/env python3
"""Figures of the WebAssembly build against the native one.

  wasm_figures.py NATIVE_BUILD_DIR WASM_BUILD_DIR [RUNS]

- the size of each .wasm and its JavaScript glue, raw and gzipped (level 9);
- the set maker: sheets per second in the process itself, 1,000-sheet sets made again and again
  for a second (bench/set_maker_speed.cpp), and for one 1,000-sheet set written as JSON by
  `tavimo-cli make`, the whole command and with the time of a command that makes nothing
  (`make --help`) taken off;
- the time from starting the driver (node for the WebAssembly one) to its first dump on standard
  output.
The builds take turns, one run each in every round; the median of each is given.
"""
import gzip
import os
import shutil
import statistics
import subprocess
import sys
import time

SET = ["make", "--op", "add", "--digits", "3-3", "--carry", "some", "--sheets", "1000", "--json",
       "--seed", "1"]


def seconds(command, stdin=None):
    start = time.perf_counter()
    subprocess.run(command, input=stdin, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   check=True)
    return time.perf_counter() - start


def first_dump(command):
    start = time.perf_counter()
    process = subprocess.Popen(command + ["run", "--seed", "1"], stdin=subprocess.PIPE,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    process.stdin.write(b"dump\n")
    process.stdin.close()
    process.stdout.readline()
    elapsed = time.perf_counter() - start
    process.stdout.read()
    process.wait()
    return elapsed


def median_of(runs, measure):
    return statistics.median(measure() for _ in range(runs))


def size_row(path):
    data = open(path, "rb").read()
    return f"| {os.path.relpath(path)} | {len(data) / 1024:,.0f} KiB | " \
           f"{len(gzip.compress(data, 9)) / 1024:,.0f} KiB |"


def main():
    native_dir, wasm_dir = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 7
    node = shutil.which("node") or shutil.which("nodejs")
    builds = {"native": [os.path.join(native_dir, "src/cli/tavimo-cli")],
              "WebAssembly (node)": [node, os.path.join(wasm_dir, "src/cli/tavimo-cli.js")]}
    speeds = {"native": [os.path.join(native_dir, "bench/tavimo_set_speed")],
              "WebAssembly (node)": [node, os.path.join(wasm_dir, "bench/tavimo_set_speed.js")]}

    print("| file | raw | gzip -9 |\n| --- | ---: | ---: |")
    for program in ("src/cli/tavimo-cli", "src/web/tavimo-web"):
        for suffix in (".wasm", ".js"):
            print(size_row(os.path.join(wasm_dir, program + suffix)))

    figures = {name: {"set": [], "nothing": [], "dump": [], "speed": []} for name in builds}
    for _ in range(runs):
        for name, command in builds.items():
            made = subprocess.run(speeds[name], capture_output=True, check=True).stdout
            figures[name]["speed"].append(float(made.split()[0]))
            figures[name]["set"].append(seconds(command + SET))
            figures[name]["nothing"].append(seconds(command + ["make", "--help"]))
            figures[name]["dump"].append(first_dump(command))
    print(f"\nThe set maker in the process, 1,000-sheet sets of two-digit additions with carrying"
          f" (median of {runs}):\n")
    print("| build | sheets/s |\n| --- | ---: |")
    for name, taken in figures.items():
        print(f"| {name} | {statistics.median(taken['speed']):,.0f} |")
    native, wasm = (statistics.median(taken["speed"]) for taken in figures.values())
    print(f"\nUnder node the set maker runs at {wasm / native:.2f} × the native speed.")
    print(f"\nOne command, 1,000 sheets of three-digit additions with carrying as JSON"
          f" (median of {runs}):\n")
    print("| build | whole command | sheets/s | without start-up | sheets/s | first dump |")
    print("| --- | ---: | ---: | ---: | ---: | ---: |")
    for name, taken in figures.items():
        whole = statistics.median(taken["set"])
        making = whole - statistics.median(taken["nothing"])
        print(f"| {name} | {whole * 1000:,.0f} ms | {1000 / whole:,.0f} | {making * 1000:,.0f} ms"
              f" | {1000 / making:,.0f} | {statistics.median(taken['dump']) * 1000:,.0f} ms |")


if __name__ == "__main__":
    main()
