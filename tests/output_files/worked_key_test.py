#!/usr/bin/env python3
"""The answer key with the 筆算 worked out, saved through the headless driver into its print
folder: print-NNN.pdf laid over the problem sheet printed just before it, on A4 (tavimo-cli) and
on the B5 of Japanese schools (the same driver on other paper), and print-NNN.txt beside it, the
same key as text art.

usage: worked_key_test.py TAVIMO_CLI PAPER_DRIVER FAILING_DISK_DRIVER [unittest options]
"""
import re
import sys
import tempfile
import unittest
from pathlib import Path

import pdf_pages as pdf
from sheet_runs import FIXED_PITCH, box_text, cli_run, dumps_of, paper_run

CLI = PAPER_DRIVER = None

# Each fixture prints its problem sheet (print-001.pdf), then saves its key (print-002.pdf and
# print-002.txt), and dumps.
SCRIPTS = ("column_key_divisions.tavimo", "column_key_mixed.tavimo")
PAPERS = {"A4": (595.3, 841.9), "JisB5": (515.9, 728.5)}
EM = 15  # a column sheet of 15 problems prints in 15 points
MARK = 8  # marks are a little over half of it; pdftohtml gives whole points
BLACK = "#000000"
SPACE, STROKE = "\u3000", "\u0338"
SIGNS = {"＋": "+", "－": "-", "×": "*", "÷": "/"}


def ink(text):
    """A line of the art as it reads: without its spaces and the strokes through lent digits."""
    return text.replace(SPACE, "").replace(STROKE, "").strip()


def answers_of(dump):
    """{n: (a, sign, b, result)} from the answer sheet's lines, in full-width digits."""
    answers = {}
    for line in box_text(dump, "Tavimo2", "Text2").split("\r\n"):
        match = re.fullmatch(r"\u3000+（(\S+)）\u3000(\S+)\u3000(\S)\u3000(\S+)\u3000＝\u3000(\S+)",
                             line)
        if match:
            number = int(match.group(1).translate({0xFF10 + d: str(d) for d in range(10)}))
            answers[number] = match.group(2, 3, 4, 5)
    return answers


class WorkedKeyTest(unittest.TestCase):
    def run_script(self, script, paper, folder):
        if paper == "A4":
            return dumps_of(cli_run(CLI, script, "--print-to", str(folder)))
        return dumps_of(paper_run(PAPER_DRIVER, paper, script, folder))

    def check_text_art(self, text, dump):
        """The title line, then every problem under its number, its answer worked out."""
        blocks = text.rstrip("\n").split("\n\n")
        self.assertTrue(blocks[0].endswith("－解\u3000答－"), blocks[0])
        answers = answers_of(dump)
        self.assertEqual(len(answers), 15)
        self.assertEqual(len(blocks) - 1, len(answers))
        for number, block in enumerate(blocks[1:], start=1):
            heading, *art = block.split("\n")
            a, sign, b, result = answers[number]
            with self.subTest(problem=number, sign=SIGNS[sign]):
                self.assertEqual(heading, f"（{number}）".translate(
                    {ord(str(d)): 0xFF10 + d for d in range(10)}))
                lines = [ink(line) for line in art]
                if sign == "÷":
                    # The quotient on the roof, the divisor and dividend under it, a 0 at the end.
                    self.assertEqual(lines[0], result)
                    self.assertEqual(lines[2], f"{b}│{a}")
                    self.assertEqual(lines[-1], "０")
                else:
                    # Marks above, the operands, the rule, the work, the answer at the bottom.
                    self.assertIn(a, lines)
                    self.assertIn(sign + b, lines)
                    self.assertEqual(lines[-1], result)

    def check_over_the_sheet(self, key, sheet, paper):
        """Everything the key prints in black stands over the same characters of the sheet, each
        row as far below its place as the work above pushed it, and no digit is smaller."""
        width, height = PAPERS[paper]
        pages, page_width, page_height = pdf.page_count_and_size(key)
        self.assertAlmostEqual(page_width, width, delta=1)
        self.assertAlmostEqual(page_height, height, delta=1)
        fonts = pdf.font_names(key)
        self.assertEqual(len(fonts), 1, fonts)
        self.assertIn(fonts[0], FIXED_PITCH["pdf"])

        runs = pdf.text_runs(key)
        sizes = {run.size for run in runs}
        self.assertIn(EM, sizes)
        self.assertLessEqual(sizes, {EM, MARK}, "no digit smaller than the sheet's")
        for run in runs:
            if run.size == MARK:
                self.assertNotEqual(run.color, BLACK, f"only the marks are small: {run.text}")

        sheet_runs = pdf.text_runs(sheet)

        def sheet_line(top):
            # pdftohtml gives whole points: a line moved by a fraction of one lands a point off.
            return next((r for r in sheet_runs if abs(r.top - top) <= 1), None)

        title, *rest = [run for run in runs if run.page == 1 and run.color == BLACK]
        self.assertTrue(title.text.endswith("－解\u3000答－"), title.text)
        self.assertEqual((round(title.top), round(title.left)),
                         (round(sheet_runs[0].top), round(sheet_runs[0].left)))
        # The key draws row by row: its numbers, then the work of its three problems.
        offsets = []
        for run in rest:
            with self.subTest(run=run.text, top=run.top):
                if "（" in run.text:
                    numbers = next(r for r in sheet_runs if r.text == run.text)
                    offsets.append(run.top - numbers.top)
                    self.assertGreaterEqual(offsets[-1], -0.5, "a row above its place")
                line = sheet_line(run.top - offsets[-1])
                self.assertIsNotNone(line, "a key line between the sheet's lines")
                cell = (run.left - line.left) / EM
                self.assertAlmostEqual(cell, round(cell), delta=0.05)
                start = round(cell)
                self.assertEqual(line.text[start:start + len(run.text)], run.text)
        self.assertEqual(offsets[0], 0, "the first row stands where the sheet has it")
        # Every row, unless the last went on to a further page.
        self.assertEqual(len(offsets), 4 if pages > 1 else 5)
        if paper == "A4":
            self.assertEqual(pages, 1, "fifteen problems of three digits on one A4 page")
            self.assertEqual(offsets, [0] * 5, "a sheet of three-digit work needs no push on A4")

    def test_key_saved_beside_its_sheet(self):
        for script in SCRIPTS:
            for paper in PAPERS:
                with self.subTest(script=script, paper=paper), \
                        tempfile.TemporaryDirectory() as folder:
                    dump = self.run_script(script, paper, Path(folder))[-1]
                    self.assertEqual(dump["printed"], 2)
                    self.assertEqual(
                        box_text(dump, "Tavimo2", "StatusBar1"), "筆算の解答をPDFに保存しました。")
                    made = sorted(p.name for p in Path(folder).glob("print-*"))
                    self.assertEqual(made, ["print-001.pdf", "print-002.pdf", "print-002.txt"])
                    text = (Path(folder) / "print-002.txt").read_bytes().decode("utf-8")
                    self.check_text_art(text, dump)
                    self.check_over_the_sheet(Path(folder) / "print-002.pdf",
                                              Path(folder) / "print-001.pdf", paper)
                    # What pdftotext reads of the key: the title and every problem's number.
                    read = "".join(pdf.without_spaces(line)
                                   for line in pdf.text_lines(Path(folder) / "print-002.pdf"))
                    self.assertIn("－解答－", read)
                    for number in range(1, 16):
                        self.assertIn(f"（{number}）".translate(
                            {ord(str(d)): 0xFF10 + d for d in range(10)}), read)


if __name__ == "__main__":
    CLI, PAPER_DRIVER = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0]] + sys.argv[4:])
