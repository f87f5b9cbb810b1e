#pragma once

#include <QString>
#include <functional>

#include "output/document_sink.h"
#include "qt/files/whole_file.h"
#include "qt/font_faces.h"

class QUrl;

namespace tavimo {

// The user's word processor: each transfer writes a new OpenDocument text file into a private
// folder of its own (see transfer_folders.h) and opens it with the program the desktop opens
// such files with.
class WordProcessorSink final : public DocumentSink {
 public:
  // open hands a file to the desktop (QDesktopServices::openUrl unless a test says otherwise).
  explicit WordProcessorSink(FontFaces& faces, std::function<bool(const QUrl&)> open = {},
                             const FileBytes& disk = DiskBytes());

  ServiceResult NewDocument(std::u16string_view face) override;
  ServiceResult PasteText(std::u16string_view text) override;
  ServiceResult Show() override;

  // The file of the latest document, once it has been written.
  const QString& LatestFile() const { return file_; }

 private:
  FontFaces& faces_;
  std::function<bool(const QUrl&)> open_;
  const FileBytes& disk_;
  QString face_;
  QString file_;
};

}  // namespace tavimo
