/*
 * Handles what every class-set dialog shares: a seed drawn on load and again at 問題を入れ替える, the
 * pupil controls, the output buttons and closing. Any other click is passed to OnDialogClick.
 * Making a set checks the title first, then builds from the code box when it holds something and
 * from the dialog's choices otherwise, and sets the paper on what was made.
 */
#include "ui/set_dialog_form.h"

#include <utility>

#include "ui/application.h"
#include "ui/class_set_dialog_controls.h"

namespace tavimo {

namespace {

namespace dialog = class_set_dialog;

}  // namespace

SetDialogForm::SetDialogForm(std::string name, std::u16string caption, TwipSize clientSize,
                             std::vector<Control> controls, Application& application)
    : Form(
          std::move(name), std::move(caption),
          WindowStyle{
              .minimizeButton = false, .maximizeButton = false, .closeBox = true, .menuBar = false},
          clientSize, std::move(controls)),
      application_(application) {}

void SetDialogForm::Load() {
  CentreOn(application_.Screen());
  seed_ = DrawSetSeed(application_.Random());
}

void SetDialogForm::LostFocus(std::string_view control) {
  NamesLeft(*this, control);
}

void SetDialogForm::CloseBox() {
  application_.Discard(Name());
}

void SetDialogForm::ShowStatus(std::u16string_view message) {
  At(dialog::kStatusLine).text = message;
}

void SetDialogForm::OnClick(std::string_view control) {
  // ChoosePupilsBy takes the pupil controls first; of these, only the read-names button also
  // reports to the status line.
  if (ChoosePupilsBy(*this, control)) {
    if (control == dialog::kReadNames) {
      ShowStatus(ReadNamesFile(*this, application_.Services().files));
    }
  } else if (control == dialog::kNewProblems) {
    seed_ = DrawSetSeed(application_.Random());
    ShowStatus(kNewProblemsDrawn);
  } else if (const std::optional<Output> output = OutputOfButton(control)) {
    Send(*output);
  } else if (control == dialog::kClose) {
    application_.Discard(Name());
  } else {
    OnDialogClick(control);
  }
}

std::optional<SetToSend> SetDialogForm::MakeAsAsked() {
  if (const std::optional<std::u16string> refusal = TitleRefused(*this)) {
    ShowStatus(*refusal);
    return std::nullopt;
  }
  const std::u16string code = At(dialog::kCode).text;
  // A blank code makes the whole set; anything else rebuilds one sheet from that code.
  std::optional<SetToSend> made = IsBlank(code) ? SetOfChoices() : SetOfCode(code);
  if (made) made->document.paper = PaperAsked(*this);
  return made;
}

void SetDialogForm::Send(Output destination) {
  // MakeAndSendSet calls back into MakeAsAsked. A failed make has already written its own status,
  // so only a returned message is shown here.
  const auto message =
      MakeAndSendSet(application_.Services(), destination, [this] { return MakeAsAsked(); });
  if (message) ShowStatus(*message);
}

}  // namespace tavimo
