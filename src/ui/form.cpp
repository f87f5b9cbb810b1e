/*
 * Holds a window as plain data and routes the user's actions to it. Controls are found by name. A
 * click either selects an option button within its frame or turns over a check box, and then
 * passes the control's name to a virtual handler that a subclass overrides. The outer size is
 * worked out from the client size and the frame once, at construction; SetOuterSize may replace it
 * later, and CentreOn positions the window from it.
 */
#include "ui/form.h"

#include <cstdlib>
#include <stdexcept>

namespace tavimo {

namespace {

// The window frame around the client area: borders, title bar and menu bar.
constexpr int kBorder = 60;
constexpr int kTitleBar = 345;
constexpr int kMenuBar = 300;

TwipSize OuterSizeOf(TwipSize client, const WindowStyle& style) {
  // For example, a 15120 × 10650 client area with a menu bar gives 15120 + 120 = 15240 wide and
  // 10650 + 120 + 345 + 300 = 11415 high.
  return {client.width + 2 * kBorder,
          client.height + 2 * kBorder + kTitleBar + (style.menuBar ? kMenuBar : 0)};
}

}  // namespace

Form::Form(std::string name, std::u16string caption, WindowStyle style, TwipSize clientSize,
           std::vector<Control> controls)
    : name_(std::move(name)),
      caption_(std::move(caption)),
      style_(style),
      clientSize_(clientSize),
      outerSize_(OuterSizeOf(clientSize, style)),
      controls_(std::move(controls)) {}

const Control* Form::Find(std::string_view name) const {
  for (const Control& control : controls_) {
    if (control.name == name) return &control;
  }
  return nullptr;
}

Control* Form::Find(std::string_view name) {
  // The non-const overloads reuse the const search; the const_cast only restores the constness
  // that this non-const object already had.
  return const_cast<Control*>(static_cast<const Form&>(*this).Find(name));
}

const Control& Form::At(std::string_view name) const {
  const Control* control = Find(name);
  if (control == nullptr) {
    throw std::logic_error(name_ + " has no control " + std::string(name));
  }
  return *control;
}

Control& Form::At(std::string_view name) {
  return const_cast<Control&>(static_cast<const Form&>(*this).At(name));
}

bool Form::IsReachable(std::string_view name) const {
  // Walks from the control outward through each container in turn. A name that matches nothing
  // ends the walk before it starts, so an unknown control counts as reachable.
  for (const Control* control = Find(name); control != nullptr;
       control = control->container.empty() ? nullptr : Find(control->container)) {
    if (!control->enabled) return false;
  }
  return true;
}

void Form::SelectOption(std::string_view name) {
  Control& option = At(name);
  for (Control& other : controls_) {
    // Only option buttons with the same container are cleared, so all buttons with an empty
    // container form one group.
    if (other.kind == ControlKind::OptionButton && other.container == option.container) {
      other.value = false;
    }
  }
  option.value = true;
  OnOptionSelected(name);
}

void Form::Click(std::string_view control) {
  Control& clicked = At(control);
  // An option button never reaches OnClick; SelectOption runs OnOptionSelected in its place.
  if (clicked.kind == ControlKind::OptionButton) {
    SelectOption(control);
    return;
  }
  if (clicked.checkable || clicked.kind == ControlKind::CheckBox) clicked.value = !clicked.value;
  OnClick(control);
}

void Form::CentreOn(TwipSize screen) {
  // A window larger than the screen gets negative coordinates.
  left_ = (screen.width - outerSize_.width) / 2;
  top_ = (screen.height - outerSize_.height) / 2;
}

}  // namespace tavimo
