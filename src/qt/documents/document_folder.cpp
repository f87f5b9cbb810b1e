/*
 * A document sink that only writes files: NewDocument finds the installed face, PasteText turns
 * the text into an .odt package and writes it through the numbered folder, and Show opens nothing,
 * only reporting whether that last write succeeded.
 */
#include "qt/documents/document_folder.h"

#include "qt/documents/document_face.h"
#include "qt/documents/open_document_text.h"

namespace tavimo {

DocumentFolder::DocumentFolder(QString folder, FontFaces& faces, const FileBytes& disk)
    : folder_(std::move(folder), QStringLiteral("document-"), {QStringLiteral(".odt")}, disk),
      faces_(faces) {}

ServiceResult DocumentFolder::NewDocument(std::u16string_view face) {
  face_ = DocumentFace(faces_, face);
  written_ = false;
  return ServiceResult::Success();
}

ServiceResult DocumentFolder::PasteText(std::u16string_view text) {
  // Each NewDocument allows one paste: the face is dropped after it, so a second paste fails here.
  if (!face_) return ServiceResult::Failed(u"新しい文書がありません。");
  const std::optional<QByteArray> package = OpenDocumentText(text, *face_);
  if (!package) return ServiceResult::Failed(u"文書を作れませんでした。");
  ServiceResult written = folder_.Write({{QStringLiteral(".odt"), *package}});
  written_ = written.Succeeded();
  face_.reset();
  return written;
}

ServiceResult DocumentFolder::Show() {
  return written_ ? ServiceResult::Success() : ServiceResult::Failed(u"文書がありません。");
}

}  // namespace tavimo
