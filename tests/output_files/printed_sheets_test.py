#!/usr/bin/env python3
"""Printing through the headless driver: every full sheet as one PDF page, on A4 (tavimo-cli) and
on B5 (the same driver on other paper), holding its leading empty lines and the box text as shown,
in the face and size of its kind.

usage: printed_sheets_test.py TAVIMO_CLI PAPER_DRIVER FAILING_DISK_DRIVER [unittest options]
"""
import os
import sys
import tempfile
import unittest
from collections import defaultdict
from pathlib import Path

import pdf_pages as pdf
from sheet_runs import FIXED_PITCH, MM, PROPORTIONAL, SHEETS, box_text, cli_run, dumps_of, paper_run

CLI = PAPER_DRIVER = None

# Paper sizes in points; B5 as Japanese schools use it (JIS) and the smaller ISO one.
PAPERS = {"A4": (595.3, 841.9), "JisB5": (515.9, 728.5), "B5": (498.9, 708.7)}
# The printed sheets' top margin, and the least room left at every edge.
TOP_MARGIN = 10 * MM
LEAST_EDGE = 5 * MM


def printed_lines(runs):
    """Runs of one page grouped into lines by their top, in order."""
    lines = defaultdict(list)
    for run in runs:
        lines[round(run.top)].append(run)
    return [sorted(lines[top], key=lambda r: r.left) for top in sorted(lines)]


class PrintedSheetsTest(unittest.TestCase):
    def print_sheet(self, sheet, paper, folder):
        if paper == "A4":
            command = cli_run(CLI, sheet.script, "--print-to", str(folder))
        else:
            command = paper_run(PAPER_DRIVER, paper, sheet.script, folder)
        return dumps_of(command)

    def check_job(self, job, box, path, paper):
        width, height = PAPERS[paper]
        pages, page_width, page_height = pdf.page_count_and_size(path)
        self.assertEqual(pages, 1, "a full sheet spills onto a further page")
        self.assertAlmostEqual(page_width, width, delta=1)
        self.assertAlmostEqual(page_height, height, delta=1)

        faces = (FIXED_PITCH if job.fixed else PROPORTIONAL)["pdf"]
        fonts = pdf.font_names(path)
        self.assertEqual(len(fonts), 1, fonts)
        self.assertIn(fonts[0], faces)

        # The box text as shown, line for line; its empty lines print nothing.
        want = [pdf.without_spaces(line) for line in box.split("\r\n") if line.strip()]
        got = [pdf.without_spaces(line) for line in pdf.text_lines(path)]
        self.assertEqual(got, want)

        runs = pdf.text_runs(path)
        self.assertEqual({run.size for run in runs}, {job.points})
        for run in runs:
            self.assertGreaterEqual(run.left, LEAST_EDGE, run.text)
            self.assertLessEqual(run.left + run.width, width - LEAST_EDGE, run.text)
            self.assertGreaterEqual(run.top, LEAST_EDGE, run.text)
            self.assertLessEqual(run.top + run.height, height - LEAST_EDGE, run.text)

        # Where each line stands: the prefix and every CR LF of the box take a line.
        lines = printed_lines(runs)
        indices = [job.prefix + i for i, line in enumerate(box.split("\r\n")) if line.strip()]
        self.assertEqual(len(lines), len(indices))
        em = job.points
        for line, index, next_index, next_line in zip(lines, indices, indices[1:], lines[1:]):
            # Lines with text stay one em apart on every paper, so the brackets join.
            if next_index == index + 1:
                self.assertAlmostEqual(next_line[0].top - line[0].top, em, delta=1.01)
        if paper == "A4":
            # A4 holds every full sheet at full pitch, from the top margin down.
            for line, index in zip(lines, indices):
                self.assertAlmostEqual((line[0].top - TOP_MARGIN) / em, index, delta=0.25,
                                       msg=line[0].text)

    def test_full_sheets_one_page_each(self):
        for sheet in SHEETS:
            for paper in PAPERS:
                with self.subTest(sheet=sheet.script, paper=paper), \
                        tempfile.TemporaryDirectory() as folder:
                    dumps = self.print_sheet(sheet, paper, Path(folder))
                    self.assertEqual(dumps[-1]["printed"], len(sheet.jobs))
                    printed = sorted(p.name for p in Path(folder).glob("print-*.pdf"))
                    self.assertEqual(printed,
                                     [f"print-{n:03}.pdf" for n in range(1, len(sheet.jobs) + 1)])
                    for number, job in enumerate(sheet.jobs, start=1):
                        with self.subTest(job=number):
                            box = box_text(dumps[job.dump], job.window, job.box)
                            self.check_job(job, box, Path(folder) / f"print-{number:03}.pdf",
                                           paper)

    def test_a_title_too_long_prints_smaller_and_whole(self):
        # The problem sheet's title line, 氏名 at its end, shrinks to the paper's width; the
        # answer sheet's, without 氏名, fits and prints as ever, as do the problems.
        for paper in PAPERS:
            with self.subTest(paper=paper), tempfile.TemporaryDirectory() as folder:
                if paper == "A4":
                    command = cli_run(CLI, "long_title.tavimo", "--print-to", folder)
                else:
                    command = paper_run(PAPER_DRIVER, paper, "long_title.tavimo", folder)
                dumps_of(command)
                width, _ = PAPERS[paper]
                for number in (1, 2):
                    path = Path(folder) / f"print-{number:03}.pdf"
                    lines = printed_lines(pdf.text_runs(path))
                    title = "".join(run.text for run in lines[0])
                    self.assertIn("氏名" if number == 1 else "解", pdf.without_spaces(title))
                    self.assertTrue(pdf.without_spaces(title).startswith("くり上がり"), title)
                    for run in lines[0]:
                        if number == 1:
                            self.assertLess(run.size, 15, run.text)
                        self.assertGreaterEqual(run.left, LEAST_EDGE - 0.5, run.text)
                        self.assertLessEqual(run.left + run.width, width - LEAST_EDGE + 0.5,
                                             run.text)
                    self.assertEqual({run.size for line in lines[1:] for run in line}, {15})

    def test_cancelled_dialog_prints_nothing(self):
        # Without --print-to the printer dialog is cancelled: nothing is counted, no file appears
        # where the driver runs nor in the folder the documents go to.
        sheet = SHEETS[0]
        for name, options in (("no folders", ()), ("documents only", ("--documents-to", "docs"))):
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                dumps = dumps_of(cli_run(CLI, sheet.script, *options), cwd=folder)
                self.assertEqual([d["printed"] for d in dumps], [0] * len(dumps))
                made = sorted(str(p.relative_to(folder)) for p in Path(folder).rglob("*"))
                expected = ["docs"] + [f"docs/document-{n:03}.odt" for n in (1, 2, 3)]
                self.assertEqual(made, expected if options else [])


if __name__ == "__main__":
    CLI, PAPER_DRIVER = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0]] + sys.argv[4:])
