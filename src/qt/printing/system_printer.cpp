#include "qt/printing/system_printer.h"

#include <QLabel>
#include <QPrintDialog>
#include <QSpinBox>

#include "qt/printing/document_paper.h"
#include "qt/printing/document_pdf.h"
#include "qt/printing/drawing_progress.h"

namespace tavimo {

SystemPrinter::SystemPrinter(QPrinter& printer, FontFaces& faces, std::function<QWidget*()> parent,
                             const FileBytes& disk,
                             std::function<PageProgress(QWidget*)> progressFor)
    : printer_(printer),
      faces_(faces),
      steps_(faces),
      parent_(std::move(parent)),
      disk_(disk),
      progressFor_(std::move(progressFor)) {
  if (!progressFor_) progressFor_ = [](QWidget* window) { return ProgressBar(window); };
}

bool SystemPrinter::PrintsToFile() const {
  return printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty();
}

ServiceResult SystemPrinter::Print(std::u16string_view text) {
  if (!PrintsToFile()) return steps_.Print(printer_, text);
  fileTexts_.push_back({std::u16string(text), steps_.Face(), steps_.Points()});
  return ServiceResult::Success();
}

ServiceResult SystemPrinter::EndDocument() {
  if (fileTexts_.empty()) return steps_.EndDocument();
  SheetPages texts = std::move(fileTexts_);
  fileTexts_.clear();
  return WriteFile(DrawPdf(SheetsDocument(std::move(texts)), printer_.pageLayout(), faces_, {}));
}

ServiceResult SystemPrinter::WriteFile(const PdfDrawing& pdf) {
  const QString path = printer_.outputFileName();
  if (pdf.result.outcome == ServiceResult::Outcome::Stopped) return pdf.result;
  if (!pdf.result.Succeeded()) {
    return ServiceResult::NotWritten(u"PDFに印刷できませんでした（" +
                                     FileAndReason(path, u"ページを描けません") + u"）。");
  }
  // The print dialog has asked before a file of that name is replaced.
  const FileWriteResult written = WriteFileWhole(path, pdf.bytes, ExistingName::Replace, disk_);
  if (written.Written()) return ServiceResult::Success();
  return ServiceResult::NotWritten(u"PDFに印刷できませんでした（" +
                                   FileAndReason(path, written.reason) + u"）。");
}

ServiceResult SystemPrinter::ShowSetupDialog() {
  QPrintDialog dialog(&printer_, parent_ ? parent_() : nullptr);
  dialog.setWindowTitle(QStringLiteral("プリンターの設定"));
  // The print-setup form: printer (a PDF file being one), paper and orientation. A sheet is one
  // job of its whole text, so there is no page range (left out of the public options), and one
  // copy per press of "印刷". No public option of QPrintDialog or QAbstractPrintDialog hides the
  // copy count (PrintCollateCopies only governs collation), so the dialog's own spin box is
  // looked up by the name Qt gives it. Should a later Qt name it otherwise, the box stays in
  // sight and the count the user sets there is honoured rather than silently dropped.
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  auto* copies = dialog.findChild<QSpinBox*>(QStringLiteral("copies"));
  if (copies != nullptr) {
    copies->setValue(1);
    copies->hide();
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
      if (label->buddy() == copies) label->hide();
    }
  }
  if (dialog.exec() != QDialog::Accepted) return ServiceResult::Cancelled();
  if (copies != nullptr) printer_.setCopyCount(1);
  printer_.setPrintRange(QPrinter::AllPages);
  return ServiceResult::Success();
}

ServiceResult SystemPrinter::Print(const PrintDocument& document) {
  const DocumentPaper paper(printer_, document);
  const ServiceResult dialog = ShowSetupDialog();
  if (!dialog.Succeeded()) return dialog;
  // Drawn in memory first, where the user may stop it: a job begun on a printer reaches it
  // whatever is done to the job then (Qt's CUPS engine cannot withdraw one). Drawing it again into
  // the printer costs as much once more, which a stop that really stops is worth.
  const PdfDrawing drawn =
      DrawPdf(document, printer_.pageLayout(), faces_, progressFor_(parent_ ? parent_() : nullptr));
  if (PrintsToFile()) return WriteFile(drawn);
  if (!drawn.result.Succeeded()) return drawn.result;
  return DrawDocument(printer_, document, faces_);
}

}  // namespace tavimo
