#pragma once

#include <functional>

#include "output/document_services.h"
#include "qt/files/whole_file.h"
#include "qt/font_faces.h"
#include "qt/printing/document_pdf.h"

class QString;
class QWidget;

namespace tavimo {

// "PDFに保存…": the user names the file in a file dialog, which proposes the document's title (or
// "プリント" for a document without one), so that a key saved after its sheets does not offer to
// replace them; the document goes into it on its own paper (A4 unless it asks for another), drawn
// as the printer draws it, and the file is written whole or not at all; when it cannot be, the
// message says so and where, and no file is left there. A long document shows its progress, and
// cancelling it leaves no file.
class PdfFileExport final : public PdfExport {
 public:
  // chooseFile asks the user for the file, proposing a name (a QFileDialog unless a test says
  // otherwise); an empty answer is a cancel. progressFor gives the progress of the drawing (a
  // progress bar over the window unless a test says otherwise).
  PdfFileExport(FontFaces& faces, std::function<QWidget*()> parent,
                std::function<QString(QWidget*, const QString& proposed)> chooseFile = {},
                std::function<PageProgress(QWidget*)> progressFor = {},
                const FileBytes& disk = DiskBytes());

  ServiceResult Save(const PrintDocument& document) override;

 private:
  FontFaces& faces_;
  std::function<QWidget*()> parent_;
  std::function<QString(QWidget*, const QString& proposed)> chooseFile_;
  std::function<PageProgress(QWidget*)> progressFor_;
  const FileBytes& disk_;
};

}  // namespace tavimo
