#pragma once

#include <QString>

#include "output/document_sink.h"
#include "qt/files/numbered_folder.h"
#include "qt/font_faces.h"

namespace tavimo {

// Documents written into a folder instead of being opened: FOLDER/document-001.odt,
// FOLDER/document-002.odt, …, each as the word processor would get it, numbered after the files
// already there (NumberedFolder) and written whole or not at all.
class DocumentFolder final : public DocumentSink {
 public:
  DocumentFolder(QString folder, FontFaces& faces, const FileBytes& disk = DiskBytes());

  ServiceResult NewDocument(std::u16string_view face) override;
  ServiceResult PasteText(std::u16string_view text) override;
  ServiceResult Show() override;

 private:
  NumberedFolder folder_;
  FontFaces& faces_;
  std::optional<QString> face_;
  bool written_ = false;
};

}  // namespace tavimo
