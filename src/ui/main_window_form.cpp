/*
 * Runs one main window, for normal or column sheets, over the state that the Application owns.
 * Every click arrives at OnClick and is dispatched by control name: to a press of 次へ, 戻る or クリア,
 * to a print, to a transfer to the word processor, or to a PDF or preview of both sheets or of the
 * column key. The normal or column command functions draw the problems and edit the two text boxes
 * that Boxes hands them. This class picks which set of functions to call, gathers the choices in
 * force, and turns each outcome into a status-line message. A missing platform service is reported
 * on the status line, except a missing printer, which is passed over.
 */
#include "ui/main_window_form.h"

#include <string>

#include "column/column_commands.h"
#include "core/choices_in_force.h"
#include "core/column_divisor.h"
#include "core/sheet_draw.h"
#include "core/sheet_settings.h"
#include "normal/normal_commands.h"
#include "output/transfer_sheet.h"
#include "settings/settings_dialog_controls.h"
#include "ui/application.h"
#include "ui/column_key.h"
#include "ui/drill_form_controls.h"
#include "ui/main_window_controls.h"
#include "ui/main_window_layout.h"
#include "ui/no_problem_fits.h"
#include "ui/output_messages.h"
#include "ui/settings_dialog_form.h"

namespace tavimo {

namespace {

// The commands that wait for the first "完了".
constexpr std::string_view kCommandsAfterApply[] = {
    main_window::kNext,          main_window::kBack,        main_window::kPrintAnswers,
    main_window::kPrintProblems, main_window::kEnd,         main_window::kClear,
    main_window::kFillSheet,     main_window::kClassSetItem};

// Maps a sheet side to the text box that holds that sheet; printing and transfer both use it.
std::string_view BoxOf(SheetSide side) {
  return side == SheetSide::Problems ? main_window::kProblemSheet : main_window::kAnswerSheet;
}

constexpr std::u16string_view kNothingApplied =
    u"計算がまだ決まっていません。「数の設定」で最小の数が最大の数以下になっているか確かめて、"
    u"「完了」を押してください。";

constexpr std::u16string_view kRangeKept =
    u"最大の数が最小の数より小さいので、計算と数の範囲は前のままです。「数の設定」で直してください"
    u"。";

// The count goes in front: "15問できています。…"
constexpr std::u16string_view kSheetFull =
    u"問できています。新しいプリントは「クリア」から始めてください。";

// A sheet that repeats no problem and holds every one the settings and choices allow.
constexpr std::u16string_view kAllOnSheet =
    u"この設定で作れる問題は、どれもこのプリントに出ています（同じ問題は2度出しません）。"
    u"「数の設定」で数の範囲を広げるか、「問題の種類…」で選び直してください。";

constexpr std::u16string_view kTransferredProblems =
    u"問題を新しい文書にしてワープロに渡しました。";
constexpr std::u16string_view kTransferredAnswers = u"解答を新しい文書にしてワープロに渡しました。";

constexpr std::u16string_view kNoWordProcessor =
    u"ワープロへ転送できませんでした（文書を開くプログラムがありません）。";

constexpr std::u16string_view kNoPdf = u"PDFに保存できませんでした（この環境では使えません）。";
constexpr std::u16string_view kPdfSaved = u"問題と解答をPDFに保存しました。";
constexpr std::u16string_view kNoPreview =
    u"印刷プレビューを表示できません（この環境では使えません）。";
constexpr std::u16string_view kKeySaved = u"筆算の解答をPDFに保存しました。";
constexpr std::u16string_view kNoKeyYet =
    u"解答にする問題がまだありません。「次へ」で問題を作ってから選んでください。";

}  // namespace

// Both kinds share the same client size; the kind chooses the window name and the set of controls.
MainWindowForm::MainWindowForm(SheetKind kind, Application& application)
    : Form(std::string(MainWindowName(kind)), u"Tavimo",
           WindowStyle{.minimizeButton = true,
                       .maximizeButton = true,
                       .closeBox = true,
                       .menuBar = true,
                       .sheetRoom = kMainWindowSheetRoom},
           kMainWindowClientSize, MainWindowControls(kind)),
      kind_(kind),
      application_(application) {}

void MainWindowForm::Load() {
  // The outer height is set outright rather than derived from the frame, and the width is kept.
  // Centring must come after this, because it uses the outer size.
  SetOuterSize({OuterSize().width, kMainWindowOuterHeight});
  CentreOn(application_.Screen());
  if (kind_ == SheetKind::Column) application_.State().UndoFloor = 0;
}

// A main window closed from its title bar would leave its dialog able to bring it back unseen;
// closing it ends the program instead, its dialog with it.
void MainWindowForm::CloseBox() {
  application_.Quit();
}

void MainWindowForm::EnableCommands() {
  // At throws if a listed command is missing, so every name in kCommandsAfterApply must be in both
  // kinds' layouts.
  for (std::string_view command : kCommandsAfterApply) At(command).enabled = true;
}

void MainWindowForm::SetSheetFontSize(double points) {
  At(main_window::kProblemSheet).font.points = points;
  At(main_window::kAnswerSheet).font.points = points;
}

SheetBoxes MainWindowForm::Boxes() {
  return {At(main_window::kProblemSheet).text, At(main_window::kAnswerSheet).text};
}

void MainWindowForm::ShowStatus(std::u16string_view message) {
  At(main_window::kStatusLine).text = message;
}

void MainWindowForm::ReportSettingsApplied(RangeApplied range) {
  // When the maximum fell below the minimum, the old range stays, and that is the only message.
  if (range == RangeApplied::MaximumBelowMinimum) {
    ShowStatus(kRangeKept);
    return;
  }
  const WorksheetState& state = application_.State();
  const ProblemChoices choices =
      ChoicesInForce(application_.Choices(), SettingsOf(state, kind_).operation);
  // While OpKind is kOpNone, no problem check runs. Otherwise the choices, narrowed to the
  // operation in this kind's settings, decide whether any problem can still be drawn.
  const bool noProblemFits =
      state.OpKind != kOpNone &&
      !AnyAllowedProblem(state, DrawRulesFor(kind_, choices), choices.noTrivialProblems);
  // Settings that still allow problems leave the status line as it was.
  if (noProblemFits) ShowStatus(kNoProblemFits);
}

void MainWindowForm::OnClick(std::string_view control) {
  if (control == main_window::kNext) {
    PressNext();
  } else if (control == main_window::kFillSheet) {
    FillSheet();
  } else if (control == main_window::kBack) {
    PressBack();
  } else if (control == main_window::kClear) {
    PressClear();
  } else if (control == main_window::kEnd || control == main_window::kEndItem) {
    application_.Quit();
  } else if (control == main_window::kSettingsItem) {
    application_.ShowDialog(kind_);
  } else if (control == main_window::kClassSetItem) {
    // The class set dialog differs for each sheet kind, while the drill form is the same for both.
    application_.Show(ClassSetDialogName(kind_));
  } else if (control == main_window::kDrillsItem) {
    application_.Show(drill_form::kForm);
  } else if (control == main_window::kPrintProblems || control == main_window::kPrintAnswers) {
    PrintBox(control == main_window::kPrintProblems ? SheetSide::Problems : SheetSide::Answers);
  } else if (control == main_window::kTransferProblems ||
             control == main_window::kTransferAnswers) {
    TransferBox(control == main_window::kTransferProblems ? SheetSide::Problems
                                                          : SheetSide::Answers);
  } else if (control == main_window::kSavePdf) {
    SavePdf();
  } else if (control == main_window::kPreview) {
    ShowPreview();
  } else if (control == main_window::kSaveKey) {
    SaveKey();
  } else if (control == main_window::kPreviewKey) {
    // Any other control, such as a menu header or a mark check item, does nothing further here;
    // Form::Click has already turned the check items over.
    PreviewKey();
  }
}

void MainWindowForm::PrintBox(SheetSide side) {
  // The job is built even without a printer; with no printer, printing silently does nothing.
  Printer* printer = application_.Services().printer;
  const std::u16string& box = At(BoxOf(side)).text;
  const PrintJob job = PrintJobFor(kind_, side, box, application_.State().ProblemLimit);
  if (printer == nullptr) return;
  // A printer's failures pass in silence; a PDF file that could not be written never does.
  const PrintResult printed = PrintSheet(*printer, job);
  if (printed.outcome == PrintOutcome::FileNotWritten) ShowStatus(printed.message);
}

void MainWindowForm::TransferBox(SheetSide side) {
  const PlatformServices& services = application_.Services();
  // A transfer needs both the clipboard and the document opener; if either is missing, the user is
  // told that no word processor is available.
  if (services.clipboard == nullptr || services.documents == nullptr) {
    ShowStatus(kNoWordProcessor);
    return;
  }
  const std::u16string& box = At(BoxOf(side)).text;
  const ServiceResult transferred =
      TransferSheet(*services.clipboard, *services.documents, kind_, side, box);
  if (!transferred.Succeeded()) {
    ShowStatus(transferred.message);
    return;
  }
  std::u16string done(side == SheetSide::Problems ? kTransferredProblems : kTransferredAnswers);
  // The service's own message follows the done sentence.
  ShowStatus(done + transferred.message);
}

SheetPages MainWindowForm::BothSheets() const {
  // Both pages are built with the state's ProblemLimit, as PrintBox builds a single one.
  const Integer limit = application_.State().ProblemLimit;
  return {PrintJobFor(kind_, SheetSide::Problems, At(main_window::kProblemSheet).text, limit),
          PrintJobFor(kind_, SheetSide::Answers, At(main_window::kAnswerSheet).text, limit)};
}

void MainWindowForm::SavePdf() {
  PdfExport* pdf = application_.Services().pdf;
  if (pdf == nullptr) {
    ShowStatus(kNoPdf);
    return;
  }
  ShowStatus(OutputMessage(pdf->Save(SheetsDocument(BothSheets())), Output::PdfFile, kPdfSaved));
}

void MainWindowForm::ShowPreview() {
  PrintPreview* preview = application_.Services().preview;
  if (preview == nullptr) {
    ShowStatus(kNoPreview);
    return;
  }
  // A preview has no done text, so on success the status line gets only what the file's location
  // adds, which may be nothing.
  ShowStatus(OutputMessage(preview->Show(SheetsDocument(BothSheets())), Output::Preview, u""));
}

WorkedOptions MainWindowForm::KeyMarks() const {
  // One menu check controls both kinds of carry mark, those for sums and those for products;
  // borrow marks have a check of their own.
  const bool carries = At(main_window::kCarryMarks).value;
  return {.carryMarks = carries,
          .productCarryMarks = carries,
          .borrowMarks = At(main_window::kBorrowMarks).value};
}

void MainWindowForm::SaveKey() {
  const WorksheetState& state = application_.State();
  // This check comes before the PDF check, so an empty sheet is reported even where PDF output is
  // unavailable.
  if (state.ProblemCount <= 0) {
    ShowStatus(kNoKeyYet);
    return;
  }
  PdfExport* pdf = application_.Services().pdf;
  if (pdf == nullptr) {
    ShowStatus(kNoPdf);
    return;
  }
  ShowStatus(
      OutputMessage(pdf->Save(ColumnKeyDocument(state, KeyMarks())), Output::PdfFile, kKeySaved));
}

void MainWindowForm::PreviewKey() {
  const WorksheetState& state = application_.State();
  if (state.ProblemCount <= 0) {
    ShowStatus(kNoKeyYet);
    return;
  }
  PrintPreview* preview = application_.Services().preview;
  if (preview == nullptr) {
    ShowStatus(kNoPreview);
    return;
  }
  ShowStatus(
      OutputMessage(preview->Show(ColumnKeyDocument(state, KeyMarks())), Output::Preview, u""));
}

PressOutcome MainWindowForm::PressNext() {
  WorksheetState& state = application_.State();
  RandomSource& random = application_.Random();
  const ProblemChoices choices =
      ChoicesInForce(application_.Choices(), SettingsOf(state, kind_).operation);
  SheetProblemRecord& onSheet = application_.SheetRecord();
  // The choices in force are recomputed on every press, so settings changed since the last press
  // apply at once.
  const PressOutcome outcome = kind_ == SheetKind::Normal
                                   ? AddNormalProblem(state, random, Boxes(), choices, onSheet)
                                   : AddColumnProblem(state, random, Boxes(), choices, onSheet);
  // Every press reports its outcome, so the last press of FillSheet, if it fails, leaves its
  // reason on the status line.
  ReportPress(outcome);
  return outcome;
}

// Press after press of "次へ", each drawing as the button does, until the sheet is full or a press
// says why it could not add a problem. A sheet already full gets the one press that says so.
void MainWindowForm::FillSheet() {
  const WorksheetState& state = application_.State();
  // The loop stops at the first outcome other than Added, or once ProblemCount reaches
  // ProblemLimit. For example, with a limit of 20 and 5 problems already on the sheet, at most 15
  // presses are made.
  while (PressNext() == PressOutcome::Added && state.ProblemCount < state.ProblemLimit) {
  }
}

void MainWindowForm::ReportPress(PressOutcome outcome) {
  switch (outcome) {
    case PressOutcome::Added:
      break;
    case PressOutcome::NoFittingProblem:
      ShowStatus(kNoProblemFits);
      break;
    case PressOutcome::NothingApplied:
      ShowStatus(kNothingApplied);
      break;
    case PressOutcome::AllOnSheet:
      ShowStatus(kAllOnSheet);
      break;
    case PressOutcome::SheetFull: {
      // std::to_string yields only ASCII digits, so copying each char into a char16_t widens it
      // correctly.
      const std::string count = std::to_string(application_.State().ProblemCount);
      ShowStatus(std::u16string(count.begin(), count.end()) + std::u16string(kSheetFull));
      break;
    }
  }
}

void MainWindowForm::PressBack() {
  WorksheetState& state = application_.State();
  // The sheet kind decides which set of commands takes back the last problem; both work on the
  // shared state and the same boxes.
  if (kind_ == SheetKind::Normal) {
    TakeBackNormalProblem(state, Boxes());
  } else {
    TakeBackColumnProblem(state, Boxes());
  }
}

void MainWindowForm::PressClear() {
  WorksheetState& state = application_.State();
  if (kind_ == SheetKind::Normal) {
    ClearNormalSheet(state, Boxes());
  } else if (state.ProblemCount > 0) {
    // The header takes the title from the column dialog, which reading it creates when missing.
    const std::u16string title =
        application_.SettingsDialogOf(SheetKind::Column).Text(settings_dialog::kTitle);
    ClearColumnSheet(state, Boxes(), title);
  }
}

}  // namespace tavimo
