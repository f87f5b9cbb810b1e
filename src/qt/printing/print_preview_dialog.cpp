#include "qt/printing/print_preview_dialog.h"

#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>

#include "qt/printing/document_pdf.h"

namespace tavimo {

namespace {

// Share of the screen's available area the preview takes: enough to read a page at its width.
constexpr double kShareOfScreen = 0.85;

}  // namespace

void ShowPagesReadably(QPrintPreviewDialog& dialog) {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect available = screen->availableGeometry();
    const QSize size(static_cast<int>(available.width() * kShareOfScreen),
                     static_cast<int>(available.height() * kShareOfScreen));
    dialog.resize(size);
    dialog.move(available.center() - QPoint(size.width() / 2, size.height() / 2));
  }
  // Qt's preview starts with the whole page in a small window, too small to read.
  if (auto* pages = dialog.findChild<QPrintPreviewWidget*>()) {
    pages->setZoomMode(QPrintPreviewWidget::FitToWidth);
  }
}

PrintPreviewDialog::PrintPreviewDialog(QPrinter& printer, FontFaces& faces,
                                       std::function<QWidget*()> parent)
    : printer_(printer), faces_(faces), parent_(std::move(parent)) {}

ServiceResult PrintPreviewDialog::Show(const PrintDocument& document) {
  QPrintPreviewDialog dialog(&printer_, parent_ ? parent_() : nullptr);
  dialog.setWindowTitle(QStringLiteral("印刷プレビュー"));
  ShowPagesReadably(dialog);
  ServiceResult drawn = ServiceResult::Success();
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&](QPrinter* printer) { drawn = DrawDocument(*printer, document, faces_); });
  dialog.exec();
  return drawn;
}

}  // namespace tavimo
