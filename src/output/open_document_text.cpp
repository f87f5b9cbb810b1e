#include "output/open_document_text.h"

#include <algorithm>
#include <utility>

#include "core/sheet_text.h"
#include "output/xml_writer.h"

namespace tavimo {

namespace {

constexpr std::string_view kMediaType = "application/vnd.oasis.opendocument.text";
constexpr std::string_view kVersion = "1.2";
// The paragraph style of every line, and the text style of every run of characters.
constexpr std::string_view kLineStyle = "Sheet";
constexpr std::string_view kRunStyle = "T1";

void StartDocument(XmlWriter& xml, std::string_view root) {
  xml.StartElement(root);
  for (const auto& [prefix, uri] : {
           std::pair{"xmlns:office", "urn:oasis:names:tc:opendocument:xmlns:office:1.0"},
           std::pair{"xmlns:style", "urn:oasis:names:tc:opendocument:xmlns:style:1.0"},
           std::pair{"xmlns:text", "urn:oasis:names:tc:opendocument:xmlns:text:1.0"},
           std::pair{"xmlns:fo", "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"},
           std::pair{"xmlns:svg", "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"},
       }) {
    xml.Attribute(prefix, std::string_view(uri));
  }
  xml.Attribute("office:version", kVersion);
}

void FontFaceDeclarations(XmlWriter& xml, std::u16string_view face) {
  xml.StartElement("office:font-face-decls");
  xml.EmptyElement("style:font-face");
  xml.Attribute("style:name", face);
  xml.Attribute("svg:font-family", Joined({u"'", face, u"'"}));
  xml.EndElement();
}

// The face for Western, Asian and complex text alike: a word processor would otherwise set the
// Japanese characters, the whole sheet, in a default Asian face of its own.
void FaceForEveryScript(XmlWriter& xml, std::u16string_view face) {
  xml.EmptyElement("style:text-properties");
  xml.Attribute("fo:font-family", face);
  xml.Attribute("style:font-family-asian", face);
  xml.Attribute("style:font-family-complex", face);
}

void Style(XmlWriter& xml, std::string_view name, std::string_view family,
           std::u16string_view face) {
  xml.StartElement("style:style");
  xml.Attribute("style:name", name);
  xml.Attribute("style:family", family);
  FaceForEveryScript(xml, face);
  xml.EndElement();
}

std::string Styles(std::u16string_view face) {
  XmlWriter xml;
  StartDocument(xml, "office:document-styles");
  FontFaceDeclarations(xml, face);
  xml.StartElement("office:styles");
  // New text the user types into the document comes out in the sheet's face too.
  xml.StartElement("style:default-style");
  xml.Attribute("style:family", "paragraph");
  FaceForEveryScript(xml, face);
  xml.EndElement();
  // An empty line keeps the height of a line of the sheet's face.
  Style(xml, kLineStyle, "paragraph", face);
  xml.EndElement();
  return xml.Take();
}

// Runs of ASCII spaces become <text:s text:c="n"/>, tabs <text:tab/> and a lone CR or LF a line
// break, since a word processor would collapse or drop them as plain characters.
void Line(XmlWriter& xml, std::u16string_view line) {
  xml.StartElement("text:p");
  xml.Attribute("text:style-name", kLineStyle);
  if (!line.empty()) {
    xml.StartElement("text:span");
    xml.Attribute("text:style-name", kRunStyle);
    std::size_t run = 0;  // where the characters not yet written start
    const auto flush = [&](std::size_t end) {
      if (end > run) xml.Characters(line.substr(run, end - run));
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
      const char16_t c = line[i];
      if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n') continue;
      flush(i);
      if (c == u' ') {
        const std::size_t spaces = std::min(line.find_first_not_of(u' ', i), line.size()) - i;
        xml.EmptyElement("text:s");
        xml.Attribute("text:c", std::to_string(spaces));
        i += spaces - 1;
      } else {
        xml.EmptyElement(c == u'\t' ? "text:tab" : "text:line-break");
      }
      run = i + 1;
    }
    flush(line.size());
    xml.EndElement();
  }
  xml.EndElement();
}

std::string Content(std::u16string_view text, std::u16string_view face) {
  XmlWriter xml;
  StartDocument(xml, "office:document-content");
  FontFaceDeclarations(xml, face);
  xml.StartElement("office:automatic-styles");
  Style(xml, kRunStyle, "text", face);
  xml.EndElement();
  xml.StartElement("office:body");
  xml.StartElement("office:text");
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(u"\r\n", start);
    Line(xml, text.substr(start, end == std::u16string_view::npos ? end : end - start));
    if (end == std::u16string_view::npos) break;
    start = end + 2;
  }
  return xml.Take();
}

std::string Manifest() {
  XmlWriter xml;
  xml.StartElement("manifest:manifest");
  xml.Attribute("xmlns:manifest", "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");
  xml.Attribute("manifest:version", kVersion);
  const auto entry = [&](std::string_view path, std::string_view type) {
    xml.EmptyElement("manifest:file-entry");
    xml.Attribute("manifest:full-path", path);
    if (path == "/") xml.Attribute("manifest:version", kVersion);
    xml.Attribute("manifest:media-type", type);
  };
  entry("/", kMediaType);
  entry("content.xml", "text/xml");
  entry("styles.xml", "text/xml");
  return xml.Take();
}

}  // namespace

std::vector<PackageFile> OpenDocumentFiles(std::u16string_view text, std::u16string_view face) {
  return {{"mimetype", std::string(kMediaType)},
          {"content.xml", Content(text, face)},
          {"styles.xml", Styles(face)},
          {"META-INF/manifest.xml", Manifest()}};
}

}  // namespace tavimo
