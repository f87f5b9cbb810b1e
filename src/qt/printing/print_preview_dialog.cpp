#include "qt/printing/print_preview_dialog.h"

#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <algorithm>

#include "qt/printing/document_paper.h"
#include "qt/printing/document_pdf.h"
#include "qt/printing/drawing_progress.h"

namespace tavimo {

namespace {

// Share of the screen's available height the preview takes: a whole page then shows at a size
// where it can be read (Qt's preview starts in a small window, the page at about a third of its
// printed size).
constexpr double kShareOfScreen = 0.9;

}  // namespace

void ShowPagesReadably(QPrintPreviewDialog& dialog) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect available = screen->availableGeometry();
  const int height = static_cast<int>(available.height() * kShareOfScreen);
  // As wide as tall: room for a page upright or on its side, and for the whole tool bar.
  const int width = std::min(static_cast<int>(available.width() * kShareOfScreen),
                             std::max(height, dialog.sizeHint().width()));
  dialog.resize(width, height);
  dialog.move(available.center() - QPoint(width / 2, height / 2));
  if (auto* pages = dialog.findChild<QPrintPreviewWidget*>()) {
    pages->setZoomMode(QPrintPreviewWidget::FitInView);
  }
}

PrintPreviewDialog::PrintPreviewDialog(QPrinter& printer, FontFaces& faces,
                                       std::function<QWidget*()> parent,
                                       std::function<PageProgress(QWidget*)> progressFor)
    : printer_(printer),
      faces_(faces),
      parent_(std::move(parent)),
      progressFor_(std::move(progressFor)) {
  if (!progressFor_) progressFor_ = [](QWidget* window) { return ProgressBar(window); };
}

ServiceResult PrintPreviewDialog::Show(const PrintDocument& document) {
  const DocumentPaper paper(printer_, document);
  QPrintPreviewDialog dialog(&printer_, parent_ ? parent_() : nullptr);
  dialog.setWindowTitle(QStringLiteral("印刷プレビュー"));
  ShowPagesReadably(dialog);
  ServiceResult drawn = ServiceResult::Success();
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* printer) {
    drawn = DrawDocument(*printer, document, faces_, progressFor_(&dialog));
    // Pages the user stopped halfway are no preview of the document.
    if (drawn.outcome == ServiceResult::Outcome::Stopped) {
      QMetaObject::invokeMethod(&dialog, &QDialog::reject, Qt::QueuedConnection);
    }
  });
  dialog.exec();
  return drawn;
}

}  // namespace tavimo
