#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/control.h"

namespace tavimo {

struct WindowStyle {
  bool minimizeButton = true;
  // A window that can be maximised can also be resized; its controls scale with it.
  bool maximizeButton = false;
  bool closeBox = true;
  bool menuBar = false;
  // How much taller (twips) the many-line boxes would have to be to show a whole sheet: a larger
  // window gives them that room before it scales the whole form up.
  int sheetRoom = 0;
};

struct TwipSize {
  int width = 0, height = 0;
};

// A window as data: its controls and the handlers of their events. Toolkits render it and
// forward the user's actions; the rules live in the handlers.
class Form {
 public:
  Form(std::string name, std::u16string caption, WindowStyle style, TwipSize clientSize,
       std::vector<Control> controls);
  virtual ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }
  const std::u16string& Caption() const { return caption_; }
  const WindowStyle& Style() const { return style_; }
  TwipSize ClientSize() const { return clientSize_; }
  TwipSize OuterSize() const { return outerSize_; }
  TwipRect Placement() const { return {left_, top_, outerSize_.width, outerSize_.height}; }
  bool IsVisible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  // The window, gone now, whose place on the screen (and size, where the user may change it) this
  // one takes: the same window of the other kind of sheet. Empty for a window of its own.
  const std::string& PlaceTakenFrom() const { return placeTakenFrom_; }
  void TakePlaceOf(std::string_view window) { placeTakenFrom_ = window; }

  const std::vector<Control>& Controls() const { return controls_; }
  const Control* Find(std::string_view name) const;
  Control* Find(std::string_view name);
  // The named control, which the form is known to have.
  const Control& At(std::string_view name) const;
  Control& At(std::string_view name);

  // Whether the user can reach a control now: it and the frame around it are enabled.
  bool IsReachable(std::string_view name) const;

  // Selects an option button and deselects the others of its frame; then its rule runs, as for a
  // click.
  void SelectOption(std::string_view name);

  // Events.
  virtual void Load() = 0;
  // A click on a check box or a checkable menu item turns its value over before the form's rule
  // runs.
  virtual void Click(std::string_view control);
  virtual void LostFocus(std::string_view /*control*/) {}
  virtual void CloseBox() = 0;

 protected:
  virtual void OnOptionSelected(std::string_view /*option*/) {}
  virtual void OnClick(std::string_view /*control*/) {}
  void SetOuterSize(TwipSize size) { outerSize_ = size; }
  // Places the window in the middle of a screen of the given size.
  void CentreOn(TwipSize screen);

 private:
  std::string name_;
  std::u16string caption_;
  WindowStyle style_;
  TwipSize clientSize_;
  TwipSize outerSize_;
  std::vector<Control> controls_;
  int left_ = 0, top_ = 0;
  bool visible_ = false;
  std::string placeTakenFrom_;
};

}  // namespace tavimo
