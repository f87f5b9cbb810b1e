/*
 * Builds a class set from a request, or rebuilds one sheet from its printed code. MakeClassSet
 * first checks the request, then asks a SetDrawer how many different problems the settings allow
 * and compares that with how many the choices need. Only then does it draw each sheet in place
 * order, giving each sheet a code made from the settings, choices, seed and place. RemakeSheet
 * reads those fields back from a code and builds the same drawer. When sheets depend on earlier
 * ones, it replays the drawer up to that place.
 */
#include "class_set/class_set_maker.h"

#include <optional>

#include "class_set/set_drawer.h"

namespace tavimo {

namespace {

// Checks run in a fixed order and the first fault found is returned: settings, then the number of
// names, then the sheet count, then the seed. The sheet count is checked only when no names are
// given, because names set the count themselves.
std::optional<RequestFault> FaultOf(const ClassSetRequest& request) {
  using Kind = RequestFault::Kind;
  if (auto fault = request.settings.Validate()) return RequestFault{Kind::Settings, *fault, 0, 0};
  if (request.names.size() > static_cast<std::size_t>(kMaxSheets)) {
    return RequestFault{Kind::TooManyNames, {}, 0, 0};
  }
  if (request.names.empty() && (request.sheetCount < 1 || request.sheetCount > kMaxSheets)) {
    return RequestFault{Kind::SheetCount, {}, request.sheetCount, 0};
  }
  if (request.seed >= kSeedCount) return RequestFault{Kind::Seed, {}, 0, request.seed};
  return std::nullopt;
}

int SheetCountOf(const ClassSetRequest& request) {
  return request.names.empty() ? request.sheetCount : static_cast<int>(request.names.size());
}

SetSheet SheetAt(SetDrawer& drawer, const ClassSetSettings& settings, const SetChoices& choices,
                 std::uint64_t seed, int place) {
  SetSheet sheet;
  sheet.place = place;
  sheet.code = SheetCode({settings, choices, seed, place});
  sheet.problems = drawer.DrawSheet(place);
  return sheet;
}

}  // namespace

std::int64_t ProblemsNeeded(const SetChoices& choices, int sheetCount, int problemsPerSheet) {
  // Example: 30 sheets of 20 problems with no repeats in the set need 600 different problems. With
  // only no repeats on a sheet they need 20, and with neither choice a single problem is enough.
  if (choices.noRepeatInSet) return std::int64_t{sheetCount} * problemsPerSheet;
  if (choices.noRepeatOnSheet) return problemsPerSheet;
  return 1;
}

ClassSetResult MakeClassSet(const ClassSetRequest& request) {
  if (auto fault = FaultOf(request)) {
    return {ClassSetResult::Outcome::InvalidRequest, *fault, 0, 0, {}};
  }
  const int sheetCount = SheetCountOf(request);
  SetDrawer drawer(request.settings, request.choices, request.seed);
  const std::int64_t available = drawer.Available();
  const std::int64_t needed =
      ProblemsNeeded(request.choices, sheetCount, request.settings.problemsPerSheet);
  // This outcome is returned even when repeats are allowed, because no sheet could be drawn at
  // all; needed is still reported.
  if (available == 0) {
    return {ClassSetResult::Outcome::NoProblemFits, {}, 0, needed, {}};
  }
  if (available < needed && !request.allowRepeats) {
    return {ClassSetResult::Outcome::NotEnoughProblems, {}, available, needed, {}};
  }
  ClassSetResult result{ClassSetResult::Outcome::Made, {}, available, needed, {}};
  ClassSet& set = result.set;
  set.settings = request.settings;
  set.choices = request.choices;
  set.seed = request.seed;
  set.available = available;
  set.needed = needed;
  // Sheets are drawn from place 1 upward on one drawer, the order RemakeSheet replays. A named set
  // gives the sheet at each place the name at index place - 1.
  for (int place = 1; place <= sheetCount; ++place) {
    set.sheets.push_back(SheetAt(drawer, request.settings, request.choices, request.seed, place));
    if (!request.names.empty()) {
      set.sheets.back().name = request.names[static_cast<std::size_t>(place - 1)];
    }
  }
  return result;
}

RemadeSheet RemakeSheet(std::string_view code) {
  const ReadSheetCodeResult read = ReadSheetCode(code);
  RemadeSheet remade;
  if (!read.fields) {
    remade.outcome = RemadeSheet::Outcome::BadCode;
    remade.fault = read.fault;
    return remade;
  }
  const SheetCodeFields& fields = *read.fields;
  remade.settings = fields.settings;
  remade.choices = fields.choices;
  remade.seed = fields.seed;
  SetDrawer drawer(fields.settings, fields.choices, fields.seed);
  // A code can pass its check and still carry settings under which no problem fits.
  if (drawer.Available() == 0) {
    remade.outcome = RemadeSheet::Outcome::NoProblemFits;
    return remade;
  }
  // Without repeats in the set, a sheet follows from the ones before it. Whether the set was
  // allowed repeats does not matter: they change nothing until the set runs out of problems, and
  // a set that ran out was made with them.
  if (SheetsDependOnEarlierOnes(fields.choices)) {
    while (drawer.NextPlace() < fields.place) drawer.DrawSheet(drawer.NextPlace());
  }
  // After any replay, the sheet is drawn at its own place, and its code is made again from the
  // fields that were read.
  remade.sheet = SheetAt(drawer, fields.settings, fields.choices, fields.seed, fields.place);
  return remade;
}

}  // namespace tavimo
