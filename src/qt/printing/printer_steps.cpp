/*
 * Keeps the face and size of a print job and checks them. Each text is laid out into pages on the
 * device's paper and painted through one PagePainter. That painter is made by the first Print and
 * dropped by EndDocument, so all of a job's texts go into one document on the device.
 */
#include "qt/printing/printer_steps.h"

#include "output/designed_widths.h"
#include "output/page_layout.h"

namespace tavimo {

ServiceResult PrinterSteps::SetFontFace(std::u16string_view face) {
  if (face.empty()) return ServiceResult::Failed(u"書体の名前がありません。");
  face_.assign(face);
  return ServiceResult::Success();
}

ServiceResult PrinterSteps::SetFontSize(double points) {
  // Written as a negation so that NaN is refused as well as zero and negative sizes.
  if (!(points > 0)) return ServiceResult::Failed(u"文字の大きさが正しくありません。");
  points_ = points;
  return ServiceResult::Success();
}

ServiceResult PrinterSteps::Print(QPagedPaintDevice& device, std::u16string_view text) {
  // The device of the first Print owns the job; later Prints until EndDocument reuse this painter.
  if (painter_ == nullptr) painter_ = std::make_unique<PagePainter>(device, faces_);
  DesignedTextWidths widths;
  for (const Page& page : PrintTextPages(text, face_, points_, PaperOf(device), widths)) {
    if (!painter_->Paint(page)) return ServiceResult::Failed(u"プリンターに書き込めません。");
  }
  return ServiceResult::Success();
}

ServiceResult PrinterSteps::EndDocument() {
  // Nothing drawn means nothing to release: no empty sheet comes out of the printer.
  if (painter_ == nullptr) return ServiceResult::Failed(u"印刷する内容がありません。");
  const bool ended = painter_->End();
  // Dropped even when ending fails, so the next Print starts a new document.
  painter_.reset();
  return ended ? ServiceResult::Success() : ServiceResult::Failed(u"印刷を終えられませんでした。");
}

}  // namespace tavimo
