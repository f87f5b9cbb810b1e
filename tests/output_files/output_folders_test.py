#!/usr/bin/env python3
"""The folders of --print-to and --documents-to, as a user or anyone sharing the folder may leave
them: a missing folder is made; numbering goes on after the files already there; a name already
there (an earlier file, a symbolic link, a FIFO, a folder) is never opened, followed or replaced;
and what cannot take files (a regular file, a read-only folder, a dangling link) stops the run
before its first line (exit 2).

usage: output_folders_test.py TAVIMO_CLI PAPER_DRIVER FAILING_DISK_DRIVER [unittest options]
"""
import os
import subprocess
import sys
import tempfile
import unittest
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable

from sheet_runs import cli_run, dumps_of

CLI = None
# Three print jobs and three transfers.
SCRIPT = "normal_15.tavimo"
OUTSIDE = b"a file outside the folder\n"


def prints(*numbers):
    return {f"print-{n:03}.pdf" for n in numbers}


def documents(*numbers):
    return {f"document-{n:03}.odt" for n in numbers}


def earlier_files(folder, outside):
    (folder / "print-001.pdf").write_bytes(b"an earlier run's job")
    (folder / "print-004.txt").write_bytes(b"an earlier run's text")
    (folder / "document-002.odt").write_bytes(b"an earlier run's document")


def links_of_first_names(folder, outside):
    (folder / "print-001.pdf").symlink_to(outside)
    (folder / "document-001.odt").symlink_to(outside.parent / "never-made.odt")


def fifo_of_first_name(folder, outside):
    os.mkfifo(folder / "print-001.pdf")
    os.mkfifo(folder / "document-001.odt")


def folders_of_first_names(folder, outside):
    (folder / "print-001.pdf").mkdir()
    (folder / "document-001.odt").mkdir()


@dataclass
class Case:
    name: str
    prepare: Callable = None  # (folder, outside file), with the folder made first
    made: set = field(default_factory=set)  # the names the run adds to the folder
    printed: int = 3
    transferred: int = 3


CASES = (
    Case("nominal: an empty folder", None, prints(1, 2, 3) | documents(1, 2, 3)),
    Case("nominal: numbering goes on after an earlier run's files", earlier_files,
         prints(5, 6, 7) | documents(3, 4, 5)),
    Case("robustness: a symbolic link of a first name is never followed", links_of_first_names,
         prints(2, 3, 4) | documents(2, 3, 4)),
    Case("robustness: a FIFO of a first name is never opened", fifo_of_first_name,
         prints(2, 3, 4) | documents(2, 3, 4)),
    Case("robustness: a folder of a first name is left alone", folders_of_first_names,
         prints(2, 3, 4) | documents(2, 3, 4)),
)


def entries(folder):
    return {p.name: (p.is_symlink(), p.is_dir(), p.is_fifo()) for p in folder.iterdir()}


class OutputFoldersTest(unittest.TestCase):
    def test_files_already_in_the_folder_are_never_touched(self):
        for case in CASES:
            with self.subTest(case.name), tempfile.TemporaryDirectory() as scratch:
                folder = Path(scratch) / "out"
                folder.mkdir()
                outside = Path(scratch) / "outside.txt"
                outside.write_bytes(OUTSIDE)
                if case.prepare:
                    case.prepare(folder, outside)
                before = {p.name: (p.read_bytes() if p.is_file() and not p.is_symlink() else None)
                          for p in folder.iterdir()}
                dumps = dumps_of(cli_run(CLI, SCRIPT, "--print-to", str(folder),
                                         "--documents-to", str(folder)))
                self.assertEqual(dumps[-1]["printed"], case.printed)
                self.assertEqual(dumps[-1]["documents"], case.transferred)
                after = {p.name for p in folder.iterdir()}
                self.assertEqual(after - set(before), case.made)
                self.assertEqual(set(before) - after, set())
                for name, content in before.items():
                    if content is not None:
                        self.assertEqual((folder / name).read_bytes(), content, name)
                self.assertEqual(outside.read_bytes(), OUTSIDE)
                self.assertFalse((Path(scratch) / "never-made.odt").exists())

    def test_a_missing_folder_is_made_with_its_parents(self):
        with tempfile.TemporaryDirectory() as scratch:
            folder = Path(scratch) / "term 2" / "week 5"
            dumps = dumps_of(cli_run(CLI, SCRIPT, "--print-to", str(folder)))
            self.assertEqual(dumps[-1]["printed"], 3)
            self.assertEqual({p.name for p in folder.iterdir()}, prints(1, 2, 3))

    def test_what_cannot_take_files_stops_the_run_before_its_first_line(self):
        cases = (
            ("robustness: a regular file instead of a folder", self.regular_file, "not a folder"),
            ("robustness: a link to nowhere instead of a folder", self.dangling_link,
             "not a folder"),
            ("robustness: a read-only folder", self.read_only_folder, "cannot write into it"),
        )
        for name, make, reason in cases:
            for option in ("--print-to", "--documents-to"):
                with self.subTest(name, option=option), tempfile.TemporaryDirectory() as scratch:
                    with make(Path(scratch)) as folder:
                        run = subprocess.run(cli_run(CLI, SCRIPT, option, str(folder)),
                                             capture_output=True, timeout=120)
                        self.assertEqual(run.returncode, 2, run.stderr)
                        self.assertEqual(run.stdout, b"", "a line ran")
                        self.assertIn(f"tavimo-cli: {option} '{folder}': {reason}",
                                      run.stderr.decode())
                        if folder.is_dir():
                            self.assertEqual(list(folder.iterdir()), [])

    class regular_file:
        def __init__(self, scratch):
            self.path = scratch / "out"
            self.path.write_bytes(b"notes")

        def __enter__(self):
            return self.path

        def __exit__(self, *exc):
            assert self.path.read_bytes() == b"notes"

    class dangling_link:
        def __init__(self, scratch):
            self.path = scratch / "out"
            self.path.symlink_to(scratch / "gone")

        def __enter__(self):
            return self.path

        def __exit__(self, *exc):
            assert not (self.path.parent / "gone").exists()

    class read_only_folder:
        """chmod 555 for a user; root writes anywhere it may, so for root a read-only mount."""

        def __init__(self, scratch):
            self.path = scratch / "out"
            self.path.mkdir()
            self.mounted = False

        def __enter__(self):
            if os.geteuid() != 0:
                self.path.chmod(0o555)
                return self.path
            mount = subprocess.run(["mount", "-t", "tmpfs", "-o", "ro,size=64k", "tmpfs",
                                    str(self.path)], capture_output=True)
            if mount.returncode != 0:
                raise unittest.SkipTest(f"root, and mount refused: {mount.stderr.decode()}")
            self.mounted = True
            return self.path

        def __exit__(self, *exc):
            if self.mounted:
                subprocess.run(["umount", str(self.path)], check=True)
            else:
                self.path.chmod(0o755)


if __name__ == "__main__":
    CLI = sys.argv[1]
    unittest.main(argv=[sys.argv[0]] + sys.argv[4:])
