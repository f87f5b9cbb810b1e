#include "qt/printing/system_printer.h"

#include <QLabel>
#include <QPrintDialog>
#include <QSpinBox>

#include "qt/printing/document_paper.h"
#include "qt/printing/document_pdf.h"
#include "qt/printing/drawing_progress.h"

namespace tavimo {

SystemPrinter::SystemPrinter(QPrinter& printer, FontFaces& faces, std::function<QWidget*()> parent)
    : printer_(printer), faces_(faces), steps_(faces), parent_(std::move(parent)) {}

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
  return DrawDocument(printer_, document, faces_, ProgressBar(parent_ ? parent_() : nullptr));
}

}  // namespace tavimo
