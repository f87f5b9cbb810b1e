#pragma once

#include <functional>

#include "output/document_services.h"
#include "qt/font_faces.h"

class QPrinter;
class QPrintPreviewDialog;
class QWidget;

namespace tavimo {

// Gives the preview most of the screen's height, a whole page in view at a size that can be read.
void ShowPagesReadably(QPrintPreviewDialog& dialog);

// "印刷プレビュー": a document as the printer will print it, on the paper chosen for it (or the
// one the document asks for), before paper is spent. Printing from the preview prints it all. A
// long document shows its progress; stopping it closes the preview.
class PrintPreviewDialog final : public PrintPreview {
 public:
  PrintPreviewDialog(QPrinter& printer, FontFaces& faces, std::function<QWidget*()> parent);

  ServiceResult Show(const PrintDocument& document) override;

 private:
  QPrinter& printer_;
  FontFaces& faces_;
  std::function<QWidget*()> parent_;
};

}  // namespace tavimo
