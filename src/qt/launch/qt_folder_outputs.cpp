#include "qt/launch/qt_folder_outputs.h"

#include <QFile>
#include <QTimeZone>

#include "qt/documents/document_folder.h"
#include "qt/files/numbered_folder.h"
#include "qt/printing/pdf_folder_printer.h"

namespace tavimo {

namespace {

// The time a reproducible PDF says it was made: the earliest a zip entry, and so an OpenDocument
// file, can carry, so that both kinds of file agree.
const QDateTime kFixedCreation(QDate(1980, 1, 1), QTime(0, 0), QTimeZone::utc());

}  // namespace

std::optional<std::string> QtFolderOutputs::ReadyFolder(const std::string& folder) {
  return NumberedFolder::Ready(QFile::decodeName(folder.c_str()));
}

std::unique_ptr<FolderPrinter> QtFolderOutputs::PdfPrinter(const std::string& folder,
                                                           bool sameBytesEveryRun) {
  return std::make_unique<PdfFolderPrinter>(
      QFile::decodeName(folder.c_str()), paper_, faces_,
      sameBytesEveryRun ? std::optional<QDateTime>(kFixedCreation) : std::nullopt, disk_);
}

std::unique_ptr<DocumentSink> QtFolderOutputs::DocumentFolder(const std::string& folder) {
  return std::make_unique<tavimo::DocumentFolder>(QFile::decodeName(folder.c_str()), faces_, disk_);
}

}  // namespace tavimo
