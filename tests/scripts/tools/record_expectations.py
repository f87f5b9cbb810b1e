#!/usr/bin/env python3
"""Writes '#= PATH VALUE' lines after each dump of a script, from what the driver prints now.

For making a new driver-script test: write the actions and dumps, list the paths to check after
each dump as '#? PATH' lines, run this, then read every recorded value before committing it.
  record_expectations.py TAVIMO_CLI SCRIPT > NEW_SCRIPT
"""
import json
import subprocess
import sys

sys.path.insert(0, __file__.rsplit("/", 2)[0])
from run_script import lookup, MISSING  # noqa: E402


def main():
    binary, script_path = sys.argv[1], sys.argv[2]
    with open(script_path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    seed = next((l[8:].strip() for l in lines if l.startswith("#! seed ")), "1")
    run = subprocess.run([binary, "run", "--seed", seed, script_path], capture_output=True)
    dumps = [json.loads(d) for d in run.stdout.decode().splitlines() if d.strip()]
    seen = -1
    out = []
    for line in lines:
        if line.strip() == "dump":
            seen += 1
        if line.startswith("#? "):
            path = line[3:].strip()
            got = lookup(dumps[seen], path)
            value = "absent" if got is MISSING else json.dumps(got, ensure_ascii=False)
            out.append(f"#= {path} {value}")
        else:
            out.append(line)
    sys.stdout.write("\n".join(out))


if __name__ == "__main__":
    main()
