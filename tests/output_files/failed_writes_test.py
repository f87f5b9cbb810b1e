#!/usr/bin/env python3
"""Print jobs and documents whose files cannot be written, wherever the write fails: no file is
left (not even a part or a temporary one), the job is not counted, its reason is on standard error
and the run ends with exit status 1. On a disk that fills up (a 64 KB tmpfs, when the tests run
as root) and on a disk that fails where the test says (a failing writer in the driver).

usage: failed_writes_test.py TAVIMO_CLI PAPER_DRIVER FAILING_DISK_DRIVER [unittest options]
"""
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path

from sheet_runs import HERE, cli_run

CLI = FAILING = None
# Three print jobs and three transfers; the PDF files take some 5 to 7 KB, the documents 1.3 to
# 1.7 KB.
SCRIPT = "normal_15.tavimo"


def run(command):
    done = subprocess.run(command, capture_output=True, timeout=300)
    dumps = [json.loads(line) for line in done.stdout.decode().splitlines() if line.strip()]
    return done.returncode, done.stderr.decode("utf-8"), dumps


def not_written(stderr, kind):
    return re.findall(rf"^{kind} not written: (.*)$", stderr, re.M)


def whole_pdf(path):
    info = subprocess.run(["pdfinfo", str(path)], capture_output=True)
    return info.returncode == 0 and path.read_bytes().rstrip().endswith(b"%%EOF")


def whole_document(path):
    try:
        with zipfile.ZipFile(path) as package:
            return package.testzip() is None and "content.xml" in package.namelist()
    except zipfile.BadZipFile:
        return False


class FailedWritesTest(unittest.TestCase):
    def test_a_disk_that_fails_leaves_no_file_and_says_so(self):
        # (name, failing driver's arguments, PDFs written, documents written)
        cases = (
            ("robustness: full before the first byte", ["write", "0"], 0, 0),
            ("robustness: full halfway through a document", ["write", "700"], 0, 0),
            ("nominal: the documents fit, the PDF files do not", ["write", "2000"], 0, 3),
            ("robustness: every byte taken, then the sync fails", ["sync"], 0, 0),
        )
        for name, failing, pdfs, documents in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                status, stderr, dumps = run([FAILING, *failing, str(HERE / SCRIPT), folder])
                self.assertEqual(status, 1, stderr)
                self.assertEqual(dumps[-1]["printed"], pdfs)
                self.assertEqual(dumps[-1]["documents"], documents)
                made = sorted(p.name for p in Path(folder).iterdir())
                self.assertEqual(made, [f"document-{n:03}.odt" for n in range(1, documents + 1)],
                                 "a part of a file, or a temporary one, was left")
                for kind, failed in (("print job", 3 - pdfs), ("document", 3 - documents)):
                    reasons = not_written(stderr, kind)
                    self.assertEqual(len(reasons), failed, stderr)
                    for reason in reasons:
                        self.assertIn(folder, reason)
                        self.assertRegex(reason, "空き容量が足りません|装置に書き込めません")

    def test_a_full_small_disk_keeps_every_file_whole(self):
        if os.geteuid() != 0:
            self.skipTest("mounting a small tmpfs needs root")
        with tempfile.TemporaryDirectory() as folder:
            mount = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", folder],
                                   capture_output=True)
            if mount.returncode != 0:
                self.skipTest(f"mount refused: {mount.stderr.decode()}")
            try:
                self.fill_until_full(Path(folder))
            finally:
                subprocess.run(["umount", folder], check=True)

    def fill_until_full(self, folder):
        # Each run of the script prints three jobs and transfers three documents into the folder,
        # until the disk is full and the jobs begin to fail.
        failed_runs = 0
        for attempt in range(12):
            before = set(folder.iterdir())
            status, stderr, dumps = run(cli_run(CLI, "column_divisions.tavimo", "--print-to",
                                                str(folder), "--documents-to", str(folder)))
            added = set(folder.iterdir()) - before
            failures = not_written(stderr, "print job") + not_written(stderr, "document")
            with self.subTest(run=attempt):
                self.assertEqual(status, 1 if failures else 0, stderr)
                self.assertEqual(len(added), dumps[-1]["printed"] + dumps[-1]["documents"])
                self.assertEqual(len(added) + len(failures), 6)
            failed_runs += bool(failures)
            if failed_runs == 2:
                break
        self.assertEqual(failed_runs, 2, "the small disk never filled up")
        for path in folder.iterdir():
            with self.subTest(file=path.name):
                self.assertFalse(path.name.startswith("."), "a temporary file was left")
                whole = whole_pdf(path) if path.suffix == ".pdf" else whole_document(path)
                self.assertTrue(whole, f"{path.name} is not whole")


if __name__ == "__main__":
    CLI, FAILING = sys.argv[1], sys.argv[3]
    unittest.main(argv=[sys.argv[0]] + sys.argv[4:])
