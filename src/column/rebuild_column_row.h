#pragma once

#include "core/sheet_boxes.h"
#include "core/worksheet_state.h"

namespace tavimo {

// Writes the row of problem ProblemCount (addition, subtraction or multiplication) into the
// problem box: ProblemText, then the whole row built anew from the tables, each block carrying the
// given operator sign. The third problem closes the row: ProblemText becomes the box text and the
// row gap, so the next row is built on it.
void RebuildColumnRow(WorksheetState& state, SheetBoxes boxes, char16_t operatorSign);

}  // namespace tavimo
