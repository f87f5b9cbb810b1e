#!/usr/bin/env python3
"""Scripts the driver cannot play as they are, and dumps it cannot write: a folder, a script that
does not exist, an endless device without line ends, a line past 1 MiB (refused as soon as it
passes the limit, with only that much held), a long line quoted in a message, and standard
output that cannot be written.

usage: script_sources_test.py TAVIMO_CLI [unittest options]
"""
import os
import resource
import subprocess
import sys
import tempfile
import unittest
from dataclasses import dataclass
from pathlib import Path

CLI = None
MIB = 1 << 20
START = b"click KazuSet.Command1\n"


def typed_line(length):
    """A line that types into a box, length bytes long without its line end."""
    head = b"type Tavimo.Text1 "
    return head + b"9" * (length - len(head))


@dataclass
class Case:
    name: str
    script: object      # bytes written to a file, or a path (str) given as it is
    status: int
    stderr: str         # what standard error must hold
    dumps: int = 0      # dumps on standard output
    stdout: str = None  # a file standard output goes to instead of a pipe
    stdin: str = None   # what standard input reads, for the script "-"


CASES = (
    Case("robustness: a folder as the script", "/", 2, "tavimo-cli: cannot read '/': Is a directory"),
    Case("robustness: a folder on standard input", "-", 2, "cannot read the script", stdin="/"),
    Case("robustness: a script that does not exist", "/nonexistent/x.tavimo", 2,
         "tavimo-cli: cannot read '/nonexistent/x.tavimo': No such file or directory"),
    Case("robustness: an endless device without line ends", "/dev/zero", 2,
         "line 1: line too long"),
    Case("nominal: a line of exactly 1 MiB is played", START + typed_line(MIB) + b"\ndump\n", 0,
         "", dumps=1),
    Case("robustness: a line one byte longer is refused, and nothing after it runs",
         START + typed_line(MIB + 1) + b"\ndump\n", 2, "line 2: line too long"),
    Case("robustness: a long unknown command is quoted cut short",
         START + b"\x1b]0;" + b"z" * 500_000 + b"\ndump\n", 2,
         "line 2: unknown command '\\x1b]0;" + "z" * 196 + "…'"),
    Case("robustness: standard output that cannot be written", START + b"dump\n" * 50, 1,
         "line 2: cannot write the dump", stdout="/dev/full"),
)


def limit_memory():
    # Far more than a line of 1 MiB needs; an unbounded reader fails here rather than taking the
    # machine's memory. Not under a sanitizer, whose shadow memory alone is larger.
    if not os.environ.get("TAVIMO_SANITIZE"):
        resource.setrlimit(resource.RLIMIT_AS, (1 << 30, 1 << 30))


class ScriptSourcesTest(unittest.TestCase):
    def test_scripts_that_cannot_be_played_as_they_are(self):
        for case in CASES:
            with self.subTest(case.name), tempfile.TemporaryDirectory() as scratch:
                script = case.script
                if isinstance(script, bytes):
                    (Path(scratch) / "script.tavimo").write_bytes(script)
                    script = str(Path(scratch) / "script.tavimo")
                out = open(case.stdout, "wb") if case.stdout else subprocess.PIPE
                given = os.open(case.stdin, os.O_RDONLY) if case.stdin else subprocess.DEVNULL
                try:
                    run = subprocess.run([CLI, "run", "--seed", "1", script], stdin=given,
                                         stdout=out, stderr=subprocess.PIPE, timeout=120,
                                         preexec_fn=limit_memory)
                finally:
                    if case.stdout:
                        out.close()
                    if case.stdin:
                        os.close(given)
                stderr = run.stderr.decode("utf-8")
                self.assertEqual(run.returncode, case.status, stderr[:1000])
                if case.stderr:
                    self.assertEqual(stderr.splitlines()[-1], case.stderr)
                else:
                    self.assertEqual(stderr, "")
                if not case.stdout:
                    self.assertEqual(len(run.stdout.splitlines()), case.dumps)


if __name__ == "__main__":
    CLI = sys.argv[1]
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:])
