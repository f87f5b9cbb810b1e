#!/usr/bin/env python3
"""Plays the same runs on the native driver and on the WebAssembly one under node, and fails on
any difference in standard output, standard error or exit status: the two builds are one program.

  compare_builds.py scripts NATIVE WASM_JS SCRIPT...        every script from its file and from
                                                           standard input, with its "#! seed"
  compare_builds.py driver NATIVE WASM_JS EXAMPLES_DIR     a file to open, and what the command
                                                           line and the script reader refuse
  compare_builds.py random NATIVE WASM_JS RUNS_TOOL FIRST COUNT
                                                           seeded random runs (their scripts
                                                           written by tavimo_random_runs)
  compare_builds.py make NATIVE WASM_JS                    `make --json` for a table of settings
  compare_builds.py pages NATIVE_PAGES WASM_PAGES_JS SCRIPT...
                                                           the pages and forms a web page gets

A build that is missing (no ./scripts/web --build-only yet) skips the test (exit status 77).
"""
import os
import shutil
import subprocess
import sys
import tempfile

SKIPPED = 77


def node():
    found = shutil.which("node") or shutil.which("nodejs")
    if found is None:
        print("skipped: node is not installed")
        sys.exit(SKIPPED)
    return found


def programs(native, wasm):
    if not os.path.exists(wasm):
        print(f"skipped: no WebAssembly build at {wasm} (./scripts/web --build-only makes it)")
        sys.exit(SKIPPED)
    return [native], [node(), wasm]


def visible(data):
    text = data.decode("utf-8", "replace")
    return text if len(text) < 300 else text[:300] + "…"


def first_difference(a, b):
    for i, (x, y) in enumerate(zip(a, b)):
        if x != y:
            return i
    return min(len(a), len(b))


class Comparison:
    def __init__(self, native, wasm):
        self.native, self.wasm = programs(native, wasm)
        self.runs = 0
        self.failures = []

    def same(self, label, arguments, stdin=None, cwd=None):
        """Runs both builds with the same arguments and input; notes any difference."""
        self.runs += 1
        results = []
        for program in (self.native, self.wasm):
            results.append(subprocess.run(program + arguments, input=stdin, capture_output=True,
                                          timeout=300, cwd=cwd))
        native, wasm = results
        for what in ("returncode", "stdout", "stderr"):
            n, w = getattr(native, what), getattr(wasm, what)
            if n == w:
                continue
            if what == "returncode":
                detail = f"native {n}, WebAssembly {w}"
            else:
                at = first_difference(n, w)
                detail = (f"{len(n)} and {len(w)} bytes, first difference at byte {at}:\n"
                          f"  native:      {visible(n[max(0, at - 80):at + 120])}\n"
                          f"  WebAssembly: {visible(w[max(0, at - 80):at + 120])}")
            self.failures.append(f"{label}: {what} differs: {detail}")
        return native

    def report(self):
        for failure in self.failures:
            print(failure)
        print(f"{self.runs - len({f.split(':')[0] for f in self.failures})} passed, "
              f"{len({f.split(':')[0] for f in self.failures})} failed")
        return 1 if self.failures else 0


def seed_of(script):
    with open(script, encoding="utf-8", errors="surrogateescape") as f:
        for line in f:
            if line.startswith("#! seed "):
                return line[len("#! seed "):].strip()
    return "1"


def compare_scripts(native, wasm, scripts):
    check = Comparison(native, wasm)
    for script in scripts:
        seed = seed_of(script)
        name = os.path.basename(script)
        check.same(f"{name} (file)", ["run", "--seed", seed, script])
        with open(script, "rb") as f:
            check.same(f"{name} (standard input)", ["run", "--seed", seed], stdin=f.read())
    return check.report()


def compare_driver(native, wasm, examples):
    check = Comparison(native, wasm)
    names = os.path.join(examples, "class-names.csv")
    dialog = os.path.join(examples, "class-set-dialog.tavimo")
    check.same("a list of names read from --open-file",
               ["run", "--seed", "9", "--open-file", names, dialog])
    with tempfile.TemporaryDirectory() as folder:
        long_line = os.path.join(folder, "long.tavimo")
        with open(long_line, "wb") as f:
            f.write(b"dump\n" + b"type KazuSet.Text1 " + b"9" * (1 << 20) + b"\ndump\n")
        at_limit = os.path.join(folder, "at-limit.tavimo")
        with open(at_limit, "wb") as f:
            line = b"type Tavimo.Text1 "
            f.write(line + b"7" * ((1 << 20) - len(line)) + b"\ndump\n")
        no_utf8 = os.path.join(folder, "bytes.tavimo")
        with open(no_utf8, "wb") as f:
            f.write(b"\xef\xbb\xbftype KazuSet.Text5 \xff\xfe\x1b[31m\ndump\nclick \x1b\x07\n")
        big_names = os.path.join(folder, "names.txt")
        with open(big_names, "wb") as f:
            f.write("名前\n".encode() * 300000)
        loop = os.path.join(folder, "loop")
        os.symlink(loop, loop)
        cases = [
            ("a script behind a link to itself", ["run", loop]),
            ("a script whose name is too long", ["run", "n" * 300]),
            ("a line longer than 1 MiB", ["run", long_line]),
            ("a line of 1 MiB", ["run", "--seed", "3", at_limit]),
            ("bytes that are no UTF-8, a BOM, escapes", ["run", no_utf8]),
            ("a folder for a script", ["run", folder]),
            ("a script that is missing", ["run", os.path.join(folder, "missing.tavimo")]),
            ("an unknown option", ["run", "--colour"]),
            ("a seed that is no number", ["run", "--seed", "x1"]),
            ("a seed without its value", ["run", "--seed"]),
            ("two scripts", ["run", no_utf8, no_utf8]),
            ("no command", []),
            ("an unknown command", ["print"]),
            ("the help", ["--help"]),
            ("make's help", ["make", "--help"]),
            ("a names file larger than the dialog takes",
             ["run", "--seed", "9", "--open-file", big_names, dialog]),
            ("a names file that is missing",
             ["run", "--seed", "9", "--open-file", os.path.join(folder, "none.csv"), dialog]),
        ]
        for label, arguments in cases:
            check.same(label, arguments)
        check.same("a script from standard input that ends without a line end", ["run"],
                   stdin=b"click KazuSet.Command1\ndump")
        check.same("an empty standard input", ["run", "--seed", "2"], stdin=b"")
    return check.report()


def compare_random(native, wasm, runs_tool, first, count):
    check = Comparison(native, wasm)
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([runs_tool, "--write-scripts", folder, first, count], check=True)
        for run in range(int(first), int(first) + int(count)):
            script = os.path.join(folder, f"run-{run}.tavimo")
            check.same(f"random run {run}", ["run", "--seed", str(run), script])
    return check.report()


# Settings of a class set, normal and column, every operation, names and codes: each row is the
# options after `make`, with --json and a seed added.
MAKE_TABLE = [
    ["--op", "add", "--digits", "2-2", "--sheets", "3"],
    ["--op", "add", "--digits", "2-2", "--carry", "some", "--sheets", "40"],
    ["--op", "add", "--digits", "3-3", "--carry", "none", "--problems", "12", "--sheets", "5"],
    ["--op", "sub", "--digits", "2-1", "--carry", "some", "--sheets", "10"],
    ["--op", "sub", "--digits", "2-2", "--carry", "none", "--title", "ひき算　れんしゅう"],
    ["--op", "mixed", "--digits", "2-2", "--sheets", "8"],
    ["--op", "mul", "--min", "1", "--max", "9", "--sheets", "4"],
    ["--kind", "column", "--op", "mul", "--digits", "2-1", "--sheets", "6"],
    ["--kind", "column", "--op", "mul", "--digits", "3-2", "--sheets", "2"],
    ["--op", "div", "--digits", "2-1", "--sheets", "6"],
    ["--kind", "column", "--op", "div", "--digits", "3-2", "--sheets", "3"],
    ["--kind", "column", "--op", "add", "--digits", "4-4", "--carry", "some"],
    ["--kind", "column", "--op", "sub", "--digits", "3-3", "--paper", "b5", "--answers", "each"],
    ["--op", "add", "--min", "0", "--max", "20", "--sheets", "5"],
    ["--op", "add", "--min", "1", "--max", "3", "--sheets", "200", "--allow-repeats"],
    ["--op", "mul", "--min", "0", "--max", "4", "--sheets", "30", "--allow-trivial",
     "--allow-repeats"],
    ["--op", "add", "--min", "1", "--max", "9", "--sheets", "30"],
    ["--op", "add", "--digits", "2-2", "--sheets", "1000"],
    ["--op", "add", "--digits", "2-2", "--names", "NAMES"],
    ["--kind", "column", "--op", "div", "--digits", "3-2", "--names", "NAMES_CSV"],
    ["--code", "CODE"],
    ["--code", "ＣＯＤＥ"],
    ["--code", "0000-0000-0000-00"],
    ["--op", "pow"],
    ["--digits", "9-9"],
    ["--sheets", "1001"],
    ["--op", "add", "--names", "MISSING"],
    ["--seed", "124163"],
    # The drills: grids of each rule, the times table's shuffled and weighted streams.
    ["--drill", "grid", "--op", "div", "--size", "8", "--sheets", "30", "--days", "2",
     "--left-handed"],
    ["--drill", "grid", "--op", "sub", "--same-grid", "--names", "NAMES"],
    ["--drill", "times-table", "--dan", "6,7,8", "--order", "shuffle", "--weak-facts",
     "--sheets", "40"],
    ["--drill", "times-table", "--problems", "all", "--order", "down", "--sheets", "3"],
    ["--drill", "grid", "--size", "7"],
]


def compare_make(native, wasm):
    check = Comparison(native, wasm)
    with tempfile.TemporaryDirectory() as folder:
        names = os.path.join(folder, "names.txt")
        with open(names, "w", encoding="utf-8") as f:
            f.write("名前\n青木　さくら\n井上 大翔\n\n  上田　結衣  \nOkada Ken\n" +
                    "".join(f"児童{n}\n" for n in range(30)))
        names_csv = os.path.join(folder, "names.csv")
        with open(names_csv, "w", encoding="utf-8") as f:
            f.write("\ufeff氏名,番号\n\"山田, 花子\",1\n佐藤　一郎,2\n鈴木\t次郎,3\n")
        # A code from a set the native build made, typed as printed and in full-width letters.
        made = subprocess.run(check.native + ["make", "--op", "sub", "--digits", "2-2",
                                              "--sheets", "2", "--json", "--seed", "11"],
                              capture_output=True, check=True).stdout.decode()
        code = made.split('"code":"')[1].split('"')[0]
        wide = "".join(chr(ord(c) + 0xFEE0) if "!" <= c <= "~" else c for c in code)
        stand_ins = {"NAMES": names, "NAMES_CSV": names_csv, "CODE": code, "ＣＯＤＥ": wide,
                     "MISSING": os.path.join(folder, "missing.txt")}
        for row in MAKE_TABLE:
            options = [stand_ins.get(option, option) for option in row]
            for seed in ("1", "124162"):
                check.same(f"make {' '.join(row)} --seed {seed}",
                           ["make"] + options + ["--json", "--seed", seed])
    return check.report()


def compare_pages(native, wasm, scripts):
    check = Comparison(native, wasm)
    for script in scripts:
        check.same(os.path.basename(script), ["--seed", seed_of(script), script])
    return check.report()


def main():
    mode, arguments = sys.argv[1], sys.argv[2:]
    if mode == "scripts":
        return compare_scripts(arguments[0], arguments[1], arguments[2:])
    if mode == "driver":
        return compare_driver(*arguments)
    if mode == "random":
        return compare_random(*arguments)
    if mode == "make":
        return compare_make(*arguments)
    if mode == "pages":
        return compare_pages(arguments[0], arguments[1], arguments[2:])
    sys.exit(f"unknown mode {mode}")


if __name__ == "__main__":
    sys.exit(main())
