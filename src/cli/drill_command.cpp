/*
 * Makes the drill set for make in one of two ways: a drill code is read back into its one sheet,
 * or a request is built from the drill rules, checked and drawn. Both ways end in Made, which
 * gathers the JSON, the sheet and page counts and the print document. A refusal carries only a
 * status and a reason.
 */
#include "cli/drill_command.h"

#include <utility>

#include "class_set/sheet_code.h"
#include "cli/drill_messages.h"
#include "cli/make_command.h"
#include "core/random_source.h"
#include "drill/drill_code.h"
#include "drill/drill_set.h"

namespace tavimo {

namespace {

DrillMade Refused(int status, std::string reason) {
  DrillMade made;
  made.status = status;
  made.reason = std::move(reason);
  return made;
}

DrillMade Made(DrillSet set, const SetPrintOptions& print) {
  DrillMade made;
  made.json = DrillSetJson(set);
  const DrillSetSize size = SizeOf(set, print.answerOrder);
  made.sheets = size.sheets;
  made.pages = size.pages;
  // The set is moved into the document last, after the JSON and the size have been taken from it.
  made.document = DrillSetDocument(std::move(set), print);
  return made;
}

}  // namespace

bool IsDrillCode(std::string_view code) {
  return !code.empty() && ReadDrillCode(code).has_value();
}

DrillMade MakeDrill(const MakeOptions& options, std::vector<std::u16string> names) {
  if (!options.code.empty()) {
    const std::optional<DrillCodeFields> fields = ReadDrillCode(options.code);
    if (!fields) return Refused(kBadOptions, "--code names no drill sheet");
    return Made(DrillSetOfCode(*fields, options.request.settings.title), options.print);
  }
  DrillRequest request;
  request.rules = *options.drill;
  request.title = options.request.settings.title;
  // Without --seed, a fresh seed is cut below kSeedCount, the range a sheet code's seed must fall
  // in.
  request.seed = options.seedGiven ? options.request.seed : UnpredictableSeed() % kSeedCount;
  request.count = options.request.sheetCount;
  request.names = std::move(names);
  if (const std::optional<DrillFault> fault = FaultOf(request)) {
    return Refused(kBadOptions, DrillFaultMessage(*fault));
  }
  return Made(DrawDrillSet(request), options.print);
}

}  // namespace tavimo
