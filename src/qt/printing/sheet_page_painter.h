#pragma once

#include <QPainter>
#include <string_view>

#include "qt/font_faces.h"

class QPrinter;

namespace tavimo {

// Draws print texts on paper the way a drill sheet must come out: each text from the top of a
// page of its own, line by line (each CR LF starts a new line), in the face and size given and
// nothing else (no header, no page number, which QTextDocument::print would add). Printing, the
// PDF and the preview all draw through it, so they come out alike.
class SheetPagePainter {
 public:
  SheetPagePainter(QPrinter& printer, FontFaces& faces);
  ~SheetPagePainter();
  SheetPagePainter(const SheetPagePainter&) = delete;
  SheetPagePainter& operator=(const SheetPagePainter&) = delete;

  // Draws the text from the top of the next page (the first text on the first page), in the
  // installed face that stands for the named one. False when the printer cannot be drawn on.
  bool Draw(std::u16string_view text, std::u16string_view face, double points);
  // Ends the document, which releases the job to the printer or closes the file. False when
  // nothing was drawn or the printer refused the job.
  bool End();

 private:
  QPrinter& printer_;
  FontFaces& faces_;
  QPainter painter_;
  bool begun_ = false;
};

}  // namespace tavimo
