/*
 * Serialises the application's screen size, front window and every window with its controls into
 * one JSON string. FormsJson writes the outer object and hands each window to WriteWindow, which
 * writes style, sizes and placement and hands each control to WriteControl. Objects are opened
 * through JsonObject in nested scopes. The two arrays are written by hand with Raw brackets and a
 * first flag that puts commas only between elements.
 */
#include "web/forms_json.h"

#include <cstdio>
#include <optional>

#include "core/json_writer.h"

namespace tavimo {

namespace {

// A value outside the listed kinds is written as "Label".
std::string_view KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
      return "Label";
    case ControlKind::CommandButton:
      return "CommandButton";
    case ControlKind::TextBox:
      return "TextBox";
    case ControlKind::OptionButton:
      return "OptionButton";
    case ControlKind::CheckBox:
      return "CheckBox";
    case ControlKind::Frame:
      return "Frame";
    case ControlKind::MenuItem:
      return "MenuItem";
    case ControlKind::StatusBar:
      return "StatusBar";
  }
  return "Label";
}

void Colour(JsonObject& object, std::string_view name, const std::optional<Rgb>& colour) {
  // A missing colour is written as JSON null, not as an empty string.
  if (!colour) {
    object.Key(name).Raw("null");
    return;
  }
  // Eight bytes hold "#", six hex digits and the terminating NUL; red 0, green 0, blue 128 gives
  // "#000080".
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour->red, colour->green, colour->blue);
  object.Key(name).String(std::string_view(text));
}

void WriteControl(JsonWriter& json, const Form& form, const Control& control) {
  JsonObject object(json);
  object.Key("name").String(control.name);
  object.Key("kind").String(KindName(control.kind));
  object.Key("caption").String(control.caption);
  object.Key("container").String(control.container);
  object.Number("left", control.geometry.left);
  object.Number("top", control.geometry.top);
  object.Number("width", control.geometry.width);
  object.Number("height", control.geometry.height);
  {
    JsonObject font(object.Key("font"));
    font.Key("face").String(control.font.face);
    font.Key("points").Number(control.font.points);
    font.Bool("bold", control.font.bold);
    font.Bool("italic", control.font.italic);
  }
  Colour(object, "foreColor", control.foreColor);
  Colour(object, "backColor", control.backColor);
  object.Bool("graphical", control.graphical);
  object.Bool("multiLine", control.multiLine);
  object.Bool("listFromTop", control.listFromTop);
  object.Bool("checkable", control.checkable);
  object.Bool("captionWritten", control.captionWritten);
  // An access key of 0 means none and becomes an empty string; any other key becomes a
  // one-character string.
  object.Key("accessKey")
      .String(control.accessKey == 0 ? std::u16string() : std::u16string(1, control.accessKey));
  object.Key("shortcut").String(control.shortcut);
  object.Bool("defaultButton", control.defaultButton);
  object.Bool("cancelButton", control.cancelButton);
  object.Bool("firstFocus", control.firstFocus);
  object.Bool("enabled", control.enabled);
  // Reachability comes from the form, not from the control itself.
  object.Bool("reachable", form.IsReachable(control.name));
  object.Bool("value", control.value);
  object.Key("text").String(control.text);
}

void WriteWindow(JsonWriter& json, const Form& form) {
  JsonObject window(json);
  window.Key("name").String(form.Name());
  window.Key("caption").String(form.Caption());
  window.Bool("visible", form.IsVisible());
  {
    JsonObject style(window.Key("style"));
    style.Bool("minimizeButton", form.Style().minimizeButton);
    style.Bool("maximizeButton", form.Style().maximizeButton);
    style.Bool("closeBox", form.Style().closeBox);
    style.Bool("menuBar", form.Style().menuBar);
    style.Number("sheetRoom", form.Style().sheetRoom);
  }
  {
    JsonObject size(window.Key("clientSize"));
    size.Number("width", form.ClientSize().width);
    size.Number("height", form.ClientSize().height);
  }
  {
    const TwipRect placement = form.Placement();
    JsonObject place(window.Key("placement"));
    place.Number("left", placement.left);
    place.Number("top", placement.top);
    place.Number("width", placement.width);
    place.Number("height", placement.height);
  }
  // The controls key gets a raw array; WriteControl opens each element's object on this same
  // writer.
  JsonWriter& controls = window.Key("controls");
  controls.Raw("[");
  bool first = true;
  for (const Control& control : form.Controls()) {
    if (!first) controls.Raw(",");
    first = false;
    WriteControl(controls, form, control);
  }
  controls.Raw("]");
}

}  // namespace

std::string FormsJson(const Application& application) {
  JsonWriter json;
  {
    JsonObject forms(json);
    {
      JsonObject screen(forms.Key("screen"));
      screen.Number("width", application.Screen().width);
      screen.Number("height", application.Screen().height);
    }
    forms.Key("front").String(application.FrontWindow());
    forms.Number("frontSerial", static_cast<long long>(application.FrontSerial()));
    JsonWriter& windows = forms.Key("windows");
    windows.Raw("[");
    bool first = true;
    for (const Form* form : application.Windows()) {
      if (!first) windows.Raw(",");
      first = false;
      WriteWindow(windows, *form);
    }
    windows.Raw("]");
  }
  // Take is called only after the outer object's scope has ended.
  return json.Take();
}

}  // namespace tavimo
