#!/usr/bin/env python3
"""Checks that every file under src/ includes only its own layer and the layers it builds on.

The layers and what each builds on mirror the libraries of src/*/CMakeLists.txt: a file that
includes a layer above its own would tie the toolkit-free rules to the toolkit, or the script
language to the program that plays it.
  layering_test.py SRC_DIR
"""
import pathlib
import re
import sys

# Each layer with the layers it may include besides itself (directly or through another).
BUILDS_ON = {
    "core": set(),
    "normal": {"core"},
    "column": {"core"},
    # Answer keys and class sets lay out printed pages of their own.
    "worked": {"core", "output"},
    "class_set": {"core", "output", "worked"},
    # The daily drills (百ます, 九九) print on the class sets' page frame and carry their codes.
    "drill": {"core", "output", "worked", "class_set"},
    "settings": {"core", "normal", "column"},
    "output": {"core"},
    "ui": {"core", "normal", "column", "worked", "class_set", "settings", "output"},
    "script": {"core", "normal", "column", "worked", "class_set", "settings", "output", "ui"},
    "qt": {"core", "normal", "column", "worked", "class_set", "settings", "output", "ui", "script"},
    # The program inside a web page: the same application with its outputs kept for the page.
    "web": {"core", "normal", "column", "worked", "class_set", "settings", "output", "ui", "script"},
    "cli": {"core", "normal", "column", "worked", "class_set", "drill", "settings", "output", "ui", "script", "qt"},
    "app": {"core", "normal", "column", "worked", "class_set", "settings", "output", "ui", "script", "qt"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/')


def main():
    src = pathlib.Path(sys.argv[1])
    problems = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        layer = path.relative_to(src).parts[0]
        if layer not in BUILDS_ON:
            problems.append(f"{path}: folder {layer} is no known layer (add it to BUILDS_ON)")
            continue
        allowed = BUILDS_ON[layer] | {layer}
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
            match = INCLUDE.match(line)
            if match and match.group(1) not in allowed:
                problems.append(f"{path}:{number}: {layer} includes {match.group(1)}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
