#pragma once

#include <functional>

#include "output/sheet_pages.h"
#include "qt/font_faces.h"

class QPrinter;
class QWidget;

namespace tavimo {

// "印刷プレビュー": both sheets as the printer will print them, on the paper chosen for it, before
// paper is spent. Printing from the preview prints both.
class PrintPreviewDialog final : public PrintPreview {
 public:
  PrintPreviewDialog(QPrinter& printer, FontFaces& faces, std::function<QWidget*()> parent);

  ServiceResult Show(const SheetPages& pages) override;

 private:
  QPrinter& printer_;
  FontFaces& faces_;
  std::function<QWidget*()> parent_;
};

}  // namespace tavimo
