#pragma once

#include "core/sheet_boxes.h"
#include "core/worksheet_state.h"

namespace tavimo {

// Writes the row of problem ProblemCount (addition, subtraction or multiplication) into the
// problem box: ProblemText, then the whole row built anew from the tables, each block carrying the
// given operator sign. The third problem closes the row: ProblemText becomes the box text and the
// row gap, so the next row is built on it.
void RebuildColumnRow(WorksheetState& state, SheetBoxes boxes, char16_t operatorSign);

// Writes the row of division problem ProblemCount into the problem box: ProblemText, then the
// whole row built anew from the tables, each problem in a long-division bracket (divisor, bar,
// dividend under an overline). Opening a row first drops a surplus of line breaks at the end of
// ProblemText; the third problem closes the row: ProblemText becomes the box text and five CR LF.
void RebuildDivisionRow(WorksheetState& state, SheetBoxes boxes);

}  // namespace tavimo
