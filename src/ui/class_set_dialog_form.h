#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "class_set/class_set.h"
#include "core/sheet_header.h"
#include "output/print_document.h"
#include "ui/set_dialog_form.h"

namespace tavimo {

class Application;

// "MatomeSet" (normal sheets) or "MatomeSet2" (column sheets): a whole class's different sheets,
// with their answers, from the settings the settings dialog of the same kind applied; or the one
// sheet of a code. The set is shown, saved or printed as one document.
class ClassSetDialogForm final : public SetDialogForm {
 public:
  ClassSetDialogForm(SheetKind kind, Application& application);

  SheetKind Kind() const { return kind_; }

  void Load() override;

  // The settings dialog applied settings: the summary shows them, and the title box takes the new
  // title unless the teacher typed one of their own here.
  void FollowAppliedSettings();

  // The dialog of the other kind of sheet closes for this one: what the teacher entered there
  // (title, count or names, choices, paper, answers, code) is entered here.
  void TakeOver(const ClassSetDialogForm& left);

 protected:
  void OnDialogClick(std::string_view control) override;
  std::optional<SetToSend> SetOfChoices() override;
  std::optional<SetToSend> SetOfCode(std::u16string_view code) override;

 private:
  std::optional<ClassSet> ClassSetOfSettings();
  // The set as the dialog sends it, with its size in words (and the code it was remade from).
  SetToSend Sending(ClassSet set, std::string_view remadeCode) const;

  SheetKind kind_;
  // The title the settings dialog applied last, which the title box shows until the teacher
  // types another.
  std::u16string appliedTitle_;
};

}  // namespace tavimo
