#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "class_set/class_set.h"
#include "core/sheet_header.h"
#include "output/print_document.h"
#include "ui/form.h"
#include "ui/output_messages.h"
#include "ui/set_dialog_parts.h"

namespace tavimo {

class Application;

// "MatomeSet" (normal sheets) or "MatomeSet2" (column sheets): a whole class's different sheets,
// with their answers, from the settings the settings dialog of the same kind applied; or the one
// sheet of a code. The set is shown, saved or printed as one document.
class ClassSetDialogForm final : public Form {
 public:
  ClassSetDialogForm(SheetKind kind, Application& application);

  SheetKind Kind() const { return kind_; }

  void Load() override;
  void LostFocus(std::string_view control) override;
  void CloseBox() override;

  // The settings dialog applied settings: the summary shows them, and the title box takes the new
  // title unless the teacher typed one of their own here.
  void FollowAppliedSettings();

  // The dialog of the other kind of sheet closes for this one: what the teacher entered there
  // (title, count or names, choices, paper, answers, code) is entered here.
  void TakeOver(const ClassSetDialogForm& left);

  // The seed of the sets made here: drawn when the dialog opens, so that a set previewed is the
  // set then saved or printed, and drawn again only at "問題を入れ替える".
  std::uint64_t Seed() const { return seed_; }

 protected:
  void OnClick(std::string_view control) override;

 private:
  void ShowStatus(std::u16string_view message);
  void Send(Output destination);
  // The set the dialog asks for, or nothing after saying in the status line why there is none.
  std::optional<SetToSend> MakeAsAsked();
  std::optional<ClassSet> SetOfCode(std::u16string_view code);
  std::optional<ClassSet> SetOfSettings();

  SheetKind kind_;
  Application& application_;
  std::uint64_t seed_ = 0;
  // The title the settings dialog applied last, which the title box shows until the teacher
  // types another.
  std::u16string appliedTitle_;
};

}  // namespace tavimo
