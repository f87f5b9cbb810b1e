#include "qt/documents/document_folder.h"

#include <QDir>

#include "qt/documents/document_face.h"
#include "qt/documents/open_document_text.h"
#include "qt/qt_text.h"

namespace tavimo {

DocumentFolder::DocumentFolder(QString folder, FontFaces& faces)
    : folder_(std::move(folder)), faces_(faces) {}

ServiceResult DocumentFolder::NewDocument(std::u16string_view face) {
  if (!QDir().mkpath(folder_)) {
    return ServiceResult::Failed(u"フォルダーを作れません: " + FromQString(folder_));
  }
  ++documents_;
  file_ = QDir(folder_).filePath(
      QStringLiteral("document-%1.odt").arg(documents_, 3, 10, QLatin1Char('0')));
  face_ = DocumentFace(faces_, face);
  written_ = false;
  return ServiceResult::Success();
}

ServiceResult DocumentFolder::PasteText(std::u16string_view text) {
  if (file_.isEmpty()) return ServiceResult::Failed(u"新しい文書がありません。");
  ServiceResult written = WriteOpenDocumentText(file_, text, face_);
  written_ = written.Succeeded();
  return written;
}

ServiceResult DocumentFolder::Show() {
  return written_ ? ServiceResult::Success() : ServiceResult::Failed(u"文書がありません。");
}

}  // namespace tavimo
