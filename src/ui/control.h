#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/sheet_faces.h"

namespace tavimo {

// A check box is a choice of its own, on or off, beside the option buttons of which a frame
// selects one.
enum class ControlKind {
  Label,
  CommandButton,
  TextBox,
  OptionButton,
  CheckBox,
  Frame,
  MenuItem,
  StatusBar
};

struct Rgb {
  std::uint8_t red, green, blue;
};

inline constexpr Rgb kNavy{0, 0, 128};
inline constexpr Rgb kDarkRed{192, 0, 0};
inline constexpr Rgb kPaleYellow{255, 255, 192};
inline constexpr Rgb kLightGrey{224, 224, 224};

// Positions and sizes in twips (1/1440 inch), relative to the control's container.
struct TwipRect {
  int left = 0, top = 0, width = 0, height = 0;
};

struct FontSpec {
  std::u16string face = kProportionalGothic;
  double points = 9;
  bool bold = true;
  bool italic = false;
};

// One control of a form: its design (name, kind, caption, place, look) and what it holds now.
struct Control {
  std::string name;
  ControlKind kind = ControlKind::Label;
  std::u16string caption;
  // The frame the control sits in, or the menu an item belongs to; empty for the form itself.
  std::string container;
  TwipRect geometry;
  FontSpec font;
  std::optional<Rgb> foreColor;
  std::optional<Rgb> backColor;
  // A button drawn in its background colour.
  bool graphical = false;
  // A text box holding many lines (a sheet), not one value. A sheet grows down into any room its
  // window has to spare, shows the end of its text (the newest problem) whenever the program
  // rewrites it, and lets Tab move on instead of taking it as text.
  bool multiLine = false;
  // A many-line box that holds a list rather than a sheet shows the start of what the program
  // writes into it.
  bool listFromTop = false;
  // A menu item that shows a check mark and changes it at each click: a choice that stays on or
  // off until the window closes.
  bool checkable = false;
  // A label whose words the program chooses as it runs (a summary of the settings in force, a
  // heading that names the kind of sheet), not only as designed; the driver's dump gives them.
  bool captionWritten = false;
  // A control of ours added to a form as designed (the button that opens 「問題の種類…」): it works
  // as any other, and the driver's dump leaves it out, so that the form's dump stays as designed.
  bool beyondDesign = false;

  // The keyboard. accessKey: the letter that reaches a menu item with Alt, shown after its caption
  // as "(S)". shortcut: the keys that press the control or choose the item from anywhere in its
  // window, as "Ctrl+Shift+P". defaultButton: the button that Enter presses, wherever the focus
  // is in the window (unless it is on another button). cancelButton: the button that Esc presses,
  // wherever the focus is in the window. firstFocus: the control that has the focus when the
  // window opens (else the first that can take it). The caption stays as designed.
  char16_t accessKey = 0;
  std::string shortcut;
  bool defaultButton = false;
  bool cancelButton = false;
  bool firstFocus = false;

  bool enabled = true;
  bool value = false;   // option buttons: selected; check boxes and checkable menu items: checked
  std::u16string text;  // text boxes and the status line
};

// A control as designed, before its look and state are set; the dialogs' controls are in 9 points
// unless they say otherwise.
inline Control DesignedControl(std::string_view name, ControlKind kind, std::u16string caption,
                               std::string_view container, TwipRect geometry, double points = 9) {
  Control control;
  control.name = std::string(name);
  control.kind = kind;
  control.caption = std::move(caption);
  control.container = std::string(container);
  control.geometry = geometry;
  control.font.points = points;
  return control;
}

// An option button of a frame as designed, selected or not.
inline Control DesignedOption(std::string_view name, std::u16string caption, std::string_view frame,
                              TwipRect geometry, bool selected = false) {
  Control option =
      DesignedControl(name, ControlKind::OptionButton, std::move(caption), frame, geometry);
  option.value = selected;
  return option;
}

}  // namespace tavimo
