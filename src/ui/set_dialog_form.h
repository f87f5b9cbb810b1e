#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form.h"
#include "ui/set_dialog_parts.h"

namespace tavimo {

class Application;

// A dialog that makes a whole class's set (「まとめて作成」, 「百ます計算・九九…」): what such
// dialogs do alike with the frames they share. The seed is drawn when the dialog opens and again
// at "問題を入れ替える", so that a set previewed is the set then saved or printed; the pupils come
// as a number of sheets or a list of names; and プレビュー, PDFに保存… and 印刷 make the set the
// dialog asks for, from its choices or from the code typed, and send it. Each dialog says how it
// makes its set and handles its own controls.
class SetDialogForm : public Form {
 public:
  void Load() override;
  void LostFocus(std::string_view control) override;
  void CloseBox() override;

  std::uint64_t Seed() const { return seed_; }

 protected:
  SetDialogForm(std::string name, std::u16string caption, TwipSize clientSize,
                std::vector<Control> controls, Application& application);

  // The buttons every set dialog has, then the dialog's own (OnDialogClick).
  void OnClick(std::string_view control) final;
  virtual void OnDialogClick(std::string_view /*control*/) {}

  // The set of the dialog's choices, or of a sheet's code; nothing after saying in the status
  // line why there is none. The base checks the title first and sets the paper after.
  virtual std::optional<SetToSend> SetOfChoices() = 0;
  virtual std::optional<SetToSend> SetOfCode(std::u16string_view code) = 0;

  void ShowStatus(std::u16string_view message);

  Application& application_;

 private:
  void Send(Output destination);
  std::optional<SetToSend> MakeAsAsked();

  std::uint64_t seed_ = 0;
};

}  // namespace tavimo
