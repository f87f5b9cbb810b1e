/*
 * Builds the dump as one JSON object written piece by piece through JsonWriter: the worksheet
 * state, then the windows the application lists with their controls, then the output record. Each
 * object passes its own `first` flag to Key, so a nested object starts with a fresh flag, while
 * the array of windows writes its separating commas itself. Which keys a control gets depends on
 * its kind and flags, so two controls rarely dump the same shape.
 */
#include "script/state_dump.h"

#include "core/json_writer.h"
#include "ui/main_window_controls.h"

namespace tavimo {

namespace {

// Keys are written in this fixed order under the state members' own names, so any edit here
// changes the dump's shape.
void WriteState(JsonWriter& json, const WorksheetState& s) {
  json.Raw("{");
  bool first = true;
  // All three helpers share one `first` flag, so the object's keys form one sequence whichever
  // helper writes them.
  const auto number = [&](std::string_view name, long long value) {
    json.Key(name, first);
    json.Number(value);
  };
  const auto text = [&](std::string_view name, const std::u16string& value) {
    json.Key(name, first);
    json.String(value);
  };
  const auto array = [&](std::string_view name, const auto& values) {
    json.Key(name, first);
    json.Array(values);
  };
  number("OperandA", s.OperandA);
  number("OperandB", s.OperandB);
  number("ResultValue", s.ResultValue);
  number("RangeMin", s.RangeMin);
  number("RangeSpan", s.RangeSpan);
  number("OpKind", s.OpKind);
  number("CarryMode", s.CarryMode);
  text("DigitA1", s.DigitA1);
  text("DigitB1", s.DigitB1);
  text("DigitA10", s.DigitA10);
  text("DigitB10", s.DigitB10);
  text("DigitA100", s.DigitA100);
  text("DigitB100", s.DigitB100);
  text("DigitA1000", s.DigitA1000);
  text("DigitB1000", s.DigitB1000);
  text("LenA", s.LenA);
  text("LenB", s.LenB);
  number("OpChoice", s.OpChoice);
  text("ProblemText", s.ProblemText);
  text("AnswerText", s.AnswerText);
  array("SavedProblemText", s.SavedProblemText);
  number("ProblemCount", s.ProblemCount);
  text("PrintTitle", s.PrintTitle);
  number("RangeMode", s.RangeMode);
  number("ProblemLimit", s.ProblemLimit);
  array("ColA", s.ColA);
  array("ColB", s.ColB);
  array("ColWidth", s.ColWidth);
  array("ColSlackA", s.ColSlackA);
  array("ColSlackB", s.ColSlackB);
  array("ColPadA", s.ColPadA);
  array("ColPadB", s.ColPadB);
  number("UndoFloor", s.UndoFloor);
  json.Raw("}");
}

// Both the normal and the column main window count; only these get font sizes in the dump.
bool IsMainWindow(const Form& form) {
  return form.Name() == main_window::kNormalWindow || form.Name() == main_window::kColumnWindow;
}

void WriteControl(JsonWriter& json, const Form& form, const Control& control) {
  json.Raw("{");
  bool first = true;
  json.Key("enabled", first);
  json.Bool(control.enabled);
  // Only text boxes and status bars report their text; for other kinds the text field is left out.
  if (control.kind == ControlKind::TextBox || control.kind == ControlKind::StatusBar) {
    json.Key("text", first);
    json.String(control.text);
  }
  // A control whose caption was never written has no caption key at all.
  if (control.captionWritten) {
    json.Key("caption", first);
    json.String(control.caption);
  }
  // Option buttons and check boxes always report their value; other kinds only when marked
  // checkable.
  if (control.kind == ControlKind::OptionButton || control.kind == ControlKind::CheckBox ||
      control.checkable) {
    json.Key("value", first);
    json.Bool(control.value);
  }
  // The font size goes out only for the two sheet boxes of a main window; controls of those names
  // on other forms are skipped.
  if (IsMainWindow(form) &&
      (control.name == main_window::kProblemSheet || control.name == main_window::kAnswerSheet)) {
    json.Key("font_size", first);
    json.Number(control.font.points);
  }
  json.Raw("}");
}

void WriteWindow(JsonWriter& json, const Form& form) {
  json.Raw("{");
  bool first = true;
  json.Key("name", first);
  json.String(form.Name());
  json.Key("visible", first);
  json.Bool(form.IsVisible());
  json.Key("controls", first);
  json.Raw("{");
  bool firstControl = true;
  for (const Control& control : form.Controls()) {
    // Controls marked beyondDesign are left out of the dump entirely.
    if (control.beyondDesign) continue;
    json.Key(control.name, firstControl);
    WriteControl(json, form, control);
  }
  // Closes both the controls object and the window object.
  json.Raw("}}");
}

}  // namespace

std::string DumpJson(const Application& application, const OutputRecord& outputs) {
  JsonWriter json;
  json.Raw("{");
  bool first = true;
  json.Key("state", first);
  WriteState(json, application.State());
  json.Key("windows", first);
  json.Raw("[");
  bool firstWindow = true;
  // Every window the application lists is written, hidden ones included, since visibility is a key
  // of its own.
  for (const Form* form : application.Windows()) {
    if (!firstWindow) json.Raw(",");
    firstWindow = false;
    WriteWindow(json, *form);
  }
  json.Raw("]");
  json.Key("clipboard", first);
  json.String(outputs.clipboard);
  json.Key("printed", first);
  // The counts are int in OutputRecord and widened for Number.
  json.Number(static_cast<long long>(outputs.printed));
  json.Key("documents", first);
  json.Number(static_cast<long long>(outputs.documents));
  json.Raw("}");
  return json.Take();
}

}  // namespace tavimo
