"""What a PDF file holds, as Debian's poppler-utils read it."""
import re
import subprocess
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass


def _run(*command):
    return subprocess.run(command, capture_output=True, check=True, timeout=120).stdout


def page_count_and_size(path):
    """(pages, width, height) in points, of the first page."""
    info = _run("pdfinfo", str(path)).decode()
    pages = int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))
    size = re.search(r"^Page size:\s+([\d.]+) x ([\d.]+) pts", info, re.M)
    return pages, float(size.group(1)), float(size.group(2))


def font_names(path):
    """The names of the fonts used, without the subset tag (ABCDEF+)."""
    lines = _run("pdffonts", str(path)).decode().splitlines()[2:]
    return sorted({line.split()[0].split("+")[-1] for line in lines if line.strip()})


def text_lines(path):
    """The text of every page, line by line as pdftotext lays it out, empty lines left out."""
    text = _run("pdftotext", "-layout", str(path), "-").decode("utf-8")
    return [line for line in text.splitlines() if line.strip()]


@dataclass
class Run:
    page: int
    top: float
    left: float
    width: float
    height: float
    size: float
    text: str


def text_runs(path):
    """Every run of text with its page, place and size in points (pdftohtml at zoom 1)."""
    xml = _run("pdftohtml", "-xml", "-i", "-zoom", "1", "-stdout", str(path))
    root = ElementTree.fromstring(xml)
    runs = []
    # A font is specified on the first page that uses it and only referred to on later ones.
    sizes = {}
    for page in root.iter("page"):
        sizes.update({entry.get("id"): float(entry.get("size")) for entry in page.iter("fontspec")})
        for text in page.iter("text"):
            runs.append(Run(int(page.get("number")), float(text.get("top")),
                            float(text.get("left")), float(text.get("width")),
                            float(text.get("height")), sizes[text.get("font")],
                            "".join(text.itertext())))
    return runs


def without_spaces(text):
    """The text without any space, ideographic spaces included: what a page shows in ink."""
    return "".join(text.split())
