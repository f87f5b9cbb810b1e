#!/usr/bin/env python3
"""A transferred document opened by a real word processor: LibreOffice (headless, with a profile
of its own) reads exactly the box text back, and sets the whole sheet, Japanese text included,
in the face the document asks for, so that a column sheet stays in line.

usage: word_processor_test.py TAVIMO_CLI PAPER_DRIVER FAILING_DISK_DRIVER [unittest options]
"""
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import odf_text
import pdf_pages as pdf
from sheet_runs import FIXED_PITCH, PROPORTIONAL, SHEETS, box_text, cli_run, dumps_of

CLI = None


def convert(documents, target, folder):
    """Converts the documents with LibreOffice into the folder."""
    profile = Path(folder) / "profile"
    subprocess.run(["soffice", f"-env:UserInstallation={profile.as_uri()}", "--headless",
                    "--convert-to", target, "--outdir", str(folder), *map(str, documents)],
                   check=True, capture_output=True, timeout=300)


class WordProcessorTest(unittest.TestCase):
    def setUp(self):
        self.assertIsNotNone(shutil.which("soffice"),
                             "LibreOffice is missing: ./scripts/setup-debian installs it")

    def test_word_processor_reads_the_sheet_back_in_its_face(self):
        # The column sheet of divisions lines up only in its fixed-pitch face; a normal sheet
        # stands for the proportional one.
        for sheet in (SHEETS[2], SHEETS[0]):
            with self.subTest(sheet=sheet.script), tempfile.TemporaryDirectory() as folder:
                documents = Path(folder) / "documents"
                dumps = dumps_of(cli_run(CLI, sheet.script, "--documents-to", str(documents)))
                made = sorted(documents.glob("*.odt"))
                self.assertEqual(len(made), len(sheet.transfers))
                convert(made, "txt:Text (encoded):UTF8", folder)
                convert(made, "pdf", folder)
                for path, transfer, dump in zip(made, sheet.transfers, dumps):
                    with self.subTest(document=path.name):
                        box = box_text(dump, transfer.window, transfer.box)
                        read = (Path(folder) / path.with_suffix(".txt").name).read_text("utf-8-sig")
                        # LibreOffice ends each paragraph with a line feed of its own.
                        self.assertEqual(read.removesuffix("\n").replace("\n", "\r\n"), box)

                        faces, _ = odf_text.span_faces(path)
                        asked = {asian for _, asian, _ in faces.values()}
                        self.assertEqual(len(asked), 1)
                        wanted = (FIXED_PITCH if transfer.fixed else PROPORTIONAL)
                        self.assertIn(asked.pop(), wanted["document"])
                        used = pdf.font_names(Path(folder) / path.with_suffix(".pdf").name)
                        self.assertEqual(len(used), 1, f"more faces than the sheet's: {used}")
                        self.assertIn(used[0], wanted["pdf"])


if __name__ == "__main__":
    CLI = sys.argv[1]
    unittest.main(argv=[sys.argv[0]] + sys.argv[4:])
