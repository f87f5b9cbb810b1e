#pragma once

#include <functional>

#include "output/document_services.h"
#include "qt/font_faces.h"
#include "qt/printing/document_pdf.h"

class QPrinter;
class QPrintPreviewDialog;
class QWidget;

namespace tavimo {

// Gives the preview most of the screen's height, a whole page in view at a size that can be read.
void ShowPagesReadably(QPrintPreviewDialog& dialog);

// "印刷プレビュー": a document as the printer will print it, on the paper chosen for it (or the
// one the document asks for), before paper is spent. Printing from the preview prints it all. A
// long document shows its progress; stopping it closes the preview, and the printer previews and
// prints as before.
class PrintPreviewDialog final : public PrintPreview {
 public:
  // progressFor gives the progress of the drawing (a progress bar over the preview unless a test
  // says otherwise).
  PrintPreviewDialog(QPrinter& printer, FontFaces& faces, std::function<QWidget*()> parent,
                     std::function<PageProgress(QWidget*)> progressFor = {});

  ServiceResult Show(const PrintDocument& document) override;

 private:
  QPrinter& printer_;
  FontFaces& faces_;
  std::function<QWidget*()> parent_;
  std::function<PageProgress(QWidget*)> progressFor_;
};

}  // namespace tavimo
