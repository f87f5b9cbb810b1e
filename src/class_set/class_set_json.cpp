/*
 * Turns a class set into one line of JSON by nesting writer scopes on a single JsonWriter.
 * ClassSetJson opens the top object and passes the same writer to helpers for each sheet and its
 * problems, for the settings and for the choices. Objects open and close through JsonObject, while
 * arrays are written by hand: Raw brackets, with a comma before every element but the first.
 */
#include "class_set/class_set_json.h"

#include <string_view>

#include "core/json_writer.h"
#include "core/operation_name.h"

namespace tavimo {

namespace {

void WriteProblem(JsonWriter& json, const Problem& problem) {
  JsonObject object(json);
  object.Key("op").String(OperationName(problem.operation));
  object.Number("a", problem.a);
  object.Number("b", problem.b);
  object.Number("answer", AnswerOf(problem));
  // Only division problems get a "remainder" field; the other operations leave it out rather than
  // writing zero.
  if (problem.operation == Operation::Division) object.Number("remainder", RemainderOf(problem));
}

void WriteSheet(JsonWriter& json, const SetSheet& sheet) {
  JsonObject object(json);
  object.Key("code").String(std::string_view(sheet.code));
  object.Key("name").String(std::u16string_view(sheet.name));
  // The problem array is written raw inside the sheet's object, so "place" comes after its closing
  // bracket. An empty problem list gives "[]".
  object.Key("problems").Raw("[");
  for (std::size_t i = 0; i < sheet.problems.size(); ++i) {
    if (i > 0) json.Raw(",");
    WriteProblem(json, sheet.problems[i]);
  }
  json.Raw("]");
  object.Number("place", sheet.place);
}

void WriteSettings(JsonWriter& json, const ClassSetSettings& settings) {
  JsonObject object(json);
  object.Key("kind").String(settings.kind == SheetKind::Column ? "column" : "normal");
  object.Key("operation").String(OperationName(settings.operation));
  object.Number("rangeMode", settings.rangeMode);
  // The bounds are written only in the free range mode; other modes leave out "minimum" and
  // "maximum".
  if (settings.rangeMode == kRangeFree) {
    object.Number("minimum", settings.minimum);
    object.Number("maximum", settings.maximum);
  }
  object.Number("carryMode", CodeOf(settings.carryRule));
  object.Number("problemsPerSheet", settings.problemsPerSheet);
}

void WriteChoices(JsonWriter& json, const SetChoices& choices) {
  JsonObject object(json);
  object.Bool("noRepeatOnSheet", choices.noRepeatOnSheet);
  object.Bool("noRepeatInSet", choices.noRepeatInSet);
  object.Bool("noTrivialProblems", choices.noTrivialProblems);
}

}  // namespace

std::string ClassSetJson(const ClassSet& set) {
  JsonWriter json;
  {
    JsonObject object(json);
    object.Key("sheets").Raw("[");
    for (std::size_t i = 0; i < set.sheets.size(); ++i) {
      if (i > 0) json.Raw(",");
      WriteSheet(json, set.sheets[i]);
    }
    json.Raw("]");
    object.Key("title").String(std::u16string_view(set.settings.title));
    WriteSettings(object.Key("settings"), set.settings);
    WriteChoices(object.Key("choices"), set.choices);
    object.Number("seed", static_cast<long long>(set.seed));
    object.Number("available", set.available);
    object.Number("needed", set.needed);
  }
  return json.Take();
}

}  // namespace tavimo
