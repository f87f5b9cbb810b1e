#!/usr/bin/env python3
"""Plays one driver script and checks the expectations written in its comments.

Expectation lines are comments to the driver, so a script stays a plain script:
  #! seed N              run with --seed N (default 1)
  #! exit N              the driver must exit with status N (default 0)
  #! stderr TEXT         the driver must print exactly TEXT on standard error (nothing, when
                         TEXT is left out)
  #! dumps N             the driver must print exactly N dumps (no line after the end is played)
  #= PATH VALUE          in the last dump before this line, PATH holds the JSON VALUE
  #= PATH absent         ... PATH does not exist
  #= PATH unchanged      ... PATH holds what it held in the dump before that one
  #! same-dumps-as FILE  every dump is the one at its place in FILE (a script beside this one),
                         played with the same seed: two ways to the same sheets

PATH is dotted: state.ProblemCount, state.ColA.3, windows.Tavimo.visible,
windows.KazuSet.controls.Option8.value, windows.0.name (the first window created).
"""
import json
import os
import subprocess
import sys

MISSING = object()


def visible(text):
    """U+3000 and CR LF made visible, so that a difference in a sheet can be read."""
    return text.replace("\u3000", "□").replace("\r\n", "⏎\n")


def lookup(dump, path):
    node = dump
    for part in path.split("."):
        if isinstance(node, list) and part.isdigit():
            node = node[int(part)] if int(part) < len(node) else MISSING
        elif isinstance(node, list):
            node = next((w for w in node if isinstance(w, dict) and w.get("name") == part), MISSING)
        elif isinstance(node, dict):
            node = node.get(part, MISSING)
        else:
            node = MISSING
        if node is MISSING:
            return MISSING
    return node


def differences(got, want, path=""):
    """(path, got, want) for every leaf where two dumps differ; windows are named by their name."""
    if isinstance(got, dict) and isinstance(want, dict):
        found = []
        for key in list(got) + [k for k in want if k not in got]:
            found += differences(got.get(key, MISSING), want.get(key, MISSING), f"{path}.{key}")
        return found
    if isinstance(got, list) and isinstance(want, list) and len(got) == len(want):
        found = []
        for i, (g, w) in enumerate(zip(got, want)):
            name = g.get("name", i) if isinstance(g, dict) else i
            found += differences(g, w, f"{path}.{name}")
        return found
    return [] if got == want else [(path.lstrip("."), got, want)]


def main():
    binary, script_path = sys.argv[1], sys.argv[2]
    # A script may hold bytes that are no UTF-8 on purpose; they pass through as they are.
    with open(script_path, encoding="utf-8", errors="surrogateescape") as f:
        lines = f.read().split("\n")
    seed, want_exit, want_stderr, want_dumps, twin = "1", 0, None, None, None
    for line in lines:
        if line.startswith("#! same-dumps-as "):
            twin = os.path.join(os.path.dirname(script_path), line[len("#! same-dumps-as "):].strip())
        elif line.startswith("#! seed "):
            seed = line[len("#! seed "):].strip()
        elif line.startswith("#! exit "):
            want_exit = int(line[len("#! exit "):])
        elif line.startswith("#! stderr "):
            want_stderr = line[len("#! stderr "):]
        elif line.rstrip() == "#! stderr":
            want_stderr = ""
        elif line.startswith("#! dumps "):
            want_dumps = int(line[len("#! dumps "):])
    run = subprocess.run([binary, "run", "--seed", seed, script_path],
                         capture_output=True, timeout=120)
    failures = []
    if run.returncode != want_exit:
        failures.append(f"exit status {run.returncode}, expected {want_exit}: "
                        f"{run.stderr.decode('utf-8', 'replace').strip()}")
    if want_stderr is not None and run.stderr.decode("utf-8").rstrip("\n") != want_stderr:
        failures.append(f"stderr {run.stderr.decode('utf-8')!r}, expected {want_stderr!r}")
    dumps = [json.loads(d) for d in run.stdout.decode("utf-8").splitlines() if d.strip()]
    if want_dumps is not None and len(dumps) != want_dumps:
        failures.append(f"{len(dumps)} dumps, expected {want_dumps}")
    if twin is not None:
        twin_run = subprocess.run([binary, "run", "--seed", seed, twin],
                                  capture_output=True, timeout=120)
        twin_dumps = [json.loads(d) for d in twin_run.stdout.decode("utf-8").splitlines()
                      if d.strip()]
        if len(twin_dumps) != len(dumps):
            failures.append(f"{len(dumps)} dumps, and {twin} makes {len(twin_dumps)}")
        for number, (got, want) in enumerate(zip(dumps, twin_dumps), start=1):
            for path, got_value, want_value in differences(got, want)[:10]:
                show = lambda v: "absent" if v is MISSING else (
                    visible(v) if isinstance(v, str) else json.dumps(v, ensure_ascii=False))
                failures.append(f"dump {number}: {path} differs from {twin}:\n"
                                f"  got:      {show(got_value)}\n  expected: {show(want_value)}")
    seen = -1
    for number, line in enumerate(lines, start=1):
        if line.strip() == "dump":
            seen += 1
        if not line.startswith("#= "):
            continue
        path, _, value = line[3:].partition(" ")
        if seen < 0 or seen >= len(dumps):
            failures.append(f"line {number}: no dump to check {path} in")
            continue
        got = lookup(dumps[seen], path)
        if value.strip() == "unchanged":
            want = lookup(dumps[seen - 1], path) if seen > 0 else MISSING
        else:
            want = MISSING if value.strip() == "absent" else json.loads(value)
        if got != want:
            show = lambda v: "absent" if v is MISSING else (
                visible(v) if isinstance(v, str) else json.dumps(v, ensure_ascii=False))
            failures.append(f"line {number}: {path}\n  got:      {show(got)}\n  expected: {show(want)}")
    for failure in failures:
        print(f"{script_path}: {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
