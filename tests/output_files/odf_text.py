"""What an OpenDocument text file holds: its text, and the faces its text styles ask for."""
import xml.etree.ElementTree as ElementTree
import zipfile

OFFICE = "urn:oasis:names:tc:opendocument:xmlns:office:1.0"
TEXT = "urn:oasis:names:tc:opendocument:xmlns:text:1.0"
STYLE = "urn:oasis:names:tc:opendocument:xmlns:style:1.0"
FO = "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"


def _content(path):
    with zipfile.ZipFile(path) as package:
        return ElementTree.fromstring(package.read("content.xml"))


def _text_of(element):
    """The characters of a paragraph, with the spaces, tabs and breaks ODF writes as elements."""
    parts = [element.text or ""]
    for child in element:
        if child.tag == f"{{{TEXT}}}s":
            parts.append(" " * int(child.get(f"{{{TEXT}}}c", "1")))
        elif child.tag == f"{{{TEXT}}}tab":
            parts.append("\t")
        elif child.tag == f"{{{TEXT}}}line-break":
            parts.append("\n")
        else:
            parts.append(_text_of(child))
        parts.append(child.tail or "")
    return "".join(parts)


def document_text(path):
    """The paragraphs of the document, each ended by CR LF but the last."""
    body = _content(path).find(f"{{{OFFICE}}}body/{{{OFFICE}}}text")
    return "\r\n".join(_text_of(p) for p in body.iter(f"{{{TEXT}}}p"))


def span_faces(path):
    """For every text style a span of the document uses: (Western, Asian, complex) face."""
    root = _content(path)
    used = {span.get(f"{{{TEXT}}}style-name") for span in root.iter(f"{{{TEXT}}}span")}
    faces = {}
    for style in root.iter(f"{{{STYLE}}}style"):
        name = style.get(f"{{{STYLE}}}name")
        properties = style.find(f"{{{STYLE}}}text-properties")
        if name in used and properties is not None:
            faces[name] = (properties.get(f"{{{FO}}}font-family"),
                           properties.get(f"{{{STYLE}}}font-family-asian"),
                           properties.get(f"{{{STYLE}}}font-family-complex"))
    return faces, used


def package_layout(path):
    """(first entry, whether it is stored): an ODF package opens with its stored mimetype."""
    with zipfile.ZipFile(path) as package:
        first = package.infolist()[0]
        return first.filename, first.compress_type == zipfile.ZIP_STORED, \
            package.read("mimetype").decode()
