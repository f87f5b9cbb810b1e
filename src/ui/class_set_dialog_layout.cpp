#include "ui/class_set_dialog_layout.h"

#include <string>

#include "ui/class_set_dialog_controls.h"
#include "ui/problem_choices_controls.h"
#include "ui/set_dialog_frames.h"

namespace tavimo {

namespace {

namespace dialog = class_set_dialog;

using set_dialog_frames::Button;
using set_dialog_frames::kClientWidth;
using set_dialog_frames::kFrameLeft;
using set_dialog_frames::kFrameWidth;
using set_dialog_frames::kGap;
using set_dialog_frames::kRow;

// The three choices of the set are on unless the teacher turns them off.
Control Check(std::string_view name, std::u16string caption, int row, bool checked) {
  Control check =
      DesignedControl(name, ControlKind::CheckBox, std::move(caption), dialog::kChoicesFrame,
                      {240, 270 + row * kRow, kFrameWidth - 480, kRow});
  check.value = checked;
  return check;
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
  // Wider than 「数の設定…」 above it, to its left, so that its six characters stay on one line
  // in every face; the summary ends where it begins.
  Control choices = Button(problem_choices_form::kOpenButton, u"問題の種類…",
                           dialog::kSettingsFrame, {5280, 585, 1440, 345});
  choices.beyondDesign = true;
  c.push_back(choices);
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

int LayOut(SheetKind kind, std::vector<Control>* controls) {
  std::vector<Control> ignored;
  std::vector<Control>& c = controls != nullptr ? *controls : ignored;
  const bool normal = kind == SheetKind::Normal;
  Control heading = DesignedControl(dialog::kHeading, ControlKind::Label,
                                    normal ? u"まとめて作成（普通）" : u"まとめて作成（筆算）", "",
                                    {120, 90, 4320, 375}, 14.25);
  heading.foreColor = normal ? kNavy : kDarkRed;
  heading.captionWritten = true;
  c.push_back(heading);
  // The daily drills are sets too, made by a form of their own.
  Control drills = Button(dialog::kDrills, u"百ます計算・九九…", "", {4560, 60, 2640, 420});
  drills.beyondDesign = true;
  c.push_back(drills);
  int top = 510;
  top = SettingsFrame(c, top);
  top = set_dialog_frames::TitleFrame(c, top);
  top = set_dialog_frames::SheetsFrame(c, top);
  top = ChoicesFrame(c, top);
  top = set_dialog_frames::PrintFrames(c, top);
  if (!normal) top = ColumnAnswersFrame(c, top);
  top = set_dialog_frames::CodeFrame(c, top);
  const int bottom = set_dialog_frames::Buttons(c, top);
  set_dialog_frames::StatusLine(c, bottom);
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
