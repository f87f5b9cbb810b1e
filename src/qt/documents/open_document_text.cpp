#include "qt/documents/open_document_text.h"

#include <QBuffer>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "qt/documents/zip_archive.h"
#include "qt/qt_text.h"

namespace tavimo {

namespace {

const QString kStyleNamespace = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString kFoNamespace =
    QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");

// Qt's writer names the face for Western text only (fo:font-family); a word processor then sets
// the Japanese characters, the whole sheet, in its own default Asian face, where a column sheet
// falls out of line. Every text style is given the face for Asian and complex text too.
std::optional<QByteArray> FaceForEveryScript(const QByteArray& content, const QString& face) {
  QXmlStreamReader reader(content);
  QByteArray rewritten;
  QXmlStreamWriter writer(&rewritten);
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.hasError()) break;
    if (!reader.isStartElement()) {
      writer.writeCurrentToken(reader);
      continue;
    }
    // Declared ahead of the element they belong to, the prefixes stay those of Qt's file.
    for (const QXmlStreamNamespaceDeclaration& declaration : reader.namespaceDeclarations()) {
      writer.writeNamespace(declaration.namespaceUri().toString(), declaration.prefix().toString());
    }
    writer.writeStartElement(reader.namespaceUri().toString(), reader.name().toString());
    const bool textProperties = reader.namespaceUri() == kStyleNamespace &&
                                reader.name() == QLatin1String("text-properties");
    for (const QXmlStreamAttribute& attribute : reader.attributes()) {
      const bool family =
          (attribute.namespaceUri() == kFoNamespace && attribute.name() == u"font-family") ||
          (attribute.namespaceUri() == kStyleNamespace &&
           (attribute.name() == u"font-family-asian" ||
            attribute.name() == u"font-family-complex"));
      if (!textProperties || !family) writer.writeAttribute(attribute);
    }
    if (textProperties) {
      writer.writeAttribute(kFoNamespace, QStringLiteral("font-family"), face);
      writer.writeAttribute(kStyleNamespace, QStringLiteral("font-family-asian"), face);
      writer.writeAttribute(kStyleNamespace, QStringLiteral("font-family-complex"), face);
    }
  }
  if (reader.hasError()) return std::nullopt;
  return rewritten;
}

const std::u16string kCannotWrite = u"文書のファイルを書けません。";

}  // namespace

ServiceResult WriteOpenDocumentText(const QString& path, std::u16string_view text,
                                    const QString& face) {
  QTextDocument document;
  QTextCharFormat format;
  format.setFontFamilies({face});
  // Qt 6.4's writer reads the face from this older property only; without it the file says "Sans".
  format.setProperty(QTextFormat::OldFontFamily, face);
  QTextCursor cursor(&document);
  const QStringList lines = ToQString(text).split(QStringLiteral("\r\n"));
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i > 0) cursor.insertBlock(QTextBlockFormat(), format);
    cursor.setBlockCharFormat(format);
    cursor.insertText(lines[i], format);
  }

  QBuffer written;
  written.open(QIODevice::WriteOnly);
  QTextDocumentWriter writer(&written, "odf");
  if (!writer.write(&document)) return ServiceResult::Failed(kCannotWrite);
  written.close();

  std::optional<std::vector<ZipEntry>> package = ReadZip(written.data());
  if (!package) return ServiceResult::Failed(kCannotWrite);
  bool hadContent = false;
  for (ZipEntry& entry : *package) {
    if (entry.name != QLatin1String("content.xml")) continue;
    std::optional<QByteArray> content = FaceForEveryScript(entry.data, face);
    if (!content) return ServiceResult::Failed(kCannotWrite);
    entry.data = *content;
    hadContent = true;
  }
  if (!hadContent) return ServiceResult::Failed(kCannotWrite);

  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return ServiceResult::Failed(kCannotWrite);
  file.write(WriteZip(*package));
  if (!file.commit()) return ServiceResult::Failed(kCannotWrite);
  return ServiceResult::Success();
}

}  // namespace tavimo
