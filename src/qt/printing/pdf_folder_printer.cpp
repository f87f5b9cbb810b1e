#include "qt/printing/pdf_folder_printer.h"

#include <QDir>

#include "core/sheet_text.h"
#include "qt/files/whole_file.h"
#include "qt/printing/document_pdf.h"
#include "qt/qt_text.h"

namespace tavimo {

PdfFolderPrinter::PdfFolderPrinter(QString folder, QPageSize paper, FontFaces& faces)
    : folder_(std::move(folder)), paper_(std::move(paper)), faces_(faces), steps_(faces) {}

std::optional<QString> PdfFolderPrinter::NextJob() {
  if (!QDir().mkpath(folder_)) return std::nullopt;
  ++jobs_;
  return QDir(folder_).filePath(QStringLiteral("print-%1").arg(jobs_, 3, 10, QLatin1Char('0')));
}

ServiceResult PdfFolderPrinter::ShowSetupDialog() {
  job_ = NextJob();
  texts_.clear();
  if (!job_) return ServiceResult::Failed(u"フォルダーを作れません: " + FromQString(folder_));
  return ServiceResult::Success();
}

ServiceResult PdfFolderPrinter::Print(std::u16string_view text) {
  if (!job_) return ServiceResult::Failed(u"プリンターが選ばれていません。");
  texts_.push_back({std::u16string(text), steps_.Face(), steps_.Points()});
  return ServiceResult::Success();
}

ServiceResult PdfFolderPrinter::EndDocument() {
  // Nothing printed means nothing to release: no empty sheet comes out of the printer.
  if (!job_ || texts_.empty()) return ServiceResult::Failed(u"印刷する内容がありません。");
  const QString job = *job_;
  job_.reset();
  return WritePdf(job, SheetsDocument(std::move(texts_)));
}

ServiceResult PdfFolderPrinter::Print(const PrintDocument& document) {
  const std::optional<QString> job = NextJob();
  if (!job) return ServiceResult::Failed(u"フォルダーを作れません: " + FromQString(folder_));
  if (const ServiceResult written = WritePdf(*job, document); !written.Succeeded()) {
    return written;
  }
  if (document.text.empty()) return ServiceResult::Success();
  return WriteWholeFile(*job + QStringLiteral(".txt"),
                        QByteArray::fromStdString(ToUtf8(document.text)));
}

ServiceResult PdfFolderPrinter::WritePdf(const QString& job, const PrintDocument& document) {
  const QString path = job + QStringLiteral(".pdf");
  const std::optional<QByteArray> pdf =
      DocumentPdf(document, PageSizeFor(document, paper_), faces_);
  if (!pdf) return ServiceResult::Failed(u"PDFを作れませんでした（" + FromQString(path) + u"）。");
  return WriteWholeFile(path, *pdf);
}

}  // namespace tavimo
