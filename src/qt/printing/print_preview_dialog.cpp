#include "qt/printing/print_preview_dialog.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

#include "qt/printing/document_pdf.h"

namespace tavimo {

PrintPreviewDialog::PrintPreviewDialog(QPrinter& printer, FontFaces& faces,
                                       std::function<QWidget*()> parent)
    : printer_(printer), faces_(faces), parent_(std::move(parent)) {}

ServiceResult PrintPreviewDialog::Show(const PrintDocument& document) {
  QPrintPreviewDialog dialog(&printer_, parent_ ? parent_() : nullptr);
  dialog.setWindowTitle(QStringLiteral("印刷プレビュー"));
  ServiceResult drawn = ServiceResult::Success();
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&](QPrinter* printer) { drawn = DrawDocument(*printer, document, faces_); });
  dialog.exec();
  return drawn;
}

}  // namespace tavimo
