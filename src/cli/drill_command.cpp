#include "cli/drill_command.h"

#include <utility>

#include "class_set/sheet_code.h"
#include "cli/make_command.h"
#include "core/random_source.h"
#include "drill/drill_code.h"
#include "drill/drill_json.h"
#include "drill/grid_document.h"
#include "drill/times_table_set.h"

namespace tavimo {

namespace {

DrillMade Refused(int status, std::string reason) {
  DrillMade made;
  made.status = status;
  made.reason = std::move(reason);
  return made;
}

DrillMade OfGrids(GridSet set, AnswerOrder order) {
  DrillMade made;
  made.json = GridSetJson(set);
  const std::size_t pupils = set.pupils.size();
  made.sheets = pupils * static_cast<std::size_t>(set.rules.days);
  made.pages = made.sheets + (set.rules.recordSheet ? pupils : 0) +
               (order == AnswerOrder::None ? 0 : pupils);
  made.document = GridSetDocument(std::move(set), order);
  return made;
}

DrillMade OfTimesTable(const TimesTableRules& rules, ClassSet set, const SetPrintOptions& print) {
  DrillMade made;
  made.json = TimesTableJson(rules, set);
  made.sheets = set.sheets.size();
  made.pages = print.answerOrder == AnswerOrder::None ? made.sheets : 2 * made.sheets;
  made.document = TimesTableDocument(std::move(set), rules.length, print);
  return made;
}

DrillMade RemakeFromCode(const MakeOptions& options, const DrillCodeFields& fields) {
  const std::u16string& title = options.request.settings.title;
  if (const auto* grid = std::get_if<GridCodeFields>(&fields)) {
    return OfGrids(
        GridSetOfCode(grid->rules, grid->leftHanded, grid->seed, grid->gridNumber, title),
        options.print.answerOrder);
  }
  const auto& table = std::get<TimesTableCodeFields>(fields);
  return OfTimesTable(table.rules, TimesTableSetOfCode(table.rules, table.seed, table.place, title),
                      options.print);
}

}  // namespace

bool IsDrillCode(std::string_view code) {
  return !code.empty() && ReadDrillCode(code).has_value();
}

DrillMade MakeDrill(const MakeOptions& options, std::vector<std::u16string> names) {
  if (!options.code.empty()) {
    const std::optional<DrillCodeFields> fields = ReadDrillCode(options.code);
    if (!fields) return Refused(kBadOptions, "--code names no drill sheet");
    return RemakeFromCode(options, *fields);
  }
  const DrillOptions& drill = *options.drill;
  const std::uint64_t seed =
      options.seedGiven ? options.request.seed : UnpredictableSeed() % kSeedCount;
  const int pupils = names.empty() ? options.request.sheetCount : static_cast<int>(names.size());
  const std::u16string& title = options.request.settings.title;
  if (drill.kind == DrillOptions::Kind::TimesTable) {
    return OfTimesTable(drill.table, TimesTableSet(drill.table, title, seed, pupils, names),
                        options.print);
  }
  if (static_cast<long long>(pupils) * drill.grid.days > kMaxSheets) {
    return Refused(kBadOptions,
                   std::to_string(pupils) + " pupils for " + std::to_string(drill.grid.days) +
                       " days make " +
                       std::to_string(static_cast<long long>(pupils) * drill.grid.days) +
                       " sheets; a set has at most " + std::to_string(kMaxSheets));
  }
  return OfGrids(MakeGridSet(drill.grid, title, seed, pupils, names), options.print.answerOrder);
}

}  // namespace tavimo
