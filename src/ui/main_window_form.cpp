#include "ui/main_window_form.h"

#include "column/column_commands.h"
#include "core/exact_draw.h"
#include "normal/normal_commands.h"
#include "output/transfer_sheet.h"
#include "settings/settings_dialog_controls.h"
#include "ui/application.h"
#include "ui/main_window_controls.h"
#include "ui/main_window_layout.h"
#include "ui/settings_dialog_form.h"

namespace tavimo {

namespace {

constexpr std::string_view kCommandButtons[] = {
    main_window::kNext,          main_window::kBack, main_window::kPrintAnswers,
    main_window::kPrintProblems, main_window::kEnd,  main_window::kClear};

std::string_view BoxOf(SheetSide side) {
  return side == SheetSide::Problems ? main_window::kProblemSheet : main_window::kAnswerSheet;
}

constexpr std::u16string_view kNoProblemFits =
    u"この設定に合う問題はありません。「数の設定」で数の範囲や繰り上がり・繰り下がりを変えて"
    u"ください。";
constexpr std::u16string_view kNothingApplied =
    u"計算がまだ決まっていません。「数の設定」で最小の数が最大の数以下になっているか確かめて、"
    u"「完了」を押してください。";

constexpr std::u16string_view kNoWordProcessor =
    u"ワープロへ転送できませんでした（文書を開くプログラムがありません）。";

constexpr std::u16string_view kNoPdf = u"PDFに保存できませんでした（この環境では使えません）。";
constexpr std::u16string_view kPdfSaved = u"問題と解答をPDFに保存しました。";
constexpr std::u16string_view kNoPreview =
    u"印刷プレビューを表示できません（この環境では使えません）。";

}  // namespace

MainWindowForm::MainWindowForm(SheetKind kind, Application& application)
    : Form(std::string(MainWindowName(kind)), u"Tavimo",
           WindowStyle{
               .minimizeButton = true, .maximizeButton = false, .closeBox = true, .menuBar = true},
           kMainWindowClientSize, MainWindowControls(kind)),
      kind_(kind),
      application_(application) {}

void MainWindowForm::Load() {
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
  for (std::string_view button : kCommandButtons) At(button).enabled = true;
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

void MainWindowForm::ReportSettingsApplied() {
  const WorksheetState& state = application_.State();
  const bool noProblemFits =
      state.OpKind != kOpNone &&
      !AnyProblemFits(state, {.divisorAtMostThreeDigits = kind_ == SheetKind::Column});
  ShowStatus(noProblemFits ? kNoProblemFits : u"");
}

void MainWindowForm::OnClick(std::string_view control) {
  if (control == main_window::kNext) {
    PressNext();
  } else if (control == main_window::kBack) {
    PressBack();
  } else if (control == main_window::kClear) {
    PressClear();
  } else if (control == main_window::kEnd || control == main_window::kEndItem) {
    application_.Quit();
  } else if (control == main_window::kSettingsItem) {
    application_.ShowDialog(kind_);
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
  }
}

void MainWindowForm::PrintBox(SheetSide side) {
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
  if (services.clipboard == nullptr || services.documents == nullptr) {
    ShowStatus(kNoWordProcessor);
    return;
  }
  const std::u16string& box = At(BoxOf(side)).text;
  const ServiceResult transferred =
      TransferSheet(*services.clipboard, *services.documents, kind_, side, box);
  ShowStatus(transferred.Succeeded() ? u"" : transferred.message);
}

SheetPages MainWindowForm::BothSheets() const {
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
  const ServiceResult saved = pdf->Save(SheetsDocument(BothSheets()));
  if (saved.outcome == ServiceResult::Outcome::Cancelled) return;
  ShowStatus(saved.Succeeded() ? kPdfSaved : saved.message);
}

void MainWindowForm::ShowPreview() {
  PrintPreview* preview = application_.Services().preview;
  if (preview == nullptr) {
    ShowStatus(kNoPreview);
    return;
  }
  const ServiceResult shown = preview->Show(SheetsDocument(BothSheets()));
  if (!shown.Succeeded() && shown.outcome != ServiceResult::Outcome::Cancelled) {
    ShowStatus(shown.message);
  }
}

void MainWindowForm::PressNext() {
  WorksheetState& state = application_.State();
  RandomSource& random = application_.Random();
  ReportPress(kind_ == SheetKind::Normal ? AddNormalProblem(state, random, Boxes())
                                         : AddColumnProblem(state, random, Boxes()));
}

void MainWindowForm::ReportPress(PressOutcome outcome) {
  switch (outcome) {
    case PressOutcome::Added:
      ShowStatus(u"");
      break;
    case PressOutcome::NoFittingProblem:
      ShowStatus(kNoProblemFits);
      break;
    case PressOutcome::NothingApplied:
      ShowStatus(kNothingApplied);
      break;
    case PressOutcome::SheetFull:
      break;
  }
}

void MainWindowForm::PressBack() {
  WorksheetState& state = application_.State();
  const bool tookBack = kind_ == SheetKind::Normal ? TakeBackNormalProblem(state, Boxes())
                                                   : TakeBackColumnProblem(state, Boxes());
  if (tookBack) ShowStatus(u"");
}

void MainWindowForm::PressClear() {
  WorksheetState& state = application_.State();
  bool cleared = false;
  if (kind_ == SheetKind::Normal) {
    cleared = ClearNormalSheet(state, Boxes());
  } else if (state.ProblemCount > 0) {
    // The header takes the title from the column dialog, which reading it creates when missing.
    const std::u16string title =
        application_.SettingsDialogOf(SheetKind::Column).Text(settings_dialog::kTitle);
    cleared = ClearColumnSheet(state, Boxes(), title);
  }
  if (cleared) ShowStatus(u"");
}

}  // namespace tavimo
