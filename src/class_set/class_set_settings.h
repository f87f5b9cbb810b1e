#pragma once

#include <string>

#include "core/problem_choices.h"
#include "core/sheet_settings.h"
#include "core/worksheet_state.h"

namespace tavimo {

// A class set's settings: a sheet's, the title printed on each sheet, and what the teacher asks
// of the drawn problems beyond them.
struct ClassSetSettings : SheetSettings {
  std::u16string title;  // printed only; no part of what is drawn nor of the code
  ProblemChoices problemChoices;

  // The sheet's fault first, then one of the choices that do not go with it.
  std::optional<SettingsFault> Validate() const;

  bool operator==(const ClassSetSettings&) const = default;
};

// What the teacher asks of the whole set; each is on unless turned off.
struct SetChoices {
  bool noRepeatOnSheet = true;
  bool noRepeatInSet = true;
  // No 0 or 1 to multiply, no 0 to add or take away, no division by 1 and no 0 ÷ n: every one
  // of them has an answer the pupil reads off without working.
  bool noTrivialProblems = true;

  bool operator==(const SetChoices&) const = default;
};

// What a class set draws by of the session's choices: those in force on the operation, less the
// single sheet's own choices, which the set has in a frame of its own.
ProblemChoices ChoicesOfClassSet(const ProblemChoices& session, Operation operation);

// The settings as "完了" left them in the state, on a sheet of the given kind.
ClassSetSettings ClassSetSettingsOf(const WorksheetState& state, SheetKind kind);

}  // namespace tavimo
