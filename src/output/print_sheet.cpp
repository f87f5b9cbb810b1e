/*
 * Builds a print job from a sheet and runs it on a printer. PrintSheet shows the setup dialog
 * first, and sets face, size and text only after the dialog succeeds, then ends the document.
 */
#include "output/print_sheet.h"

#include "core/sheet_text.h"

namespace tavimo {

PrintJob PrintJobFor(SheetKind kind, SheetSide side, std::u16string_view boxText,
                     Integer problemLimit) {
  PrintJob job;
  // A normal sheet with a limit of 15 gets one line break and 15 points. With a limit of 12 it
  // gets no break and 19 points. Any other limit keeps the printer's current size.
  const int leadingBreaks = kind == SheetKind::Column ? 2 : (problemLimit == 15 ? 1 : 0);
  job.text = LineBreaks(leadingBreaks) + std::u16string(boxText);
  job.face = SheetFace(kind, side);
  if (problemLimit == 12) job.points = 19;
  if (problemLimit == 15) job.points = 15;
  return job;
}

PrintResult PrintSheet(Printer& printer, const PrintJob& job) {
  const ServiceResult dialog = printer.ShowSetupDialog();
  if (dialog.outcome == ServiceResult::Outcome::Cancelled) return {PrintOutcome::Cancelled, {}};
  if (!dialog.Succeeded()) return {PrintOutcome::DialogFailed, {}};
  // Each of these may fail on its own (a printer that refuses the face, say); the job goes on.
  printer.SetFontFace(job.face);
  if (job.points > 0) printer.SetFontSize(job.points);
  printer.Print(job.text);
  ServiceResult ended = printer.EndDocument();
  if (ended.outcome == ServiceResult::Outcome::NotWritten) {
    return {PrintOutcome::FileNotWritten, std::move(ended.message)};
  }
  return {PrintOutcome::Printed, {}};
}

}  // namespace tavimo
