/*
 * Packs the files OpenDocumentFiles lays out into one zip package, decoding each UTF-8 name into a
 * QString and copying its bytes; ZipPackage decides whether a package results.
 */
#include "qt/documents/open_document_text.h"

#include "output/open_document_text.h"
#include "qt/documents/zip_package.h"
#include "qt/qt_text.h"

namespace tavimo {

std::optional<QByteArray> OpenDocumentText(std::u16string_view text, const QString& face) {
  std::vector<PackageEntry> entries;
  for (const PackageFile& file : OpenDocumentFiles(text, FromQString(face))) {
    entries.push_back({QString::fromUtf8(file.name), QByteArray::fromStdString(file.bytes)});
  }
  return ZipPackage(entries);
}

}  // namespace tavimo
