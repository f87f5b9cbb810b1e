/*
 * Saves a print document as a PDF file the user picks. AskWhereToSavePdf runs Qt's save dialog in
 * the remembered folder and records the choice. Save proposes a name from the title and draws the
 * whole document in memory with progress shown. Only after the drawing succeeds are the bytes
 * written to disk, so a stop or a drawing failure leaves no file. Failure messages carry the path
 * in native separators.
 */
#include "qt/printing/pdf_file_export.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "output/file_name.h"
#include "qt/printing/document_pdf.h"
#include "qt/printing/drawing_progress.h"
#include "qt/qt_text.h"

namespace tavimo {

namespace {

constexpr std::u16string_view kPdfSuffix = u".pdf";

// A title as the name of a file: "プリント" for a document without one.
QString FileNameOf(const std::u16string& title) {
  QString name = ToQString(FileNameFor(title, kPdfSuffix, u"プリント"));
  // The suffix's length is taken off the end because AskWhereToSavePdf appends the suffix again to
  // the name it proposes.
  name.chop(static_cast<qsizetype>(kPdfSuffix.size()));
  return name;
}

}  // namespace

QString AskWhereToSavePdf(QWidget* parent, DialogFolder& folder, const QString& proposed) {
  const QString file =
      QFileDialog::getSaveFileName(parent, QStringLiteral("PDFに保存"),
                                   QDir(folder.Start()).filePath(proposed + ToQString(kPdfSuffix)),
                                   QStringLiteral("PDF (*.pdf)"));
  folder.Chosen(file);
  return file;
}

PdfFileExport::PdfFileExport(FontFaces& faces, std::function<QWidget*()> parent,
                             std::function<QString(QWidget*, const QString&)> chooseFile,
                             std::function<PageProgress(QWidget*)> progressFor,
                             const FileBytes& disk)
    : faces_(faces),
      parent_(std::move(parent)),
      chooseFile_(std::move(chooseFile)),
      progressFor_(std::move(progressFor)),
      disk_(disk) {
  // With no progress supplied, a progress bar over the parent window is used.
  if (!progressFor_) progressFor_ = [](QWidget* window) { return ProgressBar(window); };
}

ServiceResult PdfFileExport::Save(const PrintDocument& document) {
  // Without a parent callback the dialogs and the progress have no owner window.
  QWidget* window = parent_ ? parent_() : nullptr;
  QString path = chooseFile_(window, FileNameOf(document.title));
  if (path.isEmpty()) return ServiceResult::Cancelled();
  // Checked without regard to case, so "a.PDF" stays as it is and "a" becomes "a.pdf".
  if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) path += QLatin1String(".pdf");
  // A4 is only the fallback handed to PageSizeFor, for documents that ask for no paper of their
  // own.
  const PdfDrawing pdf = DrawPdf(document, PageSizeFor(document, QPageSize(QPageSize::A4)), faces_,
                                 progressFor_(window));
  // A stop is passed back as it came, so the caller sees it was stopped rather than failed.
  if (pdf.result.outcome == ServiceResult::Outcome::Stopped) return pdf.result;
  if (!pdf.result.Succeeded()) {
    return ServiceResult::Failed(u"PDFを作れませんでした（" +
                                 FromQString(QDir::toNativeSeparators(path)) + u"）。");
  }
  // The file dialog has asked before a file of that name is replaced.
  const FileWriteResult written = WriteFileWhole(path, pdf.bytes, ExistingName::Replace, disk_);
  if (written.Written()) {
    const QFileInfo file(path);
    // The folder is given absolute, so a relative path from the dialog still reports where the
    // file went.
    return ServiceResult::SavedAs(FromQString(QDir::toNativeSeparators(file.absolutePath())),
                                  FromQString(file.fileName()));
  }
  return ServiceResult::NotWritten(u"PDFに保存できませんでした（" +
                                   FileAndReason(path, written.reason) + u"）。");
}

}  // namespace tavimo
