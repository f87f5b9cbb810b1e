/*
 * Writes grid and times-table sets as JSON for other tools through JsonWriter. Arrays are opened
 * and closed with raw brackets, and their commas are put in by hand. Objects are JsonObject
 * scopes, so each top-level builder keeps its root object in an inner block that ends before Take
 * returns the text.
 */
#include "drill/drill_json.h"

#include <string_view>

#include "core/json_writer.h"

namespace tavimo {

namespace {

std::string_view OpName(Operation operation) {
  switch (operation) {
    case Operation::Addition:
      return "add";
    case Operation::Subtraction:
      return "sub";
    case Operation::Multiplication:
      return "mul";
    case Operation::Division:
      return "div";
    case Operation::Either:
      break;
  }
  // Either has no single operation and is written as mixed, as is any value outside the enum.
  return "mixed";
}

std::string_view OrderName(FactOrder order) {
  switch (order) {
    case FactOrder::Up:
      return "up";
    case FactOrder::Down:
      return "down";
    case FactOrder::Shuffled:
      return "shuffle";
  }
  // Reached only by a value outside the enum, which is written as up.
  return "up";
}

template <typename Numbers>
void WriteNumbers(JsonWriter& json, const Numbers& numbers) {
  json.Raw("[");
  // first puts a comma before every element but the first; an empty range writes [].
  bool first = true;
  for (const auto n : numbers) {
    if (!first) json.Raw(",");
    first = false;
    json.Number(static_cast<long long>(n));
  }
  json.Raw("]");
}

// Rows of one number per cell.
void WriteCells(JsonWriter& json, const HundredGrid& grid,
                Long (HundredGrid::*cell)(std::size_t, std::size_t) const) {
  json.Raw("[");
  for (std::size_t r = 0; r < grid.left.size(); ++r) {
    if (r > 0) json.Raw(",");
    std::vector<Long> row;
    // Row r holds one cell per top number, read through the member pointer, so answers and
    // remainders share this walk; a grid with no left numbers writes [].
    for (std::size_t k = 0; k < grid.top.size(); ++k) row.push_back((grid.*cell)(r, k));
    WriteNumbers(json, row);
  }
  json.Raw("]");
}

void WriteGrid(JsonWriter& json, const HundredGrid& grid) {
  JsonObject object(json);
  object.Key("op").String(OpName(grid.operation));
  WriteNumbers(object.Key("left"), grid.left);
  WriteNumbers(object.Key("top"), grid.top);
  WriteCells(object.Key("answers"), grid, &HundredGrid::AnswerAt);
  // A division's cells are a quotient and a remainder: the remainders stand beside the answers,
  // cell for cell, so that the answers read as every other grid's.
  if (grid.operation == Operation::Division) {
    WriteCells(object.Key("remainders"), grid, &HundredGrid::RemainderAt);
  }
}

}  // namespace

std::string GridSetJson(const GridSet& set) {
  JsonWriter json;
  {
    JsonObject object(json);
    object.Key("drill").String(std::string_view("grid"));
    object.Key("op").String(OpName(set.rules.grid.operation));
    object.Number("size", SideOf(set.rules.grid.size));
    object.Bool("leftHanded", set.rules.leftHanded);
    object.Bool("sameGrid", set.rules.sameGrid);
    object.Number("days", set.rules.days);
    object.Key("title").String(std::u16string_view(set.title));
    object.Number("seed", static_cast<long long>(set.seed));
    // The array is opened raw after the key and each entry is written straight to json, so the
    // comma logic below is its only separator.
    object.Key("sheets").Raw("[");
    bool first = true;
    for (const GridSheet& sheet : set.pupils) {
      // A pupil's grid is repeated for each day with the same code and grid, and only day changes:
      // 3 pupils over 2 days give 6 entries. first spans both loops, so no entry starts with a
      // comma.
      for (int day = 1; day <= set.rules.days; ++day) {
        if (!first) json.Raw(",");
        first = false;
        JsonObject entry(json);
        entry.Key("code").String(std::string_view(sheet.code));
        entry.Key("name").String(std::u16string_view(sheet.name));
        entry.Number("place", sheet.place);
        entry.Number("day", day);
        WriteGrid(entry.Key("grid"), sheet.grid);
      }
    }
    json.Raw("]");
  }
  return json.Take();
}

std::string TimesTableJson(const TimesTableRules& rules, const ClassSet& set) {
  JsonWriter json;
  {
    JsonObject object(json);
    object.Key("drill").String(std::string_view("times-table"));
    std::vector<int> dan;
    for (int d = 1; d <= 9; ++d) {
      // dan is a bit set; with the bits for 2 and 5 set this writes [2,5], lowest first.
      if (rules.dan & DanBit(d)) dan.push_back(d);
    }
    WriteNumbers(object.Key("dan"), dan);
    object.Key("order").String(OrderName(rules.order));
    object.Bool("weakFacts", rules.weakFacts);
    object.Number("problemsPerSheet", set.settings.problemsPerSheet);
    object.Key("title").String(std::u16string_view(set.settings.title));
    object.Number("seed", static_cast<long long>(set.seed));
    object.Key("sheets").Raw("[");
    for (std::size_t i = 0; i < set.sheets.size(); ++i) {
      if (i > 0) json.Raw(",");
      const SetSheet& sheet = set.sheets[i];
      JsonObject entry(json);
      entry.Key("code").String(std::string_view(sheet.code));
      entry.Key("name").String(std::u16string_view(sheet.name));
      entry.Number("place", sheet.place);
      entry.Key("problems").Raw("[");
      for (std::size_t p = 0; p < sheet.problems.size(); ++p) {
        if (p > 0) json.Raw(",");
        JsonObject problem(json);
        // Every problem of this set is a multiplication, so the operation is written as a
        // constant.
        problem.Key("op").String(std::string_view("mul"));
        problem.Number("a", sheet.problems[p].a);
        problem.Number("b", sheet.problems[p].b);
        problem.Number("answer", AnswerOf(sheet.problems[p]));
      }
      json.Raw("]");
    }
    json.Raw("]");
  }
  return json.Take();
}

}  // namespace tavimo
