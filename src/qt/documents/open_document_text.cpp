#include "qt/documents/open_document_text.h"

#include <QStringList>
#include <QXmlStreamWriter>

#include "qt/documents/zip_package.h"
#include "qt/qt_text.h"

namespace tavimo {

namespace {

const QString kOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kStyle = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString kText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString kFo = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
const QString kSvg = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0");
const QString kManifest = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");
const QString kMediaType = QStringLiteral("application/vnd.oasis.opendocument.text");
const QString kVersion = QStringLiteral("1.2");
// The paragraph style of every line, and the text style of every run of characters.
const QString kLineStyle = QStringLiteral("Sheet");
const QString kRunStyle = QStringLiteral("T1");

void StartDocument(QXmlStreamWriter& xml, const QString& root) {
  xml.setAutoFormatting(false);
  xml.writeStartDocument();
  for (const auto& [prefix, uri] :
       {std::pair{QStringLiteral("office"), kOffice}, std::pair{QStringLiteral("style"), kStyle},
        std::pair{QStringLiteral("text"), kText}, std::pair{QStringLiteral("fo"), kFo},
        std::pair{QStringLiteral("svg"), kSvg}}) {
    xml.writeNamespace(uri, prefix);
  }
  xml.writeStartElement(kOffice, root);
  xml.writeAttribute(kOffice, QStringLiteral("version"), kVersion);
}

void FontFaceDeclarations(QXmlStreamWriter& xml, const QString& face) {
  xml.writeStartElement(kOffice, QStringLiteral("font-face-decls"));
  xml.writeEmptyElement(kStyle, QStringLiteral("font-face"));
  xml.writeAttribute(kStyle, QStringLiteral("name"), face);
  xml.writeAttribute(kSvg, QStringLiteral("font-family"), QLatin1Char('\'') + face + '\'');
  xml.writeEndElement();
}

// The face for Western, Asian and complex text alike: a word processor would otherwise set the
// Japanese characters, the whole sheet, in a default Asian face of its own.
void FaceForEveryScript(QXmlStreamWriter& xml, const QString& face) {
  xml.writeEmptyElement(kStyle, QStringLiteral("text-properties"));
  xml.writeAttribute(kFo, QStringLiteral("font-family"), face);
  xml.writeAttribute(kStyle, QStringLiteral("font-family-asian"), face);
  xml.writeAttribute(kStyle, QStringLiteral("font-family-complex"), face);
}

void Style(QXmlStreamWriter& xml, const QString& name, const QString& family, const QString& face) {
  xml.writeStartElement(kStyle, QStringLiteral("style"));
  xml.writeAttribute(kStyle, QStringLiteral("name"), name);
  xml.writeAttribute(kStyle, QStringLiteral("family"), family);
  FaceForEveryScript(xml, face);
  xml.writeEndElement();
}

QByteArray Styles(const QString& face) {
  QByteArray bytes;
  QXmlStreamWriter xml(&bytes);
  StartDocument(xml, QStringLiteral("document-styles"));
  FontFaceDeclarations(xml, face);
  xml.writeStartElement(kOffice, QStringLiteral("styles"));
  // New text the user types into the document comes out in the sheet's face too.
  xml.writeStartElement(kStyle, QStringLiteral("default-style"));
  xml.writeAttribute(kStyle, QStringLiteral("family"), QStringLiteral("paragraph"));
  FaceForEveryScript(xml, face);
  xml.writeEndElement();
  // An empty line keeps the height of a line of the sheet's face.
  Style(xml, kLineStyle, QStringLiteral("paragraph"), face);
  xml.writeEndElement();
  xml.writeEndDocument();
  return bytes;
}

// A character that XML 1.0 cannot carry (a control character typed into a box) stands as U+FFFD.
QChar Writable(QChar c) {
  return c.unicode() < 0x20 && c != QLatin1Char('\t') ? QChar(QChar::ReplacementCharacter) : c;
}

// Runs of ASCII spaces become <text:s text:c="n"/>, tabs <text:tab/> and a lone CR or LF a line
// break, since a word processor would collapse or drop them as plain characters.
void Line(QXmlStreamWriter& xml, const QString& line) {
  xml.writeStartElement(kText, QStringLiteral("p"));
  xml.writeAttribute(kText, QStringLiteral("style-name"), kLineStyle);
  if (!line.isEmpty()) {
    xml.writeStartElement(kText, QStringLiteral("span"));
    xml.writeAttribute(kText, QStringLiteral("style-name"), kRunStyle);
    QString run;
    const auto flush = [&] {
      if (!run.isEmpty()) xml.writeCharacters(run);
      run.clear();
    };
    for (qsizetype i = 0; i < line.size(); ++i) {
      const QChar c = line[i];
      if (c == QLatin1Char(' ')) {
        qsizetype spaces = 1;
        while (i + spaces < line.size() && line[i + spaces] == QLatin1Char(' ')) ++spaces;
        flush();
        xml.writeEmptyElement(kText, QStringLiteral("s"));
        xml.writeAttribute(kText, QStringLiteral("c"), QString::number(spaces));
        i += spaces - 1;
      } else if (c == QLatin1Char('\t')) {
        flush();
        xml.writeEmptyElement(kText, QStringLiteral("tab"));
      } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
        flush();
        xml.writeEmptyElement(kText, QStringLiteral("line-break"));
      } else {
        run += Writable(c);
      }
    }
    flush();
    xml.writeEndElement();
  }
  xml.writeEndElement();
}

QByteArray Content(std::u16string_view text, const QString& face) {
  QByteArray bytes;
  QXmlStreamWriter xml(&bytes);
  StartDocument(xml, QStringLiteral("document-content"));
  FontFaceDeclarations(xml, face);
  xml.writeStartElement(kOffice, QStringLiteral("automatic-styles"));
  Style(xml, kRunStyle, QStringLiteral("text"), face);
  xml.writeEndElement();
  xml.writeStartElement(kOffice, QStringLiteral("body"));
  xml.writeStartElement(kOffice, QStringLiteral("text"));
  for (const QString& line : ToQString(text).split(QStringLiteral("\r\n"))) Line(xml, line);
  xml.writeEndElement();
  xml.writeEndElement();
  xml.writeEndDocument();
  return bytes;
}

QByteArray Manifest() {
  QByteArray bytes;
  QXmlStreamWriter xml(&bytes);
  xml.writeStartDocument();
  xml.writeNamespace(kManifest, QStringLiteral("manifest"));
  xml.writeStartElement(kManifest, QStringLiteral("manifest"));
  xml.writeAttribute(kManifest, QStringLiteral("version"), kVersion);
  const auto entry = [&](const QString& path, const QString& type) {
    xml.writeEmptyElement(kManifest, QStringLiteral("file-entry"));
    xml.writeAttribute(kManifest, QStringLiteral("full-path"), path);
    if (path == QLatin1String("/"))
      xml.writeAttribute(kManifest, QStringLiteral("version"), kVersion);
    xml.writeAttribute(kManifest, QStringLiteral("media-type"), type);
  };
  entry(QStringLiteral("/"), kMediaType);
  entry(QStringLiteral("content.xml"), QStringLiteral("text/xml"));
  entry(QStringLiteral("styles.xml"), QStringLiteral("text/xml"));
  xml.writeEndElement();
  xml.writeEndDocument();
  return bytes;
}

}  // namespace

std::optional<QByteArray> OpenDocumentText(std::u16string_view text, const QString& face) {
  return ZipPackage({{QStringLiteral("mimetype"), kMediaType.toUtf8()},
                     {QStringLiteral("content.xml"), Content(text, face)},
                     {QStringLiteral("styles.xml"), Styles(face)},
                     {QStringLiteral("META-INF/manifest.xml"), Manifest()}});
}

}  // namespace tavimo
