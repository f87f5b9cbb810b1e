/*
 * Makes the outputs for one folder path: a PDF printer on the held paper and a document folder,
 * both sharing one font face cache.
 */
#include "qt/launch/folder_outputs.h"

#include "qt/documents/document_folder.h"
#include "qt/printing/pdf_folder_printer.h"

namespace tavimo {

std::unique_ptr<FolderPrinter> QtFolderOutputs::PdfPrinter(const std::string& folder) {
  return std::make_unique<PdfFolderPrinter>(QString::fromStdString(folder), paper_, faces_);
}

std::unique_ptr<DocumentSink> QtFolderOutputs::DocumentFolder(const std::string& folder) {
  // Qualified because the member function named DocumentFolder hides the class name inside it.
  return std::make_unique<tavimo::DocumentFolder>(QString::fromStdString(folder), faces_);
}

}  // namespace tavimo
