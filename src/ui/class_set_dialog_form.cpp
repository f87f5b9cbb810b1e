/*
 * Runs the class-set dialog of one sheet kind. It keeps a summary of the applied settings and of
 * the session's problem choices, and keeps the title box following the applied title until the
 * teacher types one. It builds a ClassSet either from those settings plus the dialog's entries, or
 * from a printed sheet code. Sending then wraps the set with the chosen print options into one
 * document. Each refusal or failure puts a message in the status line and yields no set.
 */
#include "ui/class_set_dialog_form.h"

#include "class_set/class_set_maker.h"
#include "class_set/class_set_settings.h"
#include "class_set/set_document.h"
#include "class_set/sheet_code.h"
#include "core/sheet_text.h"
#include "core/utf8.h"
#include "ui/application.h"
#include "ui/class_set_dialog_controls.h"
#include "ui/class_set_dialog_layout.h"
#include "ui/class_set_messages.h"
#include "ui/class_set_summary.h"
#include "ui/drill_form_controls.h"
#include "ui/no_problem_fits.h"
#include "ui/problem_choices_controls.h"
#include "ui/problem_choices_summary.h"
#include "ui/set_dialog_parts.h"

namespace tavimo {

namespace {

namespace dialog = class_set_dialog;

constexpr std::u16string_view kNotMade =
    u"この設定ではまとめて作れません。「数の設定」で設定を確かめてください。";

}  // namespace

ClassSetDialogForm::ClassSetDialogForm(SheetKind kind, Application& application)
    : SetDialogForm(std::string(ClassSetDialogName(kind)), u"まとめて作成",
                    ClassSetDialogClientSize(kind), ClassSetDialogControls(kind), application),
      kind_(kind) {}

void ClassSetDialogForm::Load() {
  // The base Load comes first so that the controls exist before they are written.
  SetDialogForm::Load();
  appliedTitle_ = application_.State().PrintTitle;
  At(dialog::kTitle).text = appliedTitle_;
  // The box now equals appliedTitle_, so this call replaces it with the settings' title.
  FollowAppliedSettings();
}

void ClassSetDialogForm::FollowAppliedSettings() {
  const ClassSetSettings settings = ClassSetSettingsOf(application_.State(), kind_);
  std::u16string summary = SettingsSummary(settings);
  const std::u16string choices = ProblemChoicesSummary(application_.Choices(), settings.operation);
  // The choices get a line of their own only when the summary of them is not empty.
  if (!choices.empty()) summary += Joined({u"\n", choices});
  At(dialog::kSettingsSummary).caption = summary;
  std::u16string& title = At(dialog::kTitle).text;
  // The comparison uses the old applied title. For example, with applied "A" and box "A", a new
  // title "B" fills the box with "B"; a box holding "Mine" keeps it.
  if (title == appliedTitle_) title = settings.title;
  appliedTitle_ = settings.title;
}

void ClassSetDialogForm::TakeOver(const ClassSetDialogForm& left) {
  // Both kinds' dialogs name their controls alike; the column dialog's choice of worked answers
  // has no twin.
  for (const Control& entered : left.Controls()) {
    Control* here = Find(entered.name);
    // Controls missing here, or of another kind, are skipped. Only text boxes, option buttons and
    // check boxes carry over; captions do not.
    if (here == nullptr || here->kind != entered.kind) continue;
    switch (entered.kind) {
      case ControlKind::TextBox:
        here->text = entered.text;
        break;
      case ControlKind::OptionButton:
      case ControlKind::CheckBox:
        here->value = entered.value;
        break;
      default:
        break;
    }
  }
  // A title the teacher did not type keeps following the applied one.
  if (left.At(dialog::kTitle).text == left.appliedTitle_) At(dialog::kTitle).text = appliedTitle_;
}

void ClassSetDialogForm::OnDialogClick(std::string_view control) {
  if (control == dialog::kChangeSettings) {
    application_.ShowDialog(kind_);
  } else if (control == dialog::kDrills) {
    application_.Show(drill_form::kForm);
  } else if (control == problem_choices_form::kOpenButton) {
    application_.Show(ProblemChoicesName(kind_));
  }
}

std::optional<SetToSend> ClassSetDialogForm::SetOfCode(std::u16string_view code) {
  const RemadeSheet remade = RemakeSheet(ToUtf8(code));
  // BadCode and NoProblemFits each show a message and give no set; only Remade goes on.
  switch (remade.outcome) {
    case RemadeSheet::Outcome::BadCode:
      ShowStatus(CodeFaultMessage(remade.fault));
      return std::nullopt;
    case RemadeSheet::Outcome::NoProblemFits:
      ShowStatus(kNoProblemFits);
      return std::nullopt;
    case RemadeSheet::Outcome::Remade:
      break;
  }
  ClassSet set = SetOfRemadeSheet(remade, At(dialog::kTitle).text);
  // Copied before the set is moved, since reading it from the moved set in the same call would not
  // be reliable.
  const std::string remadeCode = set.sheets.front().code;
  return Sending(std::move(set), remadeCode);
}

std::optional<SetToSend> ClassSetDialogForm::SetOfChoices() {
  std::optional<ClassSet> set = ClassSetOfSettings();
  if (!set) return std::nullopt;
  return Sending(std::move(*set), {});
}

std::optional<ClassSet> ClassSetDialogForm::ClassSetOfSettings() {
  ClassSetRequest request;
  // The kind's applied settings are used, but with the title from the box and with the session's
  // choices narrowed to the settings' operation.
  request.settings = ClassSetSettingsOf(application_.State(), kind_);
  request.settings.title = At(dialog::kTitle).text;
  request.settings.problemChoices =
      ChoicesOfClassSet(application_.Choices(), request.settings.operation);
  request.choices = {.noRepeatOnSheet = At(dialog::kNoRepeatOnSheet).value,
                     .noRepeatInSet = At(dialog::kNoRepeatInSet).value,
                     .noTrivialProblems = At(dialog::kNoTrivialProblems).value};
  request.allowRepeats = At(dialog::kAllowRepeats).value;
  request.seed = Seed();
  std::u16string refusal;
  std::optional<Pupils> pupils = PupilsAsked(*this, refusal);
  if (!pupils) {
    ShowStatus(refusal);
    return std::nullopt;
  }
  // With no names the request counts sheets; with names, the list decides the count and sheetCount
  // is left unset.
  if (pupils->names.empty()) {
    request.sheetCount = pupils->count;
  } else {
    request.names = std::move(pupils->names);
  }
  ClassSetResult result = MakeClassSet(request);
  switch (result.outcome) {
    case ClassSetResult::Outcome::Made:
      return std::move(result.set);
    case ClassSetResult::Outcome::NoProblemFits:
      ShowStatus(kNoProblemFits);
      break;
    case ClassSetResult::Outcome::NotEnoughProblems:
      ShowStatus(TooFewProblemsMessage(
          result.available, result.needed, request.choices,
          request.names.empty() ? request.sheetCount : static_cast<int>(request.names.size())));
      break;
    case ClassSetResult::Outcome::InvalidRequest:
      ShowStatus(kNotMade);
      break;
  }
  return std::nullopt;
}

SetToSend ClassSetDialogForm::Sending(ClassSet set, std::string_view remadeCode) const {
  const SetPrintOptions options = PrintOptionsAsked(*this);
  const std::size_t sheets = set.sheets.size();
  // Any answer order other than None doubles the pages. For example, 30 sheets give 60 pages, or
  // 30 with no answers.
  const std::size_t pages = options.answerOrder == AnswerOrder::None ? sheets : 2 * sheets;
  SetToSend made;
  made.what = SetInWords(sheets, pages, remadeCode);
  // Repeats are read before the set is moved into the document.
  made.repeats = set.Repeats();
  made.document = ClassSetDocument(std::move(set), options);
  return made;
}

}  // namespace tavimo
