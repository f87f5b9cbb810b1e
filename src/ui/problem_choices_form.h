#pragma once

#include <optional>
#include <string_view>

#include "core/operation.h"
#include "core/problem_choices.h"
#include "core/sheet_kind.h"
#include "ui/form.h"

namespace tavimo {

class Application;

// "ShuruiSet" (normal sheets) or "ShuruiSet2" (column sheets), 「問題の種類…」: what the teacher
// asks of the drawn problems beyond the settings dialog's settings. It shows the choices in force
// each time it opens, and only 「OK」 puts what it shows in force; the choices that do not fit the
// operation the settings dialog shows are grey, with the reason.
class ProblemChoicesForm final : public Form {
 public:
  ProblemChoicesForm(SheetKind kind, Application& application);

  void Load() override;
  // As 「キャンセル」: the choices in force stay.
  void CloseBox() override;

  // Shows the choices in force, and greys what the operation chosen now leaves no use for.
  void ShowChoicesInForce();
  // Greys what the operation the settings dialog shows now leaves no use for, and says why.
  void ShowWhatFits();

 protected:
  void OnClick(std::string_view control) override;
  void OnOptionSelected(std::string_view option) override;

 private:
  // The operation the settings dialog shows, or the one applied last when it is closed.
  Operation OperationNow() const;
  void Show(const ProblemChoices& choices);
  // The choices the form shows, or nothing after saying in the status line what is wrong.
  std::optional<ProblemChoices> Read();
  void ShowStatus(std::u16string_view message);

  SheetKind kind_;
  Application& application_;
};

}  // namespace tavimo
