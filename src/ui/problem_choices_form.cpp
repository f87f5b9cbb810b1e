/*
 * Runs the 「問題の種類…」 form. On load it fills the controls from the application's choices in force
 * and greys what the current operation leaves no use for. Only 「OK」 reads the controls back into a
 * ProblemChoices, and only when every bounds row reads without fault. The operation comes from the
 * open settings dialog's option buttons when that dialog is open, and otherwise from the class-set
 * settings of the sheet kind. Show and Read both walk kProblemTypes beside kTypeChecks, and the
 * kBounds table beside its box pairs, so those lists must stay in step.
 */
#include "ui/problem_choices_form.h"

#include <algorithm>
#include <string>

#include "class_set/class_set_settings.h"
#include "core/sheet_text.h"
#include "settings/settings_dialog_controls.h"
#include "ui/application.h"
#include "ui/bounds_boxes.h"
#include "ui/problem_choices_controls.h"
#include "ui/problem_choices_layout.h"

namespace tavimo {

namespace {

namespace form = problem_choices_form;

// One row of the bounds frame: its two box names, the words the status line uses for it, and the
// ProblemChoices member it fills, so Show and Read treat all three rows in one loop.
struct BoundsBoxes {
  std::string_view minimum, maximum;
  std::u16string_view what;
  std::optional<NumberBounds> ProblemChoices::*field;
};

// Read stops at the first row that fails, so this order decides which fault is reported. With both
// the first number and the answer wrong, only 1つ目の数 is named.
constexpr BoundsBoxes kBounds[] = {
    {form::kFirstMinimum, form::kFirstMaximum, u"1つ目の数", &ProblemChoices::firstNumber},
    {form::kSecondMinimum, form::kSecondMaximum, u"2つ目の数", &ProblemChoices::secondNumber},
    {form::kAnswerMinimum, form::kAnswerMaximum, u"答え", &ProblemChoices::answer},
};

// Both NotANumber and OutOfRange get the same message, naming the range 0 to kLargestBound.
// MinimumAboveMaximum quotes the two numbers read, e.g. 50 and 10 give 最小（50）が最大（10）. None yields
// an empty string.
std::u16string BoundsMessage(const BoundsBoxes& boxes, const BoundsReading& reading) {
  switch (reading.fault) {
    case BoundsFault::NotANumber:
    case BoundsFault::OutOfRange:
      return Joined({u"「", boxes.what, u"」には 0～", DigitsOf(kLargestBound),
                     u" の数を入れてください（空けておくと「数の設定」のままです）。"});
    case BoundsFault::MinimumAboveMaximum:
      return Joined({u"「", boxes.what, u"」の最小（", DigitsOf(reading.read.minimum),
                     u"）が最大（", DigitsOf(reading.read.maximum),
                     u"）より大きくなっています。入れ替えてください。"});
    case BoundsFault::None:
      break;
  }
  return u"";
}

// Division falls through to the return after the switch, and so does any value outside the listed
// cases.
std::u16string_view OperationWords(Operation operation) {
  switch (operation) {
    case Operation::Addition:
      return u"足し算";
    case Operation::Subtraction:
      return u"引き算";
    case Operation::Either:
      return u"足し引き";
    case Operation::Multiplication:
      return u"掛け算";
    case Operation::Division:
      break;
  }
  return u"割り算";
}

}  // namespace

// The window's name comes from the sheet kind, so the normal and column forms are separate
// windows. The controls are laid out for the kind, while the client size is the normal layout's.
ProblemChoicesForm::ProblemChoicesForm(SheetKind kind, Application& application)
    : Form(std::string(ProblemChoicesName(kind)), u"問題の種類",
           WindowStyle{.minimizeButton = false, .maximizeButton = false},
           ProblemChoicesClientSize(), ProblemChoicesControls(kind)),
      kind_(kind),
      application_(application) {}

void ProblemChoicesForm::Load() {
  CentreOn(application_.Screen());
  ShowChoicesInForce();
}

void ProblemChoicesForm::CloseBox() {
  application_.Discard(Name());
}

void ProblemChoicesForm::ShowChoicesInForce() {
  Show(application_.Choices());
  ShowWhatFits();
}

// The first set option button of the same kind's settings dialog decides, mapped by its position
// through kInOrder, so kInOrder must follow the order of settings_dialog::kOperations. With the
// dialog closed, or none of its buttons set, the operation saved in the class-set settings for the
// kind is used.
Operation ProblemChoicesForm::OperationNow() const {
  const Form* dialog = application_.FindWindow(SettingsDialogName(kind_));
  if (dialog != nullptr) {
    for (std::size_t i = 0; i < settings_dialog::kOperations.size(); ++i) {
      if (dialog->At(settings_dialog::kOperations[i]).value) {
        constexpr Operation kInOrder[] = {Operation::Addition, Operation::Subtraction,
                                          Operation::Either, Operation::Multiplication,
                                          Operation::Division};
        return kInOrder[i];
      }
    }
  }
  return ClassSetSettingsOf(application_.State(), kind_).operation;
}

// Each remainder option is set only when it matches c.remainder. A type box is ticked when the
// type appears anywhere in c.types. For each box pair, BoxTextOf's flag picks the end: false for
// the minimum box, true for the maximum box.
void ProblemChoicesForm::Show(const ProblemChoices& c) {
  At(form::kNoRemainder).value = c.remainder == RemainderRule::None;
  At(form::kEveryRemainder).value = c.remainder == RemainderRule::Every;
  At(form::kMixedRemainder).value = c.remainder == RemainderRule::Mixed;
  At(form::kCheckLine).value = c.checkLine;
  for (std::size_t i = 0; i < kProblemTypes.size(); ++i) {
    At(form::kTypeChecks[i]).value =
        std::find(c.types.begin(), c.types.end(), kProblemTypes[i]) != c.types.end();
  }
  for (const BoundsBoxes& boxes : kBounds) {
    At(boxes.minimum).text = BoxTextOf(c.*boxes.field, false);
    At(boxes.maximum).text = BoxTextOf(c.*boxes.field, true);
  }
  At(form::kNoRepeatOnSheet).value = c.noRepeatOnSheet;
  At(form::kNoTrivialProblems).value = c.noTrivialProblems;
}

// Greys the remainder frame unless the operation is division, and explains why in its note. Each
// type box is enabled only when TypeFits the operation, and the types note is written only when at
// least one box is grey. Ticks are left as they are, so a grey box can still show a tick that Read
// drops.
void ProblemChoicesForm::ShowWhatFits() {
  const Operation operation = OperationNow();
  const std::u16string_view words = OperationWords(operation);
  const bool division = operation == Operation::Division;
  At(form::kRemainderFrame).enabled = division;
  At(form::kRemainderNote).caption =
      division ? u"" : Joined({u"割り算のときだけ選べます（今の計算：", words, u"）。"});
  bool anyGrey = false;
  for (std::size_t i = 0; i < kProblemTypes.size(); ++i) {
    const bool fits = TypeFits(kProblemTypes[i], operation);
    At(form::kTypeChecks[i]).enabled = fits;
    anyGrey = anyGrey || !fits;
  }
  At(form::kTypesNote).caption =
      anyGrey ? Joined({u"灰色の型は、今の計算（", words, u"）の問題には当たりません。"}) : u"";
}

std::optional<ProblemChoices> ProblemChoicesForm::Read() {
  ProblemChoices c;
  // When neither Every nor Mixed is set, the rule falls back to None.
  c.remainder = At(form::kEveryRemainder).value   ? RemainderRule::Every
                : At(form::kMixedRemainder).value ? RemainderRule::Mixed
                                                  : RemainderRule::None;
  c.checkLine = At(form::kCheckLine).value;
  // Asked again here rather than trusting the boxes' enabled state, so a type is kept only if it
  // fits the operation at the moment 「OK」 is pressed.
  const Operation operation = OperationNow();
  for (std::size_t i = 0; i < kProblemTypes.size(); ++i) {
    // A type the operation has no problem of would leave the sheet empty: it is not asked for.
    if (At(form::kTypeChecks[i]).value && TypeFits(kProblemTypes[i], operation)) {
      c.types.push_back(kProblemTypes[i]);
    }
  }
  // On the first faulty row, the status line names the row and nothing is returned, so partial
  // choices never reach the application.
  for (const BoundsBoxes& boxes : kBounds) {
    const BoundsReading reading = ReadBounds(At(boxes.minimum).text, At(boxes.maximum).text);
    if (reading.fault != BoundsFault::None) {
      ShowStatus(BoundsMessage(boxes, reading));
      return std::nullopt;
    }
    c.*boxes.field = reading.bounds;
  }
  c.noRepeatOnSheet = At(form::kNoRepeatOnSheet).value;
  c.noTrivialProblems = At(form::kNoTrivialProblems).value;
  return c;
}

// 「OK」 puts the read choices in force, tells the application, and closes the form; when Read
// fails, the form stays open showing its message. 「すべて元に戻す」 only shows default choices and
// regreys; nothing is in force until 「OK」.
void ProblemChoicesForm::OnClick(std::string_view control) {
  if (control == form::kOk) {
    const std::optional<ProblemChoices> read = Read();
    if (!read) return;
    application_.Choices() = *read;
    application_.ProblemChoicesApplied();
    application_.Discard(Name());
  } else if (control == form::kCancel) {
    application_.Discard(Name());
  } else if (control == form::kDefaults) {
    Show(ProblemChoices{});
    ShowWhatFits();
  }
}

// Whichever option was chosen, the greying is worked out again from OperationNow.
void ProblemChoicesForm::OnOptionSelected(std::string_view /*option*/) {
  ShowWhatFits();
}

void ProblemChoicesForm::ShowStatus(std::u16string_view message) {
  At(form::kStatusLine).text = message;
}

}  // namespace tavimo
