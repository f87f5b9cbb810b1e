#pragma once

#include <QPageLayout>
#include <optional>

#include "output/print_document.h"

class QPrinter;

namespace tavimo {

// While it lives, the printer holds the paper a document asks for (portrait), so that the print
// dialog and the preview offer it; afterwards the printer has its earlier paper again, which the
// sheets printed later keep. A document that asks for no paper leaves the printer alone.
class DocumentPaper {
 public:
  DocumentPaper(QPrinter& printer, const PrintDocument& document);
  ~DocumentPaper();
  DocumentPaper(const DocumentPaper&) = delete;
  DocumentPaper& operator=(const DocumentPaper&) = delete;

 private:
  QPrinter& printer_;
  std::optional<QPageLayout> earlier_;
};

}  // namespace tavimo
