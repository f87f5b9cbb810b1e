#!/usr/bin/env python3
"""The drills' form (「百ます計算・九九…」) played by the headless driver, its sets saved into the
print folder (--print-to) and read back as a teacher's PDF reader would: a set of 8 × 8
multiplication grids (left-handed, each pupil's grid on two days, with record sheets) and a 九九
set of the 6, 7 and 8 の段 give the very pages `tavimo-cli make --drill` gives for the same
options and the seed their codes carry.

usage: drill_form_test.py TAVIMO_CLI [unittest options]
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

FORM = """\
click Tavimo.ItemDrill
click DrillSet.Option14
click DrillSet.Option17
click DrillSet.Check5
click DrillSet.Check6
click DrillSet.Option22
type DrillSet.Text5 2
type DrillSet.Text2 2
click DrillSet.Command5
dump
click DrillSet.Option11
click DrillSet.Check7
click DrillSet.Check8
click DrillSet.Check9
click DrillSet.Check10
click DrillSet.Check11
click DrillSet.Check15
click DrillSet.Option27
click DrillSet.Option6
type DrillSet.Text2 3
click DrillSet.Command5
dump
"""

# What make is asked for each set, beside the seed its codes carry.
MAKE_GRIDS = ["--drill", "grid", "--op", "mul", "--size", "8", "--left-handed", "--days", "2",
              "--record-sheet", "--sheets", "2", "--title", "百ます計算"]
MAKE_TABLE = ["--drill", "times-table", "--dan", "6,7,8", "--problems", "12", "--answers", "each",
              "--sheets", "3", "--title", "九九"]


def run(*arguments, script=""):
    return subprocess.run([CLI, *arguments], input=script.encode(), capture_output=True,
                          timeout=300)


def whole_text(path):
    return subprocess.run(["pdftotext", "-layout", str(path), "-"], capture_output=True,
                          check=True, timeout=60).stdout.decode()


def status_of(dump_line):
    form = next(w for w in json.loads(dump_line)["windows"] if w["name"] == "DrillSet")
    return form["controls"]["StatusBar1"]["text"]


class DrillFormTest(unittest.TestCase):
    def made(self, *options):
        made = run("make", *options)
        self.assertEqual(made.returncode, 0, made.stderr.decode("utf-8", "replace"))
        return made

    def test_the_form_makes_the_sets_that_make_makes(self):
        with tempfile.TemporaryDirectory() as temporary:
            folder = Path(temporary)
            played = run("run", "--seed", "3", "--print-to", str(folder / "prints"), "-",
                         script=FORM)
            self.assertEqual(played.returncode, 0, played.stderr.decode("utf-8", "replace"))
            dumps = played.stdout.decode().splitlines()
            self.assertEqual(status_of(dumps[0]), "4枚（8ページ）をPDFに保存しました。")
            self.assertEqual(status_of(dumps[1]), "3枚（6ページ）をPDFに保存しました。")
            for saved, options, pages in (("print-001.pdf", MAKE_GRIDS, 8),
                                          ("print-002.pdf", MAKE_TABLE, 6)):
                with self.subTest(options[1]):
                    path = folder / "prints" / saved
                    self.assertEqual(pdf.page_count_and_size(path)[0], pages)
                    text = whole_text(path)
                    code = DRILL_CODE.search(text).group(0)
                    seed = json.loads(self.made("--code", code, "--json").stdout)["seed"]
                    made = folder / ("made-" + saved)
                    self.made(*options, "--seed", str(seed), "-o", str(made))
                    self.assertEqual(text, whole_text(made))
            grids = whole_text(folder / "prints" / "print-001.pdf")
            for words in ("百ます計算", "名前", "分", "秒", "／64", "きろく", "正かいの数"):
                self.assertIn(words, grids)


if __name__ == "__main__":
    CLI = sys.argv[1]
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:])
