#pragma once

#include <string>
#include <string_view>

#include "core/sheet_header.h"
#include "core/worksheet_state.h"
#include "output/printer.h"
#include "output/sheet_face.h"

namespace tavimo {

// The size text prints in until a job sets one, as on a printer just switched on.
inline constexpr double kStartingPoints = 12;

// What one press of "印刷" hands to the printer.
struct PrintJob {
  std::u16string text;  // the box text behind its leading line breaks
  std::u16string face;
  double points = 0;  // 0: the printer's current size stays
};

// The box text as printed: column sheets get two empty lines first, normal sheets of 15 problems
// one; the face follows the sheet, the size the problems per sheet.
PrintJob PrintJobFor(SheetKind kind, SheetSide side, std::u16string_view boxText,
                     Integer problemLimit);

enum class PrintOutcome { Printed, Cancelled, DialogFailed, FileNotWritten };

struct PrintResult {
  PrintOutcome outcome = PrintOutcome::Printed;
  std::u16string message;  // why the file was not written, for the user
};

// One press of "印刷": the setup dialog, then face, size, text and the end of the document. A step
// that fails is skipped and the later steps still run, and a printer says nothing of it; but a job
// printed into a file that could not be written is FileNotWritten, with the reason.
PrintResult PrintSheet(Printer& printer, const PrintJob& job);

}  // namespace tavimo
