#pragma once

#include <QString>

#include "output/document_sink.h"
#include "qt/font_faces.h"

namespace tavimo {

// Documents written into a folder instead of being opened: FOLDER/document-001.odt,
// FOLDER/document-002.odt, …, each as the word processor would get it.
class DocumentFolder final : public DocumentSink {
 public:
  DocumentFolder(QString folder, FontFaces& faces);

  ServiceResult NewDocument(std::u16string_view face) override;
  ServiceResult PasteText(std::u16string_view text) override;
  ServiceResult Show() override;

 private:
  QString folder_;
  FontFaces& faces_;
  QString face_;
  QString file_;
  bool written_ = false;
  int documents_ = 0;
};

}  // namespace tavimo
