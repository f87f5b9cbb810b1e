#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "class_set/class_set.h"
#include "class_set/class_set_settings.h"
#include "class_set/sheet_code.h"

namespace tavimo {

struct ClassSetRequest {
  ClassSetSettings settings;
  SetChoices choices;
  std::uint64_t seed = 0;  // 0 .. kSeedCount - 1
  // 1 .. kMaxSheets sheets; when names are given, one sheet per name instead, in their order.
  int sheetCount = 1;
  std::vector<std::u16string> names;
  // Where the set needs more different problems than exist, make it all the same.
  bool allowRepeats = false;
};

// Why no dialog would ask for a set, as a value with the numbers at fault.
struct RequestFault {
  enum class Kind {
    Settings,      // settings: what the settings' Validate() found
    TooManyNames,  // more names than kMaxSheets
    SheetCount,    // sheetCount: outside 1 .. kMaxSheets
    Seed,          // seed: kSeedCount or above
  };
  Kind kind = Kind::Settings;
  SettingsFault settings;
  int sheetCount = 0;
  std::uint64_t seed = 0;

  bool operator==(const RequestFault&) const = default;
};

struct ClassSetResult {
  enum class Outcome {
    Made,
    InvalidRequest,     // fault says what no dialog would let through
    NoProblemFits,      // the settings allow no problem at all
    NotEnoughProblems,  // fewer different problems than the set needs; available and needed say
                        // how many, and the caller may allow repeats
  };
  Outcome outcome = Outcome::Made;
  RequestFault fault;  // InvalidRequest
  std::int64_t available = 0;
  std::int64_t needed = 0;
  ClassSet set;  // when made

  bool Made() const { return outcome == Outcome::Made; }
};

ClassSetResult MakeClassSet(const ClassSetRequest& request);

// How many different problems a set of sheetCount sheets needs to hold none twice as the choices
// ask: every problem of the set, or those of one sheet, or one.
std::int64_t ProblemsNeeded(const SetChoices& choices, int sheetCount, int problemsPerSheet);

// One sheet drawn again from its code alone, with the settings, choices and seed it carries.
struct RemadeSheet {
  enum class Outcome {
    Remade,
    BadCode,        // fault says why the code is none
    NoProblemFits,  // the code carries settings that allow no problem
  };
  Outcome outcome = Outcome::Remade;
  CodeFault fault;  // BadCode
  ClassSetSettings settings;
  SetChoices choices;
  std::uint64_t seed = 0;
  SetSheet sheet;  // without a name: codes do not carry one

  bool Remade() const { return outcome == Outcome::Remade; }
};

RemadeSheet RemakeSheet(std::string_view code);

}  // namespace tavimo
