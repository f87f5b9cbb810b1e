#include "qt/printing/pdf_folder_printer.h"

#include <QDir>

#include "qt/qt_text.h"

namespace tavimo {

void PrintToPdfFile(QPrinter& printer, const QString& path, const QPageSize& paper) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setPageSize(paper);
  printer.setPageOrientation(QPageLayout::Portrait);
}

PdfFolderPrinter::PdfFolderPrinter(QString folder, QPageSize paper, FontFaces& faces)
    : folder_(std::move(folder)), paper_(std::move(paper)), steps_(faces) {}

ServiceResult PdfFolderPrinter::ShowSetupDialog() {
  if (!QDir().mkpath(folder_)) {
    return ServiceResult::Failed(u"フォルダーを作れません: " + FromQString(folder_));
  }
  ++jobs_;
  const QString name = QStringLiteral("print-%1.pdf").arg(jobs_, 3, 10, QLatin1Char('0'));
  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  PrintToPdfFile(*printer_, QDir(folder_).filePath(name), paper_);
  return ServiceResult::Success();
}

ServiceResult PdfFolderPrinter::Print(std::u16string_view text) {
  if (printer_ == nullptr) return ServiceResult::Failed(u"プリンターが選ばれていません。");
  return steps_.Print(*printer_, text);
}

}  // namespace tavimo
