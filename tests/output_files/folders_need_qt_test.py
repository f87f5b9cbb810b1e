#!/usr/bin/env python3
"""Built without Qt, tavimo-cli cannot write PDF or OpenDocument files: --print-to and
--documents-to end the run at once with a clear message and status 2, and write nothing.

usage: folders_need_qt_test.py TAVIMO_CLI [unittest options]
"""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CLI = None


class FoldersNeedQtTest(unittest.TestCase):
    def test_options_refused(self):
        for option in ("--print-to", "--documents-to"):
            with self.subTest(option), tempfile.TemporaryDirectory() as folder:
                out = Path(folder) / "out"
                run = subprocess.run([CLI, "run", option, str(out)], input=b"dump\n",
                                     capture_output=True, timeout=60)
                self.assertEqual(run.returncode, 2)
                self.assertEqual(run.stdout, b"")
                self.assertIn(b"need the build with Qt", run.stderr)
                self.assertFalse(out.exists())


if __name__ == "__main__":
    CLI = sys.argv[1]
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:])
