#!/usr/bin/env python3
"""Drill sets (百ます grids and the times table) made with `tavimo-cli make --drill`, read back as
a teacher's PDF reader would: the pages in order, the grid's numbers and every answer, the record
sheet, the codes remaking their sheets; and the JSON for other tools.

usage: drill_sets_test.py TAVIMO_CLI [unittest options]
"""
import json
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import pdf_pages as pdf

CLI = None
DRILL_CODE = re.compile(r"\b[2-9A-Z]{4}-[2-9A-Z]{4}-[2-9A-Z]{4}-[2-9A-Z]\b")
PROBLEM = re.compile(r"（(\d+)）\s*(\d+)\s*×\s*(\d+)\s*＝[ \t]*(\d*)")


def make(*options):
    return subprocess.run([CLI, "make", *options], capture_output=True, timeout=300)


def page_text(path, page):
    return subprocess.run(["pdftotext", "-layout", "-f", str(page), "-l", str(page), str(path),
                           "-"], capture_output=True, check=True, timeout=60).stdout.decode()


def numbers_by_line(text):
    return [[int(n) for n in re.findall(r"\b\d+\b", line)] for line in text.splitlines()]


class DrillSetsTest(unittest.TestCase):
    def made(self, *options):
        run = make(*options)
        self.assertEqual(run.returncode, 0, run.stderr.decode("utf-8", "replace"))
        return run

    def json_of(self, *options):
        return json.loads(self.made(*options, "--json").stdout)

    def test_a_grid_set_with_answers_and_record_sheets(self):
        options = ["--drill", "grid", "--op", "add", "--size", "10", "--sheets", "2",
                   "--record-sheet", "--seed", "5", "--title", "百ます計算"]
        made = self.json_of(*options)
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder, "grids.pdf")
            run = self.made(*options, "-o", str(path))
            self.assertIn("2 sheets, 6 pages", run.stdout.decode())
            pages, width, height = pdf.page_count_and_size(path)
            self.assertEqual((pages, round(width), round(height)), (6, 595, 842))
            for number, sheet in ((1, made["sheets"][0]), (3, made["sheets"][1])):
                text = page_text(path, number)
                for words in ("百ます計算", "名前", "分", "秒", "／100", sheet["code"]):
                    self.assertIn(words, text)
                self.assertNotIn("こたえ", text)
                grid = sheet["grid"]
                lines = numbers_by_line(text)
                self.assertIn(grid["top"], lines)
                for left in grid["left"]:
                    self.assertIn([left], lines)
            record = page_text(path, 2)
            for words in ("きろく", "日付", "タイム", "正かいの数"):
                self.assertIn(words, record)
            for number, sheet in ((5, made["sheets"][0]), (6, made["sheets"][1])):
                text = page_text(path, number)
                self.assertIn("（こたえ）", text)
                lines = numbers_by_line(text)
                grid = sheet["grid"]
                for left, answers in zip(grid["left"], grid["answers"]):
                    self.assertIn([left] + answers, lines)
                    self.assertEqual(answers, [left + top for top in grid["top"]])

    def test_a_code_remakes_its_grid_and_a_times_table_sheet(self):
        for options in (["--drill", "grid", "--op", "div", "--size", "8", "--left-handed"],
                        ["--drill", "times-table", "--dan", "6,7,8", "--order", "shuffle",
                         "--weak-facts"]):
            with self.subTest(options[1]):
                made = self.json_of(*options, "--sheets", "3", "--seed", "77")
                third = made["sheets"][2]
                self.assertRegex(third["code"], DRILL_CODE)
                remade = self.json_of("--code", third["code"])
                self.assertEqual(len(remade["sheets"]), 1)
                key = "grid" if options[1] == "grid" else "problems"
                self.assertEqual(remade["sheets"][0][key], third[key])

    def test_a_division_grid_of_ten_has_eight_columns(self):
        # Each of 2 to 9 once along the top, ten dividends down the side, 80 cells to score.
        options = ["--drill", "grid", "--op", "div", "--size", "10", "--seed", "5"]
        made = self.json_of(*options)
        sheet = made["sheets"][0]
        grid = sheet["grid"]
        self.assertEqual(sorted(grid["top"]), list(range(2, 10)))
        self.assertEqual(len(set(grid["left"])), 10)
        for key in ("answers", "remainders"):
            self.assertEqual([len(row) for row in grid[key]], [8] * 10)
        for left, answers, remainders in zip(grid["left"], grid["answers"], grid["remainders"]):
            self.assertEqual([(a, r) for a, r in zip(answers, remainders)],
                             [divmod(left, top) for top in grid["top"]])
            self.assertTrue(all(1 <= a <= 9 for a in answers))
        self.assertEqual(self.json_of("--code", sheet["code"])["sheets"][0]["grid"], grid)
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder, "grids.pdf")
            self.made(*options, "-o", str(path))
            text = page_text(path, 1)
            self.assertIn("／80", text)
            lines = numbers_by_line(text)
            self.assertIn(grid["top"], lines)
            for left in grid["left"]:
                self.assertIn([left], lines)

    def test_a_division_grid_of_ten_printed_with_ten_columns_is_remade_so(self):
        remade = self.json_of("--code", "HNHX-2EED-9C69-4")["sheets"][0]["grid"]
        self.assertEqual(remade["left"], [19, 17, 12, 13, 15, 14, 18, 16, 10, 11])
        self.assertEqual(remade["top"], [5, 7, 6, 2, 8, 9, 2, 8, 3, 4])

    def test_grids_of_a_class_alike_only_when_asked(self):
        each = self.json_of("--drill", "grid", "--sheets", "3", "--seed", "1")["sheets"]
        self.assertEqual(len({json.dumps(s["grid"]) for s in each}), 3)
        same = self.json_of("--drill", "grid", "--sheets", "3", "--seed", "1",
                            "--same-grid")["sheets"]
        self.assertEqual(len({json.dumps(s["grid"]) for s in same}), 1)
        days = self.json_of("--drill", "grid", "--sheets", "2", "--days", "3",
                            "--seed", "1")["sheets"]
        self.assertEqual([s["place"] for s in days], [1, 1, 1, 2, 2, 2])
        self.assertEqual(len({s["code"] for s in days}), 2)

    def test_a_times_table_set_reads_as_a_normal_set(self):
        options = ["--drill", "times-table", "--dan", "6,7,8", "--order", "up", "--sheets", "2",
                   "--seed", "3", "--title", "九九"]
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder, "kuku.pdf")
            run = self.made(*options, "-o", str(path))
            self.assertIn("2 sheets, 4 pages", run.stdout.decode())
            # Two columns, read across: in the order of the problems' numbers.
            first = sorted(PROBLEM.findall(page_text(path, 1)), key=lambda p: int(p[0]))
            self.assertEqual([(int(a), int(b)) for _, a, b, _ in first][:10],
                             [(6, b) for b in range(1, 10)] + [(7, 1)])
            self.assertTrue(all(answer == "" for *_, answer in first))
            second = sorted(PROBLEM.findall(page_text(path, 2)), key=lambda p: int(p[0]))
            self.assertEqual([(int(a), int(b)) for _, a, b, _ in second][:3],
                             [(7, 7), (7, 8), (7, 9)])
            answers = PROBLEM.findall(page_text(path, 3))
            self.assertEqual(len(answers), 15)
            for _, a, b, answer in answers:
                self.assertEqual(int(answer), int(a) * int(b))
            self.assertRegex(page_text(path, 1), DRILL_CODE)

    def test_all_81_facts_on_one_sheet(self):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder, "all.pdf")
            self.made("--drill", "times-table", "--problems", "all", "--order", "shuffle",
                      "--seed", "4", "--answers", "each", "-o", str(path))
            facts = PROBLEM.findall(page_text(path, 2))
            self.assertEqual(len(facts), 81)
            self.assertEqual({(int(a), int(b)) for _, a, b, _ in facts},
                             {(a, b) for a in range(1, 10) for b in range(1, 10)})
            for _, a, b, answer in facts:
                self.assertEqual(int(answer), int(a) * int(b))


if __name__ == "__main__":
    CLI = sys.argv[1]
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:])
