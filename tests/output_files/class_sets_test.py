#!/usr/bin/env python3
"""Class sets made with `tavimo-cli make`, read back as a teacher's PDF reader and printer would:
pages in order, the title, each pupil's name and code, the answers, one embedded face; a code
remaking its sheet; the JSON for other tools; the exit statuses.

usage: class_sets_test.py TAVIMO_CLI [unittest options]
"""
import json
import re
import shlex
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import pdf_pages as pdf

CLI = None

A4 = (595.3, 841.9)
JIS_B5 = (515.9, 728.5)
CODE = re.compile(r"\b[2-9A-Z]{4}-[2-9A-Z]{4}-[2-9A-Z]{4}-[2-9A-Z]{2}\b")
PROBLEM = re.compile(r"（(\d+)）\s*(\d+)\s*([＋－×÷])\s*(\d+)\s*＝[ \t]*(\d*)")
ANSWER_MARK = "（こたえ）"
SURNAMES = ["青木", "石井", "上田", "江藤", "小野", "加藤", "木村", "工藤", "小林", "佐藤"]
GIVEN = ["さくら", "はると", "ゆい", "そうた"]
# Forty pupils, as a class register saves them: a heading, then one name a line.
FORTY = [f"{s}　{g}" for g in GIVEN for s in SURNAMES]


README = Path(__file__).resolve().parents[2] / "README.md"


def readme_command():
    """The make command the README gives for a class of forty, as its words."""
    for line in README.read_text(encoding="utf-8").splitlines():
        if line.strip().startswith("tavimo-cli make") and "--names" in line:
            return shlex.split(line.strip())[2:]
    raise AssertionError("the README gives no tavimo-cli make command with --names")


def make(*options, cwd=None):
    return subprocess.run([CLI, "make", *options], capture_output=True, timeout=300, cwd=cwd)


def page_text(path, page):
    return subprocess.run(["pdftotext", "-layout", "-f", str(page), "-l", str(page), str(path),
                           "-"], capture_output=True, check=True, timeout=60).stdout.decode()


def page_picture(path, page):
    return subprocess.run(["pdftoppm", "-r", "40", "-f", str(page), "-l", str(page), str(path)],
                          capture_output=True, check=True, timeout=60).stdout


def solved(a, sign, b):
    return {"＋": a + b, "－": a - b, "×": a * b, "÷": a // b}[sign]


class ClassSetsTest(unittest.TestCase):
    def made(self, *options, cwd=None):
        run = make(*options, cwd=cwd)
        self.assertEqual(run.returncode, 0, run.stderr.decode("utf-8", "replace"))
        return run

    def problems_of(self, text):
        return [(int(n), int(a), sign, int(b), answer) for n, a, sign, b, answer
                in PROBLEM.findall(text)]

    def test_the_readme_command_makes_forty_named_sheets_with_their_answers(self):
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "names.txt").write_text("名前\n" + "\n".join(FORTY) + "\n",
                                                 encoding="utf-8")
            # As the README gives it, word for word.
            options = readme_command()
            self.assertEqual(options[options.index("--names") + 1], "names.txt")
            self.assertEqual(options[options.index("-o") + 1], "class.pdf")
            self.assertEqual(options[options.index("--title") + 1], "たし算")
            run = self.made(*options, cwd=folder)
            self.assertEqual(run.stdout.decode(), "class.pdf: 40 sheets, 80 pages\n")
            path = Path(folder, "class.pdf")

            pages, width, height = pdf.page_count_and_size(path)
            self.assertEqual(pages, 80)
            self.assertAlmostEqual(width, A4[0], delta=1)
            self.assertAlmostEqual(height, A4[1], delta=1)
            info = subprocess.run(["pdfinfo", str(path)], capture_output=True, check=True,
                                  timeout=60).stdout.decode()
            self.assertRegex(info, r"(?m)^Title:\s+たし算$")
            # The fixed-pitch face alone, embedded once for all eighty pages.
            fonts = subprocess.run(["pdffonts", str(path)], capture_output=True, check=True,
                                   timeout=60).stdout.decode().splitlines()[2:]
            self.assertEqual(len(fonts), 1, fonts)
            self.assertEqual(fonts[0].split()[-5], "yes", "the face is not embedded")

            seen = set()
            for sheet, name in enumerate(FORTY, start=1):
                with self.subTest(sheet=sheet, name=name):
                    problems = page_text(path, sheet)
                    answers = page_text(path, 40 + sheet)
                    for text in (problems, answers):
                        self.assertIn("たし算", text)
                        self.assertIn(name.replace("　", ""), text.replace("　", "").replace(" ", ""))
                        self.assertIn("／15", text)
                    self.assertNotIn(ANSWER_MARK, problems)
                    self.assertIn(ANSWER_MARK, answers)
                    codes = CODE.findall(problems)
                    self.assertEqual(len(codes), 1, problems)
                    self.assertEqual(CODE.findall(answers), codes)

                    asked = self.problems_of(problems)
                    given = self.problems_of(answers)
                    self.assertEqual(sorted(p[0] for p in asked), list(range(1, 16)))
                    self.assertEqual([p[:4] for p in sorted(given)], [p[:4] for p in sorted(asked)])
                    for number, a, sign, b, answer in given:
                        self.assertEqual(sign, "＋")
                        self.assertTrue(10 <= a <= 99 and 10 <= b <= 99, (a, b))
                        # 有り（1カ所以上）: a carry out of the ones or out of the tens.
                        self.assertTrue(a % 10 + b % 10 >= 10 or a + b >= 100,
                                        f"{a} + {b} does not carry")
                        self.assertEqual(int(answer), a + b)
                        key = (min(a, b), max(a, b))
                        self.assertNotIn(key, seen, f"{a} + {b} comes twice in the set")
                        seen.add(key)
                    self.assertEqual([p[4] for p in asked], [""] * 15, "answers on the problems")
            self.assertEqual(len(seen), 600)

            # The code small in the bottom right corner of every page.
            runs = [r for r in pdf.text_runs(path) if CODE.fullmatch(r.text.strip())]
            self.assertEqual(len(runs), 80)
            for run in runs:
                self.assertLessEqual(run.size, 8.5)
                self.assertGreater(run.left + run.width, A4[0] * 0.85)
                self.assertGreater(run.top, A4[1] * 0.9)

    def test_column_sheets_each_followed_by_its_answers_on_b5(self):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder, "divisions.pdf")
            self.made("--kind", "column", "--op", "div", "--digits", "3-2", "--sheets", "3",
                      "--answers", "each", "--paper", "b5", "--title", "わり算", "--seed", "8",
                      "-o", str(path))
            pages, width, height = pdf.page_count_and_size(path)
            self.assertEqual(pages, 6)
            self.assertAlmostEqual(width, JIS_B5[0], delta=1)
            self.assertAlmostEqual(height, JIS_B5[1], delta=1)
            texts = [page_text(path, page) for page in range(1, 7)]
            self.assertEqual([ANSWER_MARK in t for t in texts], [False, True] * 3)
            for problems, answers in zip(texts[::2], texts[1::2]):
                self.assertEqual(CODE.findall(problems), CODE.findall(answers))
                self.assertIn("（１５）", problems)
                # The divisor and the dividend of each problem, on both pages.
                self.assertEqual(len(re.findall(r"│", problems)), 15)
            self.assertEqual(len({CODE.findall(t)[0] for t in texts}), 3)

    def test_a_code_remakes_its_sheet_and_answer_page_as_the_set_printed_them(self):
        with tempfile.TemporaryDirectory() as folder:
            whole = Path(folder, "set.pdf")
            one = Path(folder, "one.pdf")
            for kind in ("normal", "column"):
                with self.subTest(kind=kind):
                    operation = "mixed" if kind == "normal" else "sub"
                    self.made("--kind", kind, "--op", operation, "--digits", "3-2", "--sheets",
                              "12", "--seed", "77", "--title", "ふくしゅう", "-o", str(whole))
                    code = CODE.findall(page_text(whole, 9))[0]
                    # Typed as a Japanese input method types it.
                    typed = code.translate({c: c + 0xFEE0 for c in range(0x21, 0x7F)})
                    typed = typed.replace("－", "ー")
                    self.made("--code", typed, "--title", "ふくしゅう", "-o", str(one))
                    self.assertEqual(pdf.page_count_and_size(one)[0], 2)
                    for page_of_set, page_of_one in ((9, 1), (21, 2)):
                        self.assertEqual(page_text(one, page_of_one),
                                         page_text(whole, page_of_set))
                        self.assertEqual(page_picture(one, page_of_one),
                                         page_picture(whole, page_of_set))

    def test_remainders_and_check_lines_print_and_come_back_with_the_code(self):
        with tempfile.TemporaryDirectory() as folder:
            whole = Path(folder, "set.pdf")
            one = Path(folder, "one.pdf")
            self.made("--op", "div", "--digits", "2-1", "--remainder", "some", "--check-line",
                      "--sheets", "3", "--seed", "7", "-o", str(whole))
            answers = page_text(whole, 4)
            checks = re.findall(r"確かめ (\d+) × (\d+) ＋ (\d+) ＝ (\d+)", answers)
            quotients = re.findall(r"(\d+) ÷ (\d+) ＝ +(\d+) あまり (\d+)", answers)
            self.assertEqual(len(quotients), 15)
            self.assertEqual(len(checks), 15)
            for a, b, q, r in quotients:
                self.assertEqual((int(a) // int(b), int(a) % int(b)), (int(q), int(r)))
                self.assertGreater(int(r), 0)
                self.assertIn((b, q, r, a), checks)
            # The code, two symbols longer with these choices, carries both: a remade sheet prints
            # the same answer page.
            code = re.findall(r"\b[2-9A-Z]{4}-[2-9A-Z]{4}-[2-9A-Z]{4}-[2-9A-Z]{4}\b",
                              page_text(whole, 1))[0]
            self.made("--code", code, "-o", str(one))
            self.assertEqual(page_text(one, 2), answers)

    def test_json_for_other_tools(self):
        run = self.made("--op", "mul", "--min", "2", "--max", "6", "--seed", "3", "--json")
        made = json.loads(run.stdout)
        self.assertEqual(len(made["sheets"]), 1)
        sheet = made["sheets"][0]
        self.assertTrue(CODE.fullmatch(sheet["code"]), sheet["code"])
        self.assertEqual(sheet["name"], "")
        # The products of 2 to 6, all fifteen of them, none twice.
        self.assertEqual(sorted((min(p["a"], p["b"]), max(p["a"], p["b"]))
                                for p in sheet["problems"]),
                         [(a, b) for a in range(2, 7) for b in range(a, 7)])
        for problem in sheet["problems"]:
            self.assertEqual(problem["op"], "mul")
            self.assertEqual(problem["answer"], problem["a"] * problem["b"])

    def test_exit_statuses_say_why(self):
        cases = (
            ("one sheet too many", ("--op", "mul", "--min", "2", "--max", "6", "--sheets", "2",
                                    "-o", "x.pdf"), 3, ("15 different problems", "needs 30")),
            ("no problem fits", ("--op", "add", "--carry", "none", "--min", "5", "--max", "9",
                                 "-o", "x.pdf"), 3, ("no problem fits",)),
            ("a bad value", ("--sheets", "1001", "-o", "x.pdf"), 2, ("--sheets", "1000")),
            ("an unknown option", ("--colour", "red"), 2, ("unknown option",)),
            ("a mistyped code", ("--code", "2222-2222-2222-23", "-o", "x.pdf"), 2,
             ("does not check",)),
        )
        for name, options, status, reasons in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                run = make(*options, cwd=folder)
                self.assertEqual(run.returncode, status, run.stderr)
                for reason in reasons:
                    self.assertIn(reason, run.stderr.decode())
                self.assertEqual(list(Path(folder).iterdir()), [], "a file was left behind")

    def test_help_lists_every_option_with_an_example(self):
        for command in ((CLI, "--help"), (CLI, "make", "--help")):
            run = subprocess.run(command, capture_output=True, timeout=60)
            self.assertEqual(run.returncode, 0)
            self.assertIn("tavimo-cli make --op add", run.stdout.decode())
        usage = subprocess.run((CLI, "make", "--help"), capture_output=True,
                               timeout=60).stdout.decode()
        for option in ("--kind", "--op", "--digits", "--min", "--max", "--carry", "--problems",
                       "--title", "--sheets", "--names", "--allow-repeats", "--allow-trivial",
                       "--seed", "--code", "--paper", "--answers", "-o", "--json"):
            self.assertIn(f"{option} ", usage)


if __name__ == "__main__":
    CLI = sys.argv[1]
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:])
