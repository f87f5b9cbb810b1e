#include "qt/printing/pdf_file_export.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

#include "qt/printing/document_pdf.h"
#include "qt/printing/drawing_progress.h"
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
                             std::function<PageProgress(QWidget*)> progressFor,
                             const FileBytes& disk)
    : faces_(faces),
      parent_(std::move(parent)),
      chooseFile_(std::move(chooseFile)),
      progressFor_(std::move(progressFor)),
      disk_(disk) {
  if (!chooseFile_) chooseFile_ = AskForFile;
  if (!progressFor_) progressFor_ = [](QWidget* window) { return ProgressBar(window); };
}

ServiceResult PdfFileExport::Save(const PrintDocument& document) {
  QWidget* window = parent_ ? parent_() : nullptr;
  QString path = chooseFile_(window, FileNameOf(document.title));
  if (path.isEmpty()) return ServiceResult::Cancelled();
  if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) path += QLatin1String(".pdf");
  const PdfDrawing pdf = DrawPdf(document, PageSizeFor(document, QPageSize(QPageSize::A4)), faces_,
                                 progressFor_(window));
  if (pdf.result.outcome == ServiceResult::Outcome::Cancelled) return pdf.result;
  if (!pdf.result.Succeeded()) {
    return ServiceResult::Failed(u"PDFを作れませんでした（" +
                                 FromQString(QDir::toNativeSeparators(path)) + u"）。");
  }
  // The file dialog has asked before a file of that name is replaced.
  const FileWriteResult written = WriteFileWhole(path, pdf.bytes, ExistingName::Replace, disk_);
  if (written.Written()) return ServiceResult::Success();
  return ServiceResult::NotWritten(u"PDFに保存できませんでした（" +
                                   FileAndReason(path, written.reason) + u"）。");
}

}  // namespace tavimo
