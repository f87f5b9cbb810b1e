"""Both programs answer --help with what they take and --version with their version, as programs
do: on standard output, with status 0, without a display and without a word on standard error.

usage: answers_test.py TAVIMO_CLI [TAVIMO]
"""
import os
import re
import subprocess
import sys
import unittest

PROGRAMS = []


def run(*command):
    # No display and no platform chosen: answering must not need one.
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY",
                                                            "QT_QPA_PLATFORM")}
    return subprocess.run(command, capture_output=True, env=env, timeout=60)


class Answers(unittest.TestCase):
    def test_help_says_what_each_program_takes(self):
        for program, name, options in PROGRAMS:
            for asked in ("--help", "-h"):
                with self.subTest(f"{name} {asked}"):
                    answer = run(program, asked)
                    self.assertEqual(answer.returncode, 0, answer.stderr)
                    self.assertEqual(answer.stderr, b"")
                    usage = answer.stdout.decode()
                    self.assertTrue(usage.startswith(f"usage: {name}"), usage)
                    for option in options:
                        self.assertIn(option, usage)

    def test_make_help_says_the_drills_as_written(self):
        # The drills' part of `make --help`, from its heading to the blank line after it, as the
        # golden beside this file has it: a change to it is a change a teacher reads.
        answer = run(PROGRAMS[0][0], "make", "--help")
        self.assertEqual(answer.returncode, 0, answer.stderr)
        usage = answer.stdout.decode()
        start = usage.index("\nDrills (") + 1
        end = usage.index("\n\n", start) + 2
        with open(os.path.join(os.path.dirname(__file__), "make_drill_help.txt"),
                  encoding="utf-8") as golden:
            self.assertEqual(usage[start:end], golden.read())

    def test_version_names_the_program_and_its_version(self):
        for program, name, _ in PROGRAMS:
            with self.subTest(name):
                answer = run(program, "--version")
                self.assertEqual(answer.returncode, 0, answer.stderr)
                self.assertEqual(answer.stderr, b"")
                self.assertRegex(answer.stdout.decode(), f"^{re.escape(name)} \\d+\\.\\d+\\.\\d+\n$")

    def test_an_option_like_them_is_refused(self):
        # The desktop program reads its other options once Qt has taken its own (-platform, …),
        # with a display; the Qt tests check what it says then.
        program, name, _ = PROGRAMS[0]
        answer = run(program, "--helpme")
        self.assertEqual(answer.returncode, 2)
        self.assertEqual(answer.stdout, b"")
        self.assertIn(f"{name}: ".encode(), answer.stderr)


if __name__ == "__main__":
    PROGRAMS.append((sys.argv[1], "tavimo-cli", ("run", "make", "--version", "make --help")))
    if len(sys.argv) > 2:
        PROGRAMS.append((sys.argv[2], "tavimo",
                         ("--seed", "--replay", "--open-file", "--screenshot", "--version")))
    unittest.main(argv=[sys.argv[0]])
