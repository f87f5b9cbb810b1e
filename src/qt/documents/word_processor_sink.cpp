#include "qt/documents/word_processor_sink.h"

#include <QDesktopServices>
#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

#include "qt/documents/document_face.h"
#include "qt/documents/open_document_text.h"
#include "qt/qt_text.h"

namespace tavimo {

WordProcessorSink::WordProcessorSink(FontFaces& faces, std::function<bool(const QUrl&)> open)
    : faces_(faces), open_(std::move(open)) {
  if (!open_) open_ = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

ServiceResult WordProcessorSink::NewDocument(std::u16string_view face) {
  // A folder of its own per document, made under a name nobody can guess or take first, readable
  // by the user only. It is deliberately kept when the program ends: the document stays open in
  // the word processor, which must still find its file there.
  QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("tavimo-XXXXXX")));
  if (!folder.isValid()) {
    return ServiceResult::Failed(u"一時フォルダーを作れません。" +
                                 FromQString(folder.errorString()));
  }
  folder.setAutoRemove(false);
  folder_ = folder.path();
  face_ = DocumentFace(faces_, face);
  file_.clear();
  return ServiceResult::Success();
}

ServiceResult WordProcessorSink::PasteText(std::u16string_view text) {
  if (folder_.isEmpty()) return ServiceResult::Failed(u"新しい文書がありません。");
  const QString file = QDir(folder_).filePath(QStringLiteral("tavimo.odt"));
  ServiceResult written = WriteOpenDocumentText(file, text, face_);
  if (written.Succeeded()) {
    file_ = file;
  } else {
    QDir(folder_).removeRecursively();
    folder_.clear();
  }
  return written;
}

ServiceResult WordProcessorSink::Show() {
  if (file_.isEmpty()) return ServiceResult::Failed(u"開く文書がありません。");
  // Handed to the desktop as a file URL: no shell ever sees the path.
  if (!open_(QUrl::fromLocalFile(file_))) {
    return ServiceResult::Failed(u"文書を開けるワープロが見つかりません。文書は " +
                                 FromQString(QDir::toNativeSeparators(file_)) +
                                 u" に保存してあります。");
  }
  folder_.clear();
  // The desktop takes the file even when nothing it knows of opens such documents, and it never
  // says so: the user learns where the document is in any case.
  return ServiceResult::Success(u"開かないときは " + FromQString(QDir::toNativeSeparators(file_)) +
                                u" を開いてください。");
}

}  // namespace tavimo
