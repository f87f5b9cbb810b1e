#include "qt/documents/word_processor_sink.h"

#include <QDesktopServices>
#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

#include "output/open_document_text.h"
#include "output/transfer_sheet.h"
#include "qt/documents/document_face.h"
#include "qt/documents/open_document_text.h"
#include "qt/documents/transfer_folders.h"
#include "qt/files/whole_file.h"
#include "qt/qt_text.h"

namespace tavimo {

WordProcessorSink::WordProcessorSink(FontFaces& faces, std::function<bool(const QUrl&)> open,
                                     const FileBytes& disk)
    : faces_(faces), open_(std::move(open)), disk_(disk) {
  if (!open_) open_ = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

ServiceResult WordProcessorSink::NewDocument(std::u16string_view face) {
  face_ = DocumentFace(faces_, face);
  file_.clear();
  return ServiceResult::Success();
}

ServiceResult WordProcessorSink::PasteText(std::u16string_view text) {
  if (face_.isEmpty()) return ServiceResult::Failed(u"新しい文書がありません。");
  const std::optional<QByteArray> package = OpenDocumentText(text, face_);
  if (!package) return ServiceResult::Failed(u"文書を作れませんでした。");
  // A folder of its own per document, made under a name nobody can guess or take first, readable
  // by the user only. It is kept when the program ends: the document stays open in the word
  // processor, which must still find its file there (a later start clears old ones away).
  QTemporaryDir folder(TransferFolderTemplate(TransferFoldersRoot()));
  if (!folder.isValid()) {
    return ServiceResult::Failed(u"一時フォルダーを作れません（" +
                                 FromQString(folder.errorString()) + u"）。");
  }
  const QString file =
      QDir(folder.path())
          .filePath(QString::fromUtf8(kTransferDocumentName.data(), kTransferDocumentName.size()));
  const FileWriteResult written = WriteFileWhole(file, *package, ExistingName::Keep, disk_);
  if (!written.Written()) {
    // The empty folder goes with the QTemporaryDir.
    return DocumentFileNotWritten(FileAndReason(file, written.reason));
  }
  folder.setAutoRemove(false);
  file_ = file;
  return ServiceResult::Success();
}

ServiceResult WordProcessorSink::Show() {
  if (file_.isEmpty()) return ServiceResult::Failed(u"開く文書がありません。");
  // Handed to the desktop as a file URL: no shell ever sees the path.
  if (!open_(QUrl::fromLocalFile(file_))) {
    return ServiceResult::Failed(u"文書を開けるワープロが見つかりません。文書は " +
                                 FromQString(QDir::toNativeSeparators(file_)) +
                                 u" に保存してあります。");
  }
  // The desktop takes the file even when nothing it knows of opens such documents, and it never
  // says so: the user learns where the document is in any case.
  return ServiceResult::Success(u"開かないときは " + FromQString(QDir::toNativeSeparators(file_)) +
                                u" を開いてください。");
}

}  // namespace tavimo
