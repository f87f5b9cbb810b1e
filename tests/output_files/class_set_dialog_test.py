#!/usr/bin/env python3
"""The class-set dialog played by the headless driver, its sets read back as a teacher's PDF reader
would: a list of names read through the file dialog (--open-file) and saved into the print folder
(--print-to) gives the very pages that `tavimo-cli make` gives for the same settings, seed and
names, on the paper and in the page order chosen; a code in the box remakes its sheet as
`make --code` does; a file too large or missing for the file dialog is refused in words.

usage: class_set_dialog_test.py TAVIMO_CLI [unittest options]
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

JIS_B5 = (515.9, 728.5)
CODE = re.compile(r"\b[2-9A-Z]{4}-[2-9A-Z]{4}-[2-9A-Z]{4}-[2-9A-Z]{2}\b")
SURNAMES = ["青木", "石井", "上田", "江藤", "小野", "加藤", "木村", "工藤", "小林", "佐藤"]
GIVEN = ["さくら", "はると", "ゆい", "そうた"]
FORTY = [f"{s}　{g}" for g in GIVEN for s in SURNAMES]

# Two-digit additions with carrying, titled たし算, as the README's make command has them; then the
# class-set dialog with the names of the file, on B5, each sheet followed by its answers.
SETTINGS = """\
type KazuSet.Text3 たし算
click KazuSet.Option13
click KazuSet.Option20
click KazuSet.Command1
click Tavimo.ItemSet
"""
DIALOG = SETTINGS + """\
click MatomeSet.Command2
click MatomeSet.Option4
click MatomeSet.Option6
click MatomeSet.Command5
dump
"""


def run(*arguments, script=""):
    return subprocess.run([CLI, *arguments], input=script.encode(), capture_output=True,
                          timeout=300)


def whole_text(path):
    return subprocess.run(["pdftotext", "-layout", str(path), "-"], capture_output=True,
                          check=True, timeout=60).stdout.decode()


def status_of(dump_line):
    windows = json.loads(dump_line)["windows"]
    dialog = next(w for w in windows if w["name"] == "MatomeSet")
    return dialog["controls"]["StatusBar1"]["text"]


class ClassSetDialogTest(unittest.TestCase):
    def played(self, folder, script, open_file):
        played = run("run", "--seed", "9", "--print-to", str(folder), "--open-file", str(open_file),
                     "-", script=script)
        self.assertEqual(played.returncode, 0, played.stderr.decode("utf-8", "replace"))
        return played.stdout.decode().splitlines()

    def made(self, *options):
        made = run("make", *options)
        self.assertEqual(made.returncode, 0, made.stderr.decode("utf-8", "replace"))
        return made

    def test_the_dialog_makes_the_set_that_make_makes(self):
        with tempfile.TemporaryDirectory() as temporary:
            folder = Path(temporary)
            names = folder / "3年1組.csv"
            names.write_text("名前,番号\n" + "".join(f"{n},{i}\n" for i, n in enumerate(FORTY, 1)),
                             encoding="utf-8")
            dumps = self.played(folder / "prints", DIALOG, names)
            self.assertEqual(status_of(dumps[-1]), "40枚（80ページ）をPDFに保存しました。")
            self.assertEqual(json.loads(dumps[-1])["printed"], 1)
            saved = folder / "prints" / "print-001.pdf"

            pages, width, height = pdf.page_count_and_size(saved)
            self.assertEqual(pages, 80)
            self.assertAlmostEqual(width, JIS_B5[0], delta=1)
            self.assertAlmostEqual(height, JIS_B5[1], delta=1)
            fonts = subprocess.run(["pdffonts", str(saved)], capture_output=True, check=True,
                                   timeout=60).stdout.decode().splitlines()[2:]
            self.assertEqual(len(fonts), 1, fonts)

            # The seed the dialog drew, as the first sheet's code carries it.
            first = CODE.search(whole_text(saved)).group(0)
            remade = json.loads(self.made("--code", first, "--json").stdout)
            self.assertEqual(remade["sheets"][0]["code"], first)
            seed = str(remade["seed"])

            names_file = folder / "names.txt"
            names_file.write_text("\n".join(FORTY) + "\n", encoding="utf-8")
            expected = folder / "make.pdf"
            self.made("--op", "add", "--digits", "2-2", "--carry", "some", "--title", "たし算",
                      "--names", str(names_file), "--seed", seed, "--paper", "b5", "--answers",
                      "each", "-o", str(expected))
            self.assertEqual(whole_text(saved), whole_text(expected))
            # Each sheet followed by its answers, the pupil's name on both.
            for sheet, name in [(1, FORTY[0]), (40, FORTY[-1])]:
                for page in (2 * sheet - 1, 2 * sheet):
                    text = subprocess.run(["pdftotext", "-layout", "-f", str(page), "-l",
                                           str(page), str(saved), "-"], capture_output=True,
                                          check=True, timeout=60).stdout.decode()
                    self.assertIn(name.replace("　", ""), re.sub(r"[ 　]", "", text))

            # The code of the third sheet in the box: that sheet and its answers alone.
            third = json.loads(self.made(
                "--op", "add", "--digits", "2-2", "--carry", "some", "--names", str(names_file),
                "--seed", seed, "--json").stdout)["sheets"][2]["code"]
            dumps = self.played(folder / "code", SETTINGS + f"""\
type MatomeSet.Text4 {third}
click MatomeSet.Command5
dump
""", names)
            self.assertEqual(status_of(dumps[-1]), f"番号 {third} の1枚（2ページ）をPDFに保存しました。")
            code_pdf = folder / "code" / "print-001.pdf"
            expected_code = folder / "code.pdf"
            self.made("--code", third, "--title", "たし算", "-o", str(expected_code))
            self.assertEqual(whole_text(code_pdf), whole_text(expected_code))

    def test_the_file_dialog_refuses_what_is_no_list_of_names(self):
        with tempfile.TemporaryDirectory() as temporary:
            folder = Path(temporary)
            large = folder / "写真.txt"
            large.write_bytes(b"x" * (2 << 20))
            cases = [
                (large, "「%s」は名前の一覧にしては大きすぎます（1024 KBまで）。" % large),
                (folder / "ない.csv", "「%s」を読めません。" % (folder / "ない.csv")),
            ]
            # A class register saved from an old spreadsheet, in Shift_JIS.
            shift_jis = folder / "名簿.csv"
            shift_jis.write_bytes("名前\n青木\n".encode("shift_jis"))
            cases.append((shift_jis, "「名簿.csv」　1行目：名前の一覧の文字がUTF-8ではありません。"
                                     "表計算ソフトからは「CSV UTF-8」で保存してください。"))
            for path, message in cases:
                with self.subTest(file=path.name):
                    dumps = self.played(folder / path.stem, SETTINGS + """\
click MatomeSet.Command2
dump
""", path)
                    self.assertEqual(status_of(dumps[-1]), message)
                    controls = next(w for w in json.loads(dumps[-1])["windows"]
                                    if w["name"] == "MatomeSet")["controls"]
                    self.assertEqual(controls["Text3"]["text"], "")


if __name__ == "__main__":
    CLI = sys.argv.pop(1)
    unittest.main()
