#!/usr/bin/env python3
"""Both programs say nothing on standard error that the user did not cause: Qt's remarks on a
missing runtime folder (no XDG_RUNTIME_DIR, as under sudo, su, cron or in a container) stay off
it, for the desktop program as for tavimo-cli.

usage: quiet_start_test.py TAVIMO TAVIMO_CLI [unittest options]
"""
import os
import subprocess
import sys
import tempfile
import unittest

TAVIMO = CLI = None


def without_runtime_folder():
    return {k: v for k, v in os.environ.items() if k != "XDG_RUNTIME_DIR"}


class QuietStartTest(unittest.TestCase):
    def test_the_desktop_program_starts_without_qt_remarks(self):
        done = subprocess.run([TAVIMO, "--quit-when-shown"], capture_output=True, timeout=120,
                              env=dict(without_runtime_folder(), QT_QPA_PLATFORM="offscreen"))
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertNotIn(b"XDG_RUNTIME_DIR", done.stderr)
        self.assertNotIn(b"QStandardPaths", done.stderr)

    def test_make_and_run_write_files_without_qt_remarks(self):
        with tempfile.TemporaryDirectory() as folder:
            for command, given in (([CLI, "make", "--seed", "3", "-o", f"{folder}/set.pdf"], b""),
                                   ([CLI, "run", "--print-to", folder], b"dump\n")):
                done = subprocess.run(command, input=given, capture_output=True, timeout=120,
                                      env=without_runtime_folder())
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual(done.stderr, b"")


if __name__ == "__main__":
    TAVIMO = sys.argv.pop(1)
    CLI = sys.argv.pop(1)
    unittest.main()
