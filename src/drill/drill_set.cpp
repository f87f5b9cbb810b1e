/*
 * Routes each stage of a drill over the two kinds of set. A request or a code's fields become a
 * DrillSet, which is either a GridSet or a TimesTableSetMade that keeps the times-table rules
 * beside its ClassSet. SizeOf, FirstCode, DrillSetJson and DrillSetDocument then read that set.
 * Each function tests for a GridSet first and otherwise takes the times-table alternative.
 */
#include "drill/drill_set.h"

#include <utility>

#include "drill/drill_json.h"
#include "drill/grid_document.h"
#include "drill/times_table_set.h"

namespace tavimo {

DrillSet DrawDrillSet(const DrillRequest& request) {
  const DrillRules& rules = request.rules;
  switch (rules.kind) {
    case DrillKind::Grid:
      // For a grid, count is the number of unnamed pupils, and a non-empty names list overrides
      // it.
      return MakeGridSet(rules.grid, request.title, request.seed, request.count, request.names);
    case DrillKind::TimesTable:
      return TimesTableSetMade{rules.table, TimesTableSet(rules.table, request.title, request.seed,
                                                          request.count, request.names)};
  }
  // This line is reached only when kind holds a value that no case covers, and it gives a grid set
  // with no pupils.
  return GridSet{};
}

DrillSet DrillSetOfCode(const DrillCodeFields& fields, std::u16string title) {
  if (const auto* grid = std::get_if<GridCodeFields>(&fields)) {
    return GridSetOfCode(grid->rules, grid->leftHanded, grid->seed, grid->gridNumber,
                         std::move(title));
  }
  const auto& table = std::get<TimesTableCodeFields>(fields);
  return TimesTableSetMade{
      table.rules, TimesTableSetOfCode(table.rules, table.seed, table.place, std::move(title))};
}

DrillSetSize SizeOf(const DrillSet& set, AnswerOrder order) {
  const bool answers = order != AnswerOrder::None;
  DrillSetSize size;
  if (const auto* grids = std::get_if<GridSet>(&set)) {
    const std::size_t pupils = grids->pupils.size();
    size.sheets = pupils * static_cast<std::size_t>(grids->rules.days);
    // For example, 30 pupils over 3 days with record sheets and answers give 90 sheets and 90 + 30
    // + 30 = 150 pages.
    size.pages = size.sheets + (grids->rules.recordSheet ? pupils : 0) + (answers ? pupils : 0);
    return size;
  }
  size.sheets = std::get<TimesTableSetMade>(set).set.sheets.size();
  // Each times-table sheet gets one answer page under any order except None.
  size.pages = answers ? 2 * size.sheets : size.sheets;
  return size;
}

// This calls front(), so the set must hold at least one sheet.
const std::string& FirstCode(const DrillSet& set) {
  if (const auto* grids = std::get_if<GridSet>(&set)) return grids->pupils.front().code;
  return std::get<TimesTableSetMade>(set).set.sheets.front().code;
}

std::string DrillSetJson(const DrillSet& set) {
  if (const auto* grids = std::get_if<GridSet>(&set)) return GridSetJson(*grids);
  const auto& table = std::get<TimesTableSetMade>(set);
  return TimesTableJson(table.rules, table.set);
}

// The set is taken by value so that its sheets can be moved into the document.
PrintDocument DrillSetDocument(DrillSet set, const SetPrintOptions& options) {
  if (auto* grids = std::get_if<GridSet>(&set)) {
    return GridSetDocument(std::move(*grids), options.answerOrder);
  }
  auto& table = std::get<TimesTableSetMade>(set);
  return TimesTableDocument(std::move(table.set), table.rules.length, options);
}

}  // namespace tavimo
