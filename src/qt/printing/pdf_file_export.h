#pragma once

#include <functional>

#include "output/document_services.h"
#include "qt/files/dialog_folder.h"
#include "qt/files/whole_file.h"
#include "qt/font_faces.h"
#include "qt/printing/document_pdf.h"

class QString;
class QWidget;

namespace tavimo {

// Qt's file dialog for the PDF file to write, in the folder the dialogs open in, proposing the
// name given (without its suffix); the folder of the file chosen is where the dialogs open next.
// Empty when the user chose none.
QString AskWhereToSavePdf(QWidget* parent, DialogFolder& folder, const QString& proposed);

// "PDFに保存…": the user names the file in a file dialog, which proposes the document's title as a
// file name (or "プリント" for a document without one), so that a key saved after its sheets does
// not offer to replace them; the document goes into it on its own paper (A4 unless it asks for
// another), drawn as the printer draws it, and the file is written whole or not at all; when it
// cannot be, the message says so and where, and no file is left there. Saved, the result gives
// the file's folder and name. A long document shows its progress, and stopping it leaves no file.
class PdfFileExport final : public PdfExport {
 public:
  // chooseFile asks the user for the file, proposing a name (AskWhereToSavePdf on the desktop); an
  // empty answer is a cancel. progressFor gives the progress of the drawing (a progress bar over
  // the window unless a test says otherwise).
  PdfFileExport(FontFaces& faces, std::function<QWidget*()> parent,
                std::function<QString(QWidget*, const QString& proposed)> chooseFile,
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
