#include "output/transfer_sheet.h"

#include "core/sheet_text.h"
#include "output/sheet_face.h"

namespace tavimo {

namespace {

std::u16string Explained(std::u16string_view what, const ServiceResult& failure) {
  // A document file that could not be written says itself what and where.
  if (failure.outcome == ServiceResult::Outcome::NotWritten) {
    return u"ワープロへ転送できませんでした。" + failure.message;
  }
  std::u16string message = u"ワープロへ転送できませんでした（" + std::u16string(what) + u"）。";
  if (!failure.message.empty()) message += failure.message;
  return message;
}

}  // namespace

ServiceResult DocumentFileNotWritten(std::u16string_view why) {
  return ServiceResult::NotWritten(Joined({u"文書のファイルを書けませんでした（", why, u"）。"}));
}

std::u16string DocumentNotWrittenMessage(std::u16string_view why) {
  return Explained({}, DocumentFileNotWritten(why));
}

ServiceResult TransferSheet(Clipboard& clipboard, DocumentSink& sink, SheetKind kind,
                            SheetSide side, std::u16string_view boxText) {
  // The document is set in the face of the sheet, so that it lines up there as on screen.
  if (const ServiceResult made = sink.NewDocument(SheetFace(kind, side)); !made.Succeeded()) {
    return ServiceResult::Failed(Explained(u"新しい文書を作れません", made));
  }
  const std::u16string text(boxText);
  if (const ServiceResult cleared = clipboard.Clear(); !cleared.Succeeded()) {
    return ServiceResult::Failed(Explained(u"クリップボードを使えません", cleared));
  }
  if (const ServiceResult copied = clipboard.SetText(text); !copied.Succeeded()) {
    return ServiceResult::Failed(Explained(u"クリップボードを使えません", copied));
  }
  if (const ServiceResult pasted = sink.PasteText(text); !pasted.Succeeded()) {
    return {pasted.outcome == ServiceResult::Outcome::NotWritten ? pasted.outcome
                                                                 : ServiceResult::Outcome::Failed,
            Explained(u"文書に貼り付けられません", pasted)};
  }
  const ServiceResult shown = sink.Show();
  if (!shown.Succeeded()) return ServiceResult::Failed(Explained(u"文書を開けません", shown));
  // The word processor may still fail to open it after the desktop took it: the note says where
  // the document is.
  return shown;
}

}  // namespace tavimo
