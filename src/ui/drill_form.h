#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "drill/drill_request.h"
#include "ui/set_dialog_form.h"

namespace tavimo {

class Application;

// "DrillSet", 「百ます計算・九九…」: a class's 百ます grids or 九九 sheets as one set, with the
// class-set dialog's title, sheets or names, paper, answers and code, shown, saved or printed as
// one document. The drill's rules and what they refuse are the drill layer's; the form reads its
// controls into them and says the faults in words.
class DrillForm final : public SetDialogForm {
 public:
  explicit DrillForm(Application& application);

  void Load() override;

  // The drill and its rules as the controls choose them now (a grid's days aside: they are typed).
  DrillRules RulesChosen() const;

 protected:
  void OnDialogClick(std::string_view control) override;
  void OnOptionSelected(std::string_view option) override;
  std::optional<SetToSend> SetOfChoices() override;
  std::optional<SetToSend> SetOfCode(std::u16string_view code) override;

 private:
  // The frames of the drill chosen are reachable, the other drill's are not; the title follows
  // the drill unless the teacher typed one.
  void FollowDrill();

  std::u16string proposedTitle_;
};

}  // namespace tavimo
