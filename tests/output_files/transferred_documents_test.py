#!/usr/bin/env python3
"""Transfers to the word processor through the headless driver: each one makes a further new
OpenDocument file whose text is exactly the box text as shown (a note typed into the box
included), asks for the sheet's face for Japanese text as for Western, and leaves the clipboard
holding the text.

usage: transferred_documents_test.py TAVIMO_CLI PAPER_DRIVER FAILING_DISK_DRIVER [unittest options]
"""
import sys
import tempfile
import unittest
from pathlib import Path

import odf_text
from sheet_runs import FIXED_PITCH, PROPORTIONAL, SHEETS, box_text, cli_run, dumps_of

CLI = None


class TransferredDocumentsTest(unittest.TestCase):
    def test_each_transfer_writes_the_box_text_in_the_sheets_face(self):
        for sheet in SHEETS:
            with self.subTest(sheet=sheet.script), tempfile.TemporaryDirectory() as folder:
                dumps = dumps_of(cli_run(CLI, sheet.script, "--documents-to", folder))
                made = sorted(p.name for p in Path(folder).iterdir())
                self.assertEqual(made, [f"document-{n:03}.odt"
                                        for n in range(1, len(sheet.transfers) + 1)])
                for number, (transfer, dump) in enumerate(zip(sheet.transfers, dumps), start=1):
                    with self.subTest(document=number):
                        path = Path(folder) / f"document-{number:03}.odt"
                        box = box_text(dump, transfer.window, transfer.box)
                        self.assertEqual(dump["documents"], number)
                        self.assertEqual(dump["clipboard"], box)
                        self.assertEqual(odf_text.document_text(path), box)
                        self.assertEqual(odf_text.package_layout(path),
                                         ("mimetype", True, "application/vnd.oasis.opendocument.text"))
                        faces, used = odf_text.span_faces(path)
                        self.assertEqual(set(faces), used, "a span without a face of its own")
                        wanted = (FIXED_PITCH if transfer.fixed else PROPORTIONAL)["document"]
                        for western, asian, complex_ in faces.values():
                            self.assertIn(western, wanted)
                            self.assertEqual(asian, western, "Japanese text in another face")
                            self.assertEqual(complex_, western)


if __name__ == "__main__":
    CLI = sys.argv[1]
    unittest.main(argv=[sys.argv[0]] + sys.argv[4:])
