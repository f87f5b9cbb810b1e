/*
 * Turns print jobs into files of a numbered folder with the prefix "print-". Step-by-step jobs
 * gather their texts between ShowSetupDialog and EndDocument, then become one sheets document.
 * Whole documents go straight to Write. Write draws the PDF in memory and adds a UTF-8 ".txt" twin
 * when the document has text. Both files are then handed to the folder together.
 */
#include "qt/printing/pdf_folder_printer.h"

#include "core/sheet_text.h"
#include "core/utf8.h"
#include "qt/printing/document_pdf.h"
#include "qt/qt_text.h"

namespace tavimo {

PdfFolderPrinter::PdfFolderPrinter(QString folder, QPageSize paper, FontFaces& faces,
                                   std::optional<QDateTime> created, const FileBytes& disk)
    : folder_(std::move(folder), QStringLiteral("print-"),
              {QStringLiteral(".pdf"), QStringLiteral(".txt")}, disk),
      paper_(std::move(paper)),
      faces_(faces),
      created_(std::move(created)),
      steps_(faces) {}

ServiceResult PdfFolderPrinter::ShowSetupDialog() {
  // No dialog is shown: each call starts a new job and drops texts of one never ended.
  inJob_ = true;
  texts_.clear();
  return ServiceResult::Success();
}

ServiceResult PdfFolderPrinter::Print(std::u16string_view text) {
  if (!inJob_) return ServiceResult::Failed(u"プリンターが選ばれていません。");
  // Face and size are taken now, so a later SetFontFace or SetFontSize changes only the texts
  // after it.
  texts_.push_back({std::u16string(text), steps_.Face(), steps_.Points()});
  return ServiceResult::Success();
}

ServiceResult PdfFolderPrinter::EndDocument() {
  // Nothing printed means nothing to release: no empty sheet comes out of the printer.
  if (!inJob_ || texts_.empty()) return ServiceResult::Failed(u"印刷する内容がありません。");
  // The job ends before writing, so after a failed write the next texts need ShowSetupDialog
  // again.
  inJob_ = false;
  return Write(SheetsDocument(std::move(texts_)));
}

ServiceResult PdfFolderPrinter::Print(const PrintDocument& document) {
  return Write(document);
}

ServiceResult PdfFolderPrinter::Write(const PrintDocument& document) {
  const std::optional<QByteArray> pdf =
      DocumentPdf(document, PageSizeFor(document, paper_), faces_, created_);
  // Nothing reaches the folder when drawing fails.
  if (!pdf) return ServiceResult::Failed(u"PDFを作れませんでした。");
  std::vector<JobFile> files{{QStringLiteral(".pdf"), *pdf}};
  if (!document.text.empty()) {
    files.push_back({QStringLiteral(".txt"), QByteArray::fromStdString(ToUtf8(document.text))});
  }
  return folder_.Write(files);
}

}  // namespace tavimo
