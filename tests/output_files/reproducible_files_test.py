#!/usr/bin/env python3
"""The same seed and script give the same bytes: every PDF file and document of one run is byte
for byte that of another, whatever the clock and the time zone say, and a seeded PDF says it was
made at 1980-01-01 00:00 UTC (the time an OpenDocument package's entries carry). Without a seed
a PDF carries the clock's time, and after the date the PDF's cross-references still point at
their objects.

usage: reproducible_files_test.py TAVIMO_CLI PAPER_DRIVER FAILING_DISK_DRIVER [unittest options]
"""
import datetime
import os
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from sheet_runs import HERE, SHEETS

CLI = None


def files_of(script, folder, zone, seed=("--seed", "7")):
    command = [CLI, "run", *seed, "--print-to", str(folder), "--documents-to", str(folder),
               str(HERE / script)]
    subprocess.run(command, capture_output=True, check=True, timeout=300,
                   env={**os.environ, "TZ": zone})
    return {p.name: p.read_bytes() for p in sorted(folder.iterdir())}


def creation_date(pdf):
    return re.search(rb"/CreationDate \((D:[^)]*)\)", pdf).group(1).decode()


def objects_out_of_place(pdf):
    """The objects the cross-reference table does not point at."""
    start = int(re.search(rb"startxref\s+(\d+)\s+%%EOF\s*$", pdf).group(1))
    table = re.match(rb"xref\s+0 (\d+)\s+", pdf[start:])
    entries = pdf[start + table.end():]
    missed = []
    for number in range(int(table.group(1))):
        entry = entries[20 * number:20 * number + 20]
        if entry[17:18] == b"n":
            offset = int(entry[:10])
            if not pdf[offset:].startswith(b"%d 0 obj" % number):
                missed.append(number)
    return missed


class ReproducibleFilesTest(unittest.TestCase):
    def test_same_seed_same_bytes(self):
        for sheet in SHEETS:
            with self.subTest(sheet.script), tempfile.TemporaryDirectory() as scratch:
                first = files_of(sheet.script, Path(scratch) / "a", "UTC")
                second = files_of(sheet.script, Path(scratch) / "b", "Asia/Tokyo")
                self.assertEqual(list(first), list(second))
                self.assertGreater(len(first), 0)
                for name, data in first.items():
                    self.assertEqual(data, second[name], f"{name} differs between runs")
                    if name.endswith(".pdf"):
                        self.assertEqual(creation_date(data), "D:19800101000000Z")
                        self.assertEqual(objects_out_of_place(data), [])

    def test_without_a_seed_a_pdf_carries_the_clocks_time(self):
        for zone in ("UTC", "Asia/Tokyo", "America/St_Johns"):
            with self.subTest(zone=zone), tempfile.TemporaryDirectory() as scratch:
                files = files_of("normal_12.tavimo", Path(scratch), zone, seed=())
                pdf = files["print-001.pdf"]
                made = datetime.datetime.strptime(creation_date(pdf)[2:16], "%Y%m%d%H%M%S")
                now = datetime.datetime.now(datetime.timezone.utc).replace(tzinfo=None)
                # The local time of any zone is within a day of UTC.
                self.assertLess(abs(made - now), datetime.timedelta(days=1))
                self.assertEqual(objects_out_of_place(pdf), [])


if __name__ == "__main__":
    CLI = sys.argv[1]
    unittest.main(argv=[sys.argv[0]] + sys.argv[4:])
