#include "qt/printing/pdf_file_export.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

#include "qt/printing/document_pdf.h"
#include "qt/qt_text.h"

namespace tavimo {

namespace {

QString AskForFile(QWidget* parent, const QString& proposed) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty()) folder = QDir::homePath();
  return QFileDialog::getSaveFileName(parent, QStringLiteral("PDFに保存"),
                                      QDir(folder).filePath(proposed + QStringLiteral(".pdf")),
                                      QStringLiteral("PDF (*.pdf)"));
}

// A title as a file name: without the characters that separate folders or that some file systems
// refuse.
QString FileNameOf(const std::u16string& title) {
  QString name = ToQString(title).trimmed();
  static const QString kRefused = QStringLiteral("/\\:*?\"<>|");
  for (QChar& character : name) {
    if (kRefused.contains(character) || character.unicode() < 0x20) character = u'_';
  }
  return name.isEmpty() ? QStringLiteral("プリント") : name;
}

}  // namespace

PdfFileExport::PdfFileExport(FontFaces& faces, std::function<QWidget*()> parent,
                             std::function<QString(QWidget*, const QString&)> chooseFile,
                             const FileBytes& disk)
    : faces_(faces), parent_(std::move(parent)), chooseFile_(std::move(chooseFile)), disk_(disk) {
  if (!chooseFile_) chooseFile_ = AskForFile;
}

ServiceResult PdfFileExport::Save(const PrintDocument& document) {
  QString path = chooseFile_(parent_ ? parent_() : nullptr, FileNameOf(document.title));
  if (path.isEmpty()) return ServiceResult::Cancelled();
  if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) path += QLatin1String(".pdf");
  const std::optional<QByteArray> pdf = DocumentPdf(document, QPageSize(QPageSize::A4), faces_);
  if (!pdf) {
    return ServiceResult::Failed(u"PDFを作れませんでした（" +
                                 FromQString(QDir::toNativeSeparators(path)) + u"）。");
  }
  // The file dialog has asked before a file of that name is replaced.
  const FileWriteResult written = WriteFileWhole(path, *pdf, ExistingName::Replace, disk_);
  if (written.Written()) return ServiceResult::Success();
  return ServiceResult::NotWritten(u"PDFに保存できませんでした（" +
                                   FileAndReason(path, written.reason) + u"）。");
}

}  // namespace tavimo
