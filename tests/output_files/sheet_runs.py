"""The fixture scripts, what each of their print jobs and transfers must hold, and how to run them.

Each script prints and transfers, with a dump after each transfer: dump K shows the boxes as the
K-th document got them, and the print jobs before it.
"""
import json
import subprocess
from dataclasses import dataclass
from pathlib import Path

HERE = Path(__file__).resolve().parent
MM = 72 / 25.4

# Faces by the names PDF files (pdffonts) and documents (font-family) give them: the designed
# face, then the faces that stand in for it, as the screen chooses them. No face is in both sets,
# so a sheet printed in the other kind's face is caught.
FIXED_PITCH = {"pdf": {"MS-Gothic", "IPAGothic", "NotoSansMonoCJKjp-Regular"},
               "document": {"ＭＳ ゴシック", "MS Gothic", "IPAGothic", "Noto Sans Mono CJK JP"}}
PROPORTIONAL = {"pdf": {"MS-PGothic", "IPAPGothic", "NotoSansCJKjp-Regular"},
                "document": {"ＭＳ Ｐゴシック", "MS PGothic", "IPAPGothic", "Noto Sans CJK JP"}}


@dataclass(frozen=True)
class Job:
    dump: int       # the dump that shows the box as it was printed
    window: str
    box: str
    prefix: int     # empty lines before the box text
    fixed: bool     # fixed-pitch face (the column problem sheet) or proportional
    points: int


@dataclass(frozen=True)
class Transfer:
    window: str
    box: str
    fixed: bool


@dataclass(frozen=True)
class Sheet:
    script: str
    jobs: tuple
    transfers: tuple


N, C = "Tavimo", "Tavimo2"
SHEETS = (
    Sheet("normal_15.tavimo",
          (Job(0, N, "Text1", 1, False, 15), Job(0, N, "Text2", 1, False, 15),
           Job(2, N, "Text2", 1, False, 15)),
          (Transfer(N, "Text1", False), Transfer(N, "Text2", False), Transfer(N, "Text2", False))),
    Sheet("normal_12.tavimo",
          (Job(0, N, "Text1", 0, False, 19), Job(0, N, "Text2", 0, False, 19),
           Job(2, N, "Text1", 0, False, 19)),
          (Transfer(N, "Text1", False), Transfer(N, "Text2", False), Transfer(N, "Text1", False))),
    Sheet("column_divisions.tavimo",
          (Job(0, C, "Text1", 2, True, 15), Job(0, C, "Text2", 2, False, 15),
           Job(2, C, "Text1", 2, True, 15)),
          (Transfer(C, "Text1", True), Transfer(C, "Text2", False), Transfer(C, "Text1", True))),
    Sheet("column_multiplications.tavimo",
          (Job(0, C, "Text1", 2, True, 15), Job(0, C, "Text2", 2, False, 15)),
          (Transfer(C, "Text1", True), Transfer(C, "Text2", False))),
    Sheet("normal_check_lines.tavimo",
          (Job(0, N, "Text2", 1, False, 15),),
          (Transfer(N, "Text2", False),)),
)


def box_text(dump, window, box):
    controls = next(w for w in dump["windows"] if w["name"] == window)["controls"]
    return controls[box]["text"]


def cli_run(cli, script, *options):
    """tavimo-cli run with the options on a fixture script."""
    return [cli, "run", "--seed", "1", *options, str(HERE / script)]


def paper_run(paper_driver, paper, script, folder):
    """The driver printing on the paper given, into the folder."""
    return [paper_driver, paper, "1", str(HERE / script), str(folder)]


def dumps_of(command, cwd=None):
    """Runs a driver command; returns its dumps."""
    run = subprocess.run(command, capture_output=True, timeout=300, cwd=cwd)
    if run.returncode != 0:
        raise AssertionError(f"{command}: exit {run.returncode}: "
                             f"{run.stderr.decode('utf-8', 'replace')}")
    return [json.loads(line) for line in run.stdout.decode("utf-8").splitlines() if line.strip()]
