#pragma once

#include "core/operand_rules.h"
#include "core/problem.h"
#include "core/problem_choices.h"
#include "core/random_source.h"
#include "core/sheet_problem_record.h"
#include "core/worksheet_state.h"

namespace tavimo {

// What a single sheet keeps out of its next problem beyond the settings: the class sets' two
// choices, for one sheet.
struct SheetAvoids {
  // Problems a pupil reads off without working (core/trivial_problems.h).
  bool trivialProblems = false;
  // The problems already on the sheet, a + b being b + a; none: a problem may come again.
  const SheetProblemRecord* repeatsOf = nullptr;

  bool Nothing() const { return !trivialProblems && repeatsOf == nullptr; }
  bool Allows(const Problem& problem) const;
};

// What the choices keep out of the sheet whose problems onSheet holds.
SheetAvoids AvoidsOf(const ProblemChoices& choices, const SheetProblemRecord& onSheet);

enum class SheetDraw {
  Accepted,     // an allowed pair; the operands, digit fields and ResultValue are set
  NoOperation,  // nothing applied yet (OpKind not 1 to 4); nothing was drawn
  NoPairFound,  // the settings allow no problem the sheet may take at all; nothing changed
  AllOnSheet,   // every problem the settings and choices allow is on the sheet; nothing changed
};

// The draw of one press on a single sheet. With nothing to avoid it is exactly
// DrawAcceptedProblem: the same random calls and the same pair. Otherwise each allowed pair is as
// likely as any other, as each passing pair is for a press, and the draw answers at once however
// few are allowed: after a few redraws it lists the allowed pairs (a sheet avoids too few pairs
// for them to be rare among many) and picks one, or says that none is left.
SheetDraw DrawSheetProblem(WorksheetState& state, RandomSource& random, const DrawRules& rules,
                           const SheetAvoids& avoids);

// Whether a press can make any problem, leaving out the trivial ones when asked; for
// "足し引き（ランダム）" either operation will do.
bool AnyAllowedProblem(const WorksheetState& state, const DrawRules& rules, bool withoutTrivial);

// The problem a draw accepted (OpKind 1 to 4) left in the state.
Problem DrawnProblem(const WorksheetState& state);

}  // namespace tavimo
