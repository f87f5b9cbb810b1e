#pragma once

#include <cstddef>
#include <string>
#include <variant>

#include "class_set/class_set.h"
#include "class_set/set_document.h"
#include "drill/drill_code.h"
#include "drill/drill_request.h"
#include "drill/grid_set.h"
#include "output/print_document.h"

namespace tavimo {

// A class's 九九 sheets, with the rules they were drawn by (their length decides their pages).
struct TimesTableSetMade {
  TimesTableRules rules;
  ClassSet set;
};

// A drill's set as drawn, before it goes out as a document or as JSON.
using DrillSet = std::variant<GridSet, TimesTableSetMade>;

// The set of a request its FaultOf finds nothing wrong with.
DrillSet DrawDrillSet(const DrillRequest& request);

// The one sheet a drill code remakes, alone in its set, under the title given.
DrillSet DrillSetOfCode(const DrillCodeFields& fields, std::u16string title);

// What a set comes to: the sheets handed out (a grid on each of its days counts each time) and
// the pages printed with the answers as ordered.
struct DrillSetSize {
  std::size_t sheets = 0;
  std::size_t pages = 0;
};
DrillSetSize SizeOf(const DrillSet& set, AnswerOrder order);

// The code of the first sheet, which a remade set of one shows.
const std::string& FirstCode(const DrillSet& set);

std::string DrillSetJson(const DrillSet& set);

PrintDocument DrillSetDocument(DrillSet set, const SetPrintOptions& options);

}  // namespace tavimo
