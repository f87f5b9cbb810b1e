/*
 * SheetsDocument defers layout to the document's layOut, which turns each print job's text into
 * pages in turn and joins them into one list.
 */
#include "output/document_services.h"

#include <utility>

#include "output/page_layout.h"

namespace tavimo {

PrintDocument SheetsDocument(SheetPages sheets) {
  PrintDocument document;
  document.layOut = [sheets = std::move(sheets)](const Paper& paper, TextWidths& widths) {
    std::vector<Page> pages;
    double points = kStartingPoints;
    for (const PrintJob& job : sheets) {
      // A size of 0 or less keeps the size of the job before, starting from kStartingPoints.
      if (job.points > 0) points = job.points;
      for (Page& page : PrintTextPages(job.text, job.face, points, paper, widths)) {
        pages.push_back(std::move(page));
      }
    }
    return pages;
  };
  return document;
}

}  // namespace tavimo
