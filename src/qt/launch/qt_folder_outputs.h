#pragma once

#include <QPageSize>

#include "output/folder_outputs.h"
#include "qt/files/whole_file.h"
#include "qt/font_faces.h"

namespace tavimo {

// The headless driver's printer and word processor, writing into folders: PDF files on the paper
// given (A4 for tavimo-cli) and OpenDocument text files that nobody opens, through the disk given
// (a failing one in tests). Needs a QGuiApplication (the offscreen platform will do).
class QtFolderOutputs final : public FolderOutputs {
 public:
  explicit QtFolderOutputs(QPageSize paper = QPageSize(QPageSize::A4),
                           const FileBytes& disk = DiskBytes())
      : paper_(paper), disk_(disk) {}

  std::optional<std::string> ReadyFolder(const std::string& folder) override;
  std::unique_ptr<FolderPrinter> PdfPrinter(const std::string& folder,
                                            bool sameBytesEveryRun) override;
  std::unique_ptr<DocumentSink> DocumentFolder(const std::string& folder) override;

 private:
  QPageSize paper_;
  const FileBytes& disk_;
  FontFaces faces_;
};

}  // namespace tavimo
