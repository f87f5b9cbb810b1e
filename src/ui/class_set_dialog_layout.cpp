#include "ui/class_set_dialog_layout.h"

#include <string>

#include "ui/class_set_dialog_controls.h"
#include "ui/problem_choices_controls.h"

namespace tavimo {

namespace {

namespace dialog = class_set_dialog;

constexpr int kClientWidth = 7440;
constexpr int kFrameLeft = 240;
constexpr int kFrameWidth = kClientWidth - 2 * kFrameLeft;
constexpr int kGap = 105;  // between frames
constexpr int kRow = 330;  // an option button's or check box's line
constexpr int kButtonHeight = 495;

// The three choices of the set are on unless the teacher turns them off.
Control Check(std::string_view name, std::u16string caption, int row, bool checked) {
  Control check =
      DesignedControl(name, ControlKind::CheckBox, std::move(caption), dialog::kChoicesFrame,
                      {240, 270 + row * kRow, kFrameWidth - 480, kRow});
  check.value = checked;
  return check;
}

Control Box(std::string_view name, std::string_view frame, TwipRect geometry) {
  return DesignedControl(name, ControlKind::TextBox, u"", frame, geometry, 9.75);
}

Control Button(std::string_view name, std::u16string caption, std::string_view frame,
               TwipRect geometry) {
  return DesignedControl(name, ControlKind::CommandButton, std::move(caption), frame, geometry,
                         10.5);
}

// The frames stand one under the other; each returns the top of the next.
int SettingsFrame(std::vector<Control>& c, int top) {
  constexpr int kHeight = 960;
  c.push_back(DesignedControl(dialog::kSettingsFrame, ControlKind::Frame, u"問題の設定", "",
                              {kFrameLeft, top, kFrameWidth, kHeight}));
  // Filled from the settings in force: two lines of them, and a third for the choices of
  // 「問題の種類…」 that are not at their defaults.
  Control summary = DesignedControl(dialog::kSettingsSummary, ControlKind::Label, u"",
                                    dialog::kSettingsFrame, {240, 240, 5040, 690});
  summary.font.bold = false;
  summary.captionWritten = true;
  c.push_back(summary);
  c.push_back(Button(dialog::kChangeSettings, u"数の設定…", dialog::kSettingsFrame,
                     {5400, 225, 1320, 345}));
  Control choices = Button(problem_choices_form::kOpenButton, u"問題の種類…",
                           dialog::kSettingsFrame, {5400, 585, 1320, 345});
  choices.beyondDesign = true;
  c.push_back(choices);
  return top + kHeight + kGap;
}

int TitleFrame(std::vector<Control>& c, int top) {
  constexpr int kHeight = 690;
  c.push_back(DesignedControl(dialog::kTitleFrame, ControlKind::Frame, u"プリントの名称", "",
                              {kFrameLeft, top, kFrameWidth, kHeight}));
  Control title = Box(dialog::kTitle, dialog::kTitleFrame, {240, 300, kFrameWidth - 480, 285});
  // Where the teacher starts, and where Enter presses 「プレビュー」, not 「数の設定…」 above it.
  title.firstFocus = true;
  c.push_back(title);
  return top + kHeight + kGap;
}

int SheetsFrame(std::vector<Control>& c, int top) {
  constexpr int kNamesTop = 1020;
  constexpr int kNamesHeight = 1260;
  constexpr int kHeight = kNamesTop + kNamesHeight + 165;
  c.push_back(DesignedControl(dialog::kSheetsFrame, ControlKind::Frame, u"枚数・名前", "",
                              {kFrameLeft, top, kFrameWidth, kHeight}));
  c.push_back(DesignedOption(dialog::kBySheetCount, u"枚数", dialog::kSheetsFrame,
                             {240, 270, 855, kRow}, true));
  Control count = Box(dialog::kSheetCount, dialog::kSheetsFrame, {1140, 295, 735, 285});
  count.text = u"35";  // a class, as Japanese primary schools size them
  c.push_back(count);
  c.push_back(DesignedControl(dialog::kSheetCountHint, ControlKind::Label, u"枚（1～1000）",
                              dialog::kSheetsFrame, {1980, 330, 1800, 255}));
  c.push_back(DesignedOption(dialog::kByNames, u"名前の一覧から、1人に1枚（1行に1人）",
                             dialog::kSheetsFrame, {240, 660, 4320, kRow}));
  c.push_back(Button(dialog::kReadNames, u"ファイルから読む…", dialog::kSheetsFrame,
                     {4680, 615, 2040, 375}));
  Control names =
      Box(dialog::kNames, dialog::kSheetsFrame, {480, kNamesTop, kFrameWidth - 720, kNamesHeight});
  names.multiLine = true;
  names.listFromTop = true;
  c.push_back(names);
  return top + kHeight + kGap;
}

int ChoicesFrame(std::vector<Control>& c, int top) {
  constexpr int kHeight = 270 + 4 * kRow + 135;
  c.push_back(DesignedControl(dialog::kChoicesFrame, ControlKind::Frame, u"問題の選び方", "",
                              {kFrameLeft, top, kFrameWidth, kHeight}));
  c.push_back(Check(dialog::kNoRepeatOnSheet, u"1枚の中で同じ問題を出さない", 0, true));
  c.push_back(Check(dialog::kNoRepeatInSet, u"全部の枚を通して同じ問題を出さない", 1, true));
  c.push_back(Check(dialog::kNoTrivialProblems,
                    u"やさしすぎる問題を出さない（×0、×1、＋0、－0、÷1）", 2, true));
  c.push_back(
      Check(dialog::kAllowRepeats, u"問題が足りないときは、ほかの枚と同じ問題も使う", 3, false));
  return top + kHeight + kGap;
}

int PrintFrames(std::vector<Control>& c, int top) {
  constexpr int kHeight = 690;
  constexpr int kPaperWidth = 1920;
  c.push_back(DesignedControl(dialog::kPaperFrame, ControlKind::Frame, u"用紙", "",
                              {kFrameLeft, top, kPaperWidth, kHeight}));
  c.push_back(
      DesignedOption(dialog::kPaperA4, u"A4", dialog::kPaperFrame, {240, 300, 735, kRow}, true));
  c.push_back(DesignedOption(dialog::kPaperB5, u"B5", dialog::kPaperFrame, {1020, 300, 735, kRow}));
  const int answersLeft = kFrameLeft + kPaperWidth + 120;
  c.push_back(
      DesignedControl(dialog::kAnswersFrame, ControlKind::Frame, u"解答のページ", "",
                      {answersLeft, top, kClientWidth - kFrameLeft - answersLeft, kHeight}));
  c.push_back(DesignedOption(dialog::kAnswersAfterAll, u"最後にまとめて", dialog::kAnswersFrame,
                             {240, 300, 1680, kRow}, true));
  c.push_back(DesignedOption(dialog::kAnswersAfterEach, u"1枚ごとに", dialog::kAnswersFrame,
                             {1980, 300, 1320, kRow}));
  c.push_back(DesignedOption(dialog::kNoAnswers, u"付けない", dialog::kAnswersFrame,
                             {3360, 300, 1200, kRow}));
  return top + kHeight + kGap;
}

int ColumnAnswersFrame(std::vector<Control>& c, int top) {
  constexpr int kHeight = 690;
  c.push_back(DesignedControl(dialog::kColumnAnswersFrame, ControlKind::Frame, u"筆算の解答", "",
                              {kFrameLeft, top, kFrameWidth, kHeight}));
  c.push_back(DesignedOption(dialog::kWorkedAnswers, u"途中の計算も書く",
                             dialog::kColumnAnswersFrame, {240, 300, 2400, kRow}, true));
  c.push_back(DesignedOption(dialog::kOneLineAnswers, u"答えだけ（1問1行）",
                             dialog::kColumnAnswersFrame, {2760, 300, 2640, kRow}));
  return top + kHeight + kGap;
}

int CodeFrame(std::vector<Control>& c, int top) {
  constexpr int kHeight = 870;
  c.push_back(DesignedControl(dialog::kCodeFrame, ControlKind::Frame, u"番号から1枚だけ作り直す",
                              "", {kFrameLeft, top, kFrameWidth, kHeight}));
  c.push_back(Box(dialog::kCode, dialog::kCodeFrame, {240, 300, 2760, 285}));
  Control hint = DesignedControl(dialog::kCodeHint, ControlKind::Label,
                                 u"プリントの右下の番号を入れると、その1枚と解答だけを作ります。",
                                 dialog::kCodeFrame, {3120, 270, kFrameWidth - 3360, 510}, 8.25);
  hint.font.bold = false;
  c.push_back(hint);
  return top + kHeight + kGap;
}

// The commands, the one that Enter presses in the middle and the one Esc presses last; returns the
// bottom of the client area.
int Buttons(std::vector<Control>& c, int top) {
  c.push_back(Button(dialog::kNewProblems, u"問題を入れ替える", "",
                     {kFrameLeft, top, 1800, kButtonHeight}));
  Control preview = Button(dialog::kPreview, u"プレビュー", "", {2160, top, 1260, kButtonHeight});
  preview.defaultButton = true;
  c.push_back(preview);
  c.push_back(Button(dialog::kSavePdf, u"PDFに保存…", "", {3480, top, 1380, kButtonHeight}));
  c.push_back(Button(dialog::kPrint, u"印刷…", "", {4920, top, 1080, kButtonHeight}));
  Control close = Button(dialog::kClose, u"閉じる", "", {6120, top, 1080, kButtonHeight});
  close.cancelButton = true;
  c.push_back(close);
  return top + kButtonHeight + 120;
}

int LayOut(SheetKind kind, std::vector<Control>* controls) {
  std::vector<Control> ignored;
  std::vector<Control>& c = controls != nullptr ? *controls : ignored;
  const bool normal = kind == SheetKind::Normal;
  Control heading = DesignedControl(dialog::kHeading, ControlKind::Label,
                                    normal ? u"まとめて作成（普通）" : u"まとめて作成（筆算）", "",
                                    {120, 90, 6000, 375}, 14.25);
  heading.foreColor = normal ? kNavy : kDarkRed;
  heading.captionWritten = true;
  c.push_back(heading);
  int top = 510;
  top = SettingsFrame(c, top);
  top = TitleFrame(c, top);
  top = SheetsFrame(c, top);
  top = ChoicesFrame(c, top);
  top = PrintFrames(c, top);
  if (!normal) top = ColumnAnswersFrame(c, top);
  top = CodeFrame(c, top);
  const int bottom = Buttons(c, top);
  // Tells the teacher why a set could not be made, or what was made: three lines, for a narrow
  // window and messages that carry numbers and what to do.
  c.push_back(DesignedControl(dialog::kStatusLine, ControlKind::StatusBar, u"", "",
                              {0, bottom, kClientWidth, 3 * 330}));
  return bottom;
}

}  // namespace

TwipSize ClassSetDialogClientSize(SheetKind kind) {
  return {kClientWidth, LayOut(kind, nullptr)};
}

std::vector<Control> ClassSetDialogControls(SheetKind kind) {
  std::vector<Control> controls;
  LayOut(kind, &controls);
  return controls;
}

}  // namespace tavimo
