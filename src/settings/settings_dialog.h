#pragma once

#include <string>
#include <string_view>

#include "core/sheet_boxes.h"
#include "core/sheet_header.h"

namespace tavimo {

// A settings dialog as its rules see it: controls named as on the form ("Option20", "Text2").
class SettingsDialog {
 public:
  virtual ~SettingsDialog() = default;

  virtual SheetKind Kind() const = 0;
  virtual bool IsSelected(std::string_view option) const = 0;
  // Selects an option as a click does: the others of its frame are deselected, then its rule runs.
  virtual void Select(std::string_view option) = 0;
  virtual std::u16string Text(std::string_view box) const = 0;
  virtual void SetText(std::string_view box, std::u16string_view text) = 0;
  virtual void SetEnabled(std::string_view control, bool enabled) = 0;
};

// The main window that a dialog works on, as applying settings sees it.
class SheetWindow {
 public:
  virtual ~SheetWindow() = default;

  // "次へ", "戻る", both "印刷", "終了" and "クリア".
  virtual void EnableCommands() = 0;
  // The font size of both sheet boxes.
  virtual void SetSheetFontSize(double points) = 0;
  virtual SheetBoxes Boxes() = 0;
};

}  // namespace tavimo
