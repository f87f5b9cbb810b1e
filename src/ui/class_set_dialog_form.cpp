#include "ui/class_set_dialog_form.h"

#include <algorithm>

#include "class_set/class_set_maker.h"
#include "class_set/class_set_settings.h"
#include "class_set/name_list.h"
#include "class_set/set_document.h"
#include "class_set/sheet_code.h"
#include "core/sheet_text.h"
#include "core/utf8.h"
#include "settings/box_number.h"
#include "ui/application.h"
#include "ui/class_set_dialog_controls.h"
#include "ui/class_set_dialog_layout.h"
#include "ui/class_set_messages.h"
#include "ui/class_set_summary.h"
#include "ui/no_problem_fits.h"
#include "ui/problem_choices_controls.h"
#include "ui/problem_choices_summary.h"

namespace tavimo {

namespace {

namespace dialog = class_set_dialog;

constexpr std::u16string_view kNoPdf = u"PDFに保存できませんでした（この環境では使えません）。";
constexpr std::u16string_view kNoPreview =
    u"印刷プレビューを表示できません（この環境では使えません）。";
constexpr std::u16string_view kNoPrinter = u"印刷できません（この環境では使えません）。";
constexpr std::u16string_view kNoFiles = u"ファイルを開けません（この環境では使えません）。";
constexpr std::u16string_view kBadSheetCount = u"枚数は1から1000までの数で入れてください。";
constexpr std::u16string_view kNotMade =
    u"この設定ではまとめて作れません。「数の設定」で設定を確かめてください。";
constexpr std::u16string_view kRepeatsUsed =
    u"問題が足りないので、ほかの枚と同じ問題も使っています。";
constexpr std::u16string_view kNewProblemsDrawn =
    u"問題を入れ替えました。次に作るときから新しい問題になります。";

bool IsBlank(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\u3000';
  });
}

std::u16string Number(std::size_t value) {
  return FromUtf8(std::to_string(value));
}

std::u16string JoinedLines(const std::vector<std::u16string>& lines) {
  std::u16string text;
  for (const std::u16string& line : lines) {
    if (!text.empty()) text += kCrLf;
    text += line;
  }
  return text;
}

}  // namespace

ClassSetDialogForm::ClassSetDialogForm(SheetKind kind, Application& application)
    : Form(
          std::string(ClassSetDialogName(kind)), u"まとめて作成",
          WindowStyle{
              .minimizeButton = false, .maximizeButton = false, .closeBox = true, .menuBar = false},
          ClassSetDialogClientSize(kind), ClassSetDialogControls(kind)),
      kind_(kind),
      application_(application) {}

void ClassSetDialogForm::Load() {
  CentreOn(application_.Screen());
  DrawSeed();
  appliedTitle_ = application_.State().PrintTitle;
  At(dialog::kTitle).text = appliedTitle_;
  FollowAppliedSettings();
}

void ClassSetDialogForm::FollowAppliedSettings() {
  const ClassSetSettings settings = ClassSetSettingsOf(application_.State(), kind_);
  std::u16string summary = SettingsSummary(settings);
  const std::u16string choices = ProblemChoicesSummary(application_.Choices(), settings.operation);
  if (!choices.empty()) summary += Joined({u"\n", choices});
  At(dialog::kSettingsSummary).caption = summary;
  std::u16string& title = At(dialog::kTitle).text;
  if (title == appliedTitle_) title = settings.title;
  appliedTitle_ = settings.title;
}

void ClassSetDialogForm::TakeOver(const ClassSetDialogForm& left) {
  // Both kinds' dialogs name their controls alike; the column dialog's choice of worked answers
  // has no twin.
  for (const Control& entered : left.Controls()) {
    Control* here = Find(entered.name);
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

void ClassSetDialogForm::DrawSeed() {
  seed_ = static_cast<std::uint64_t>(
      application_.Random().Draw(0, static_cast<std::int32_t>(kSeedCount)));
}

void ClassSetDialogForm::CloseBox() {
  application_.Discard(Name());
}

void ClassSetDialogForm::ShowStatus(std::u16string_view message) {
  At(dialog::kStatusLine).text = message;
}

// A list pasted or typed into the box is the teacher's choice of names, however the focus got
// there.
void ClassSetDialogForm::LostFocus(std::string_view control) {
  if (control == dialog::kNames && !IsBlank(At(dialog::kNames).text)) {
    SelectOption(dialog::kByNames);
  }
}

void ClassSetDialogForm::OnClick(std::string_view control) {
  if (std::find(dialog::kSheetCountParts.begin(), dialog::kSheetCountParts.end(), control) !=
      dialog::kSheetCountParts.end()) {
    SelectOption(dialog::kBySheetCount);
  } else if (std::find(dialog::kNamesParts.begin(), dialog::kNamesParts.end(), control) !=
             dialog::kNamesParts.end()) {
    SelectOption(dialog::kByNames);
    if (control == dialog::kReadNames) ReadNamesFile();
  } else if (control == dialog::kChangeSettings) {
    application_.ShowDialog(kind_);
  } else if (control == problem_choices_form::kOpenButton) {
    application_.Show(ProblemChoicesName(kind_));
  } else if (control == dialog::kNewProblems) {
    DrawSeed();
    ShowStatus(kNewProblemsDrawn);
  } else if (control == dialog::kPreview) {
    Send(Output::Preview);
  } else if (control == dialog::kSavePdf) {
    Send(Output::PdfFile);
  } else if (control == dialog::kPrint) {
    Send(Output::Printer);
  } else if (control == dialog::kClose) {
    application_.Discard(Name());
  }
}

void ClassSetDialogForm::ReadNamesFile() {
  FileChooser* files = application_.Services().files;
  if (files == nullptr) {
    ShowStatus(kNoFiles);
    return;
  }
  const ChosenFile chosen =
      files->ChooseAndRead({u"名前の一覧を読む", u"名前の一覧", {"txt", "csv"}, kLargestNameList});
  if (chosen.result.outcome == ServiceResult::Outcome::Cancelled) return;
  if (!chosen.result.Succeeded()) {
    ShowStatus(chosen.result.message);
    return;
  }
  const std::u16string file = Joined({u"「", FromUtf8(chosen.name), u"」"});
  const NameList list = ReadNameList(chosen.bytes, NameListFormatOf(chosen.name));
  if (list.fault != NameListFault::None) {
    ShowStatus(Joined({file, u"　", NameListMessage(list.fault, list.line)}));
    return;
  }
  At(dialog::kNames).text = JoinedLines(list.names);
  ShowStatus(Joined({file, u"から", Number(list.names.size()), u"人の名前を読みました。"}));
}

std::optional<int> ClassSetDialogForm::SheetCount() {
  const BoxNumber count = ReadBoxNumber(At(dialog::kSheetCount).text);
  if (!count.IsNumber() || count.value < 1 || count.value > kMaxSheets) {
    ShowStatus(kBadSheetCount);
    return std::nullopt;
  }
  return count.value;
}

std::optional<std::vector<std::u16string>> ClassSetDialogForm::Names() {
  NameList list = ReadNameList(ToUtf8(At(dialog::kNames).text), NameListFormat::Text);
  if (list.fault != NameListFault::None) {
    ShowStatus(NameListMessage(list.fault, list.line));
    return std::nullopt;
  }
  return std::move(list.names);
}

std::optional<ClassSet> ClassSetDialogForm::SetOfCode(std::u16string_view code) {
  const RemadeSheet remade = RemakeSheet(ToUtf8(code));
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
  return SetOfRemadeSheet(remade, At(dialog::kTitle).text);
}

std::optional<ClassSet> ClassSetDialogForm::SetOfSettings() {
  ClassSetRequest request;
  request.settings = ClassSetSettingsOf(application_.State(), kind_);
  request.settings.title = At(dialog::kTitle).text;
  request.choices = {.noRepeatOnSheet = At(dialog::kNoRepeatOnSheet).value,
                     .noRepeatInSet = At(dialog::kNoRepeatInSet).value,
                     .noTrivialProblems = At(dialog::kNoTrivialProblems).value};
  request.allowRepeats = At(dialog::kAllowRepeats).value;
  request.seed = seed_;
  if (At(dialog::kByNames).value) {
    auto names = Names();
    if (!names) return std::nullopt;
    request.names = std::move(*names);
  } else {
    const auto count = SheetCount();
    if (!count) return std::nullopt;
    request.sheetCount = *count;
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

std::optional<ClassSetDialogForm::MadeSet> ClassSetDialogForm::MakeAsAsked() {
  const std::u16string code = At(dialog::kCode).text;
  const bool remake = !IsBlank(code);
  const PrintedTextCheck title = CheckPrintedText(At(dialog::kTitle).text, kMaxTitleLength);
  if (title.fault != PrintedTextFault::None) {
    ShowStatus(TitleMessage(title));
    return std::nullopt;
  }
  std::optional<ClassSet> set = remake ? SetOfCode(code) : SetOfSettings();
  if (!set) return std::nullopt;

  SetPrintOptions options;
  if (At(dialog::kAnswersAfterEach).value) options.answerOrder = AnswerOrder::AfterEachSheet;
  if (At(dialog::kNoAnswers).value) options.answerOrder = AnswerOrder::None;
  const Control* oneLine = Find(dialog::kOneLineAnswers);
  if (oneLine != nullptr && oneLine->value) options.columnAnswers = ColumnAnswerForm::OneLine;
  options.checkLines = application_.Choices().checkLine;

  const std::size_t sheets = set->sheets.size();
  const std::size_t pages = options.answerOrder == AnswerOrder::None ? sheets : 2 * sheets;
  MadeSet made;
  const std::u16string ofCode =
      remake ? Joined({u"番号 ", FromUtf8(set->sheets.front().code), u" の"}) : std::u16string();
  made.what = Joined({ofCode, Number(sheets), u"枚（", Number(pages), u"ページ）"});
  made.repeats = set->Repeats();
  made.document = ClassSetDocument(std::move(*set), options);
  made.document.paper = At(dialog::kPaperB5).value ? PaperSize::B5 : PaperSize::A4;
  return made;
}

void ClassSetDialogForm::Send(Output destination) {
  const PlatformServices& services = application_.Services();
  if (destination == Output::Preview && services.preview == nullptr) {
    ShowStatus(kNoPreview);
    return;
  }
  if (destination == Output::PdfFile && services.pdf == nullptr) {
    ShowStatus(kNoPdf);
    return;
  }
  if (destination == Output::Printer && services.documentPrinter == nullptr) {
    ShowStatus(kNoPrinter);
    return;
  }
  const std::optional<MadeSet> made = MakeAsAsked();
  if (!made) return;
  ServiceResult result;
  std::u16string done;
  switch (destination) {
    case Output::Preview:
      result = services.preview->Show(made->document);
      break;
    case Output::PdfFile:
      result = services.pdf->Save(made->document);
      done = Joined({made->what, u"をPDFに保存しました。"});
      break;
    case Output::Printer:
      result = services.documentPrinter->Print(made->document);
      done = Joined({made->what, u"を印刷しました。"});
      break;
  }
  const bool repeated = result.Succeeded() && made->repeats;
  ShowStatus(Joined({OutputMessage(result, destination, done), repeated ? kRepeatsUsed : u""}));
}

}  // namespace tavimo
