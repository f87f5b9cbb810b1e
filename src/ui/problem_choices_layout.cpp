/*
 * Builds the controls of the 「問題の種類…」 form in twips. LayOut stacks a heading, four frames and the
 * button row from top to bottom, each helper pushing its controls and returning the top for the
 * next, and ends with a status line under the buttons. Controls inside a frame are placed relative
 * to it and name it as their container. The same LayOut serves both the client size, where only
 * its returned height matters, and the control list, so the two cannot disagree.
 */
#include "ui/problem_choices_layout.h"

#include <string>

#include "ui/problem_choices_controls.h"

namespace tavimo {

namespace {

namespace form = problem_choices_form;

constexpr int kClientWidth = 6960;
constexpr int kFrameLeft = 240;
// 6960 − 2 × 240 = 6480, leaving 240 on each side of every frame.
constexpr int kFrameWidth = kClientWidth - 2 * kFrameLeft;
constexpr int kGap = 105;  // between frames
constexpr int kRow = 330;  // an option button's or check box's line
constexpr int kButtonHeight = 495;

// A dark-red, non-bold 8.25-point label that starts empty; ShowWhatFits writes its caption when
// something is grey.
Control Note(std::string_view name, std::string_view frame, TwipRect geometry) {
  Control note = DesignedControl(name, ControlKind::Label, u"", frame, geometry, 8.25);
  note.font.bold = false;
  note.captionWritten = true;
  note.foreColor = kDarkRed;
  return note;
}

// Rows start 270 below the frame's top and are kRow apart, so row 1 sits at 270 + 330 = 600. Each
// box is 480 narrower than the frame, 240 in from each side.
Control Check(std::string_view name, std::u16string caption, std::string_view frame, int row) {
  return DesignedControl(name, ControlKind::CheckBox, std::move(caption), frame,
                         {240, 270 + row * kRow, kFrameWidth - 480, kRow});
}

int RemainderFrame(std::vector<Control>& c, int top) {
  // 270 + 3 × 330 + 120 = 1380 holds the option row, the check line on row 1 and the note on row
  // 2.
  constexpr int kHeight = 270 + 3 * kRow + 120;
  c.push_back(DesignedControl(form::kRemainderFrame, ControlKind::Frame, u"割り算のあまり", "",
                              {kFrameLeft, top, kFrameWidth, kHeight}));
  c.push_back(DesignedOption(form::kNoRemainder, u"あまりなし", form::kRemainderFrame,
                             {240, 270, 1680, kRow}, true));
  c.push_back(DesignedOption(form::kEveryRemainder, u"全部あまりあり", form::kRemainderFrame,
                             {1980, 270, 2040, kRow}));
  c.push_back(DesignedOption(form::kMixedRemainder, u"あり・なしを混ぜる", form::kRemainderFrame,
                             {4080, 270, 2280, kRow}));
  c.push_back(Check(form::kCheckLine, u"答えの下に確かめの式を書く（５ × ３ ＋ ２ ＝ １７）",
                    form::kRemainderFrame, 1));
  // 270 + 2 × 330 = 930, the third row, under the check line.
  c.push_back(Note(form::kRemainderNote, form::kRemainderFrame, {240, 270 + 2 * kRow, 6000, 255}));
  return top + kHeight + kGap;
}

int TypesFrame(std::vector<Control>& c, int top) {
  // 270 + 7 × 330 + 120 = 2700 holds the six types on rows 0 to 5 and the note on row 6. A seventh
  // type needs this count, the note's row and kTypeChecks to grow with it.
  constexpr int kHeight = 270 + 7 * kRow + 120;
  c.push_back(DesignedControl(form::kTypesFrame, ControlKind::Frame,
                              u"問題の型（選んだ型のどれかに当たる問題だけを出す）", "",
                              {kFrameLeft, top, kFrameWidth, kHeight}));
  for (std::size_t i = 0; i < kProblemTypes.size(); ++i) {
    c.push_back(Check(form::kTypeChecks[i], std::u16string(ProblemTypeCaption(kProblemTypes[i])),
                      form::kTypesFrame, static_cast<int>(i)));
  }
  c.push_back(Note(form::kTypesNote, form::kTypesFrame, {240, 270 + 6 * kRow, 6000, 255}));
  return top + kHeight + kGap;
}

// Every range box is 735 × 285 in 9.75 point, inside the bounds frame.
Control Box(std::string_view name, int left, int top) {
  return DesignedControl(name, ControlKind::TextBox, u"", form::kBoundsFrame, {left, top, 735, 285},
                         9.75);
}

int BoundsFrame(std::vector<Control>& c, int top) {
  // Rows here are 375 apart, taller than kRow to fit text boxes: 270 + 4 × 375 + 60 = 1830 holds
  // three number rows and the hint.
  constexpr int kHeight = 270 + 4 * 375 + 60;
  c.push_back(DesignedControl(form::kBoundsFrame, ControlKind::Frame,
                              u"数の範囲（空けておくと「数の設定」のまま）", "",
                              {kFrameLeft, top, kFrameWidth, kHeight}));
  struct Row {
    std::string_view label, minimum, maximum;
    std::u16string_view caption;
  };
  const Row rows[] = {
      {form::kFirstLabel, form::kFirstMinimum, form::kFirstMaximum, u"1つ目の数"},
      {form::kSecondLabel, form::kSecondMinimum, form::kSecondMaximum, u"2つ目の数"},
      {form::kAnswerLabel, form::kAnswerMinimum, form::kAnswerMaximum, u"答え"}};
  int rowTop = 270;
  for (const Row& row : rows) {
    c.push_back(DesignedControl(row.label, ControlKind::Label, std::u16string(row.caption),
                                form::kBoundsFrame, {240, rowTop + 40, 1320, 255}));
    c.push_back(Box(row.minimum, 1620, rowTop));
    // The ～ label needs a name of its own, made from the row's label name, e.g. "Label4Dash". It
    // sits between the minimum box, ending at 1620 + 735 = 2355, and the maximum box, starting at
    // 2730.
    c.push_back(DesignedControl(std::string(row.label) + "Dash", ControlKind::Label, u"～",
                                form::kBoundsFrame, {2415, rowTop + 40, 255, 255}));
    c.push_back(Box(row.maximum, 2730, rowTop));
    rowTop += 375;
  }
  // After the loop, rowTop is 270 + 3 × 375 = 1395, the fourth row.
  c.push_back(DesignedControl(form::kBoundsHint, ControlKind::Label,
                              u"0～9999。片方だけでもよい（最小だけ・最大だけ）",
                              form::kBoundsFrame, {240, rowTop + 40, 6000, 255}));
  return top + kHeight + kGap;
}

int SheetFrame(std::vector<Control>& c, int top) {
  // 270 + 2 × 330 + 120 = 1050 for two check rows.
  constexpr int kHeight = 270 + 2 * kRow + 120;
  c.push_back(DesignedControl(form::kSheetFrame, ControlKind::Frame, u"1枚の中の問題", "",
                              {kFrameLeft, top, kFrameWidth, kHeight}));
  c.push_back(Check(form::kNoRepeatOnSheet, u"同じ問題を2度出さない", form::kSheetFrame, 0));
  c.push_back(Check(form::kNoTrivialProblems, u"簡単すぎる問題（0や1の計算など）を出さない",
                    form::kSheetFrame, 1));
  return top + kHeight + kGap;
}

Control Button(std::string_view name, std::u16string caption, TwipRect geometry) {
  return DesignedControl(name, ControlKind::CommandButton, std::move(caption), "", geometry, 10.5);
}

// OK and Cancel are right-aligned: Cancel ends at 6960 − 1380 + 1140 = 6720, 240 from the edge
// like the frames, and OK ends 120 before it. defaultButton and cancelButton give them Enter and
// Esc.
int Buttons(std::vector<Control>& c, int top) {
  c.push_back(Button(form::kDefaults, u"すべて元に戻す", {kFrameLeft, top, 1920, kButtonHeight}));
  Control ok = Button(form::kOk, u"OK", {kClientWidth - 2640, top, 1140, kButtonHeight});
  ok.defaultButton = true;
  c.push_back(ok);
  Control cancel =
      Button(form::kCancel, u"キャンセル", {kClientWidth - 1380, top, 1140, kButtonHeight});
  cancel.cancelButton = true;
  c.push_back(cancel);
  return top + kButtonHeight + 120;
}

// With controls null, the pushes go into a throwaway vector and only the height is used. The kinds
// differ only in the heading's words and colour, so both have the same height.
int LayOut(SheetKind kind, std::vector<Control>* controls) {
  std::vector<Control> ignored;
  std::vector<Control>& c = controls != nullptr ? *controls : ignored;
  const bool normal = kind == SheetKind::Normal;
  Control heading = DesignedControl(form::kHeading, ControlKind::Label,
                                    normal ? u"問題の種類（普通）" : u"問題の種類（筆算）", "",
                                    {120, 90, 6000, 375}, 14.25);
  heading.foreColor = normal ? kNavy : kDarkRed;
  c.push_back(heading);
  // 510 leaves room under the heading, which ends at 90 + 375 = 465.
  int top = 510;
  top = RemainderFrame(c, top);
  top = TypesFrame(c, top);
  top = BoundsFrame(c, top);
  top = SheetFrame(c, top);
  const int bottom = Buttons(c, top);
  // Spans the full width under the buttons, two 330 rows high; bottom plus that height is the
  // client height.
  c.push_back(DesignedControl(form::kStatusLine, ControlKind::StatusBar, u"", "",
                              {0, bottom, kClientWidth, 2 * 330}));
  return bottom + 2 * 330;
}

}  // namespace

// Each caption ends in a bracket naming the operation. The summary cuts at the first full-width （,
// so a caption must not hold one earlier.
std::u16string_view ProblemTypeCaption(ProblemType type) {
  switch (type) {
    case ProblemType::CarryOnes:
      return u"一の位だけ繰り上がる（足し算）";
    case ProblemType::CarryTens:
      return u"十の位だけ繰り上がる（足し算）";
    case ProblemType::CarryChain:
      return u"繰り上がりが続く（足し算）";
    case ProblemType::BorrowZero:
      return u"0のある位から繰り下がる（引き算：503 － 7）";
    case ProblemType::QuotientZero:
      return u"商の途中に0が立つ（割り算：824 ÷ 4 ＝ 206）";
    case ProblemType::MultiplierZero:
      return u"かける数に0がある（掛け算：56 × 30）";
  }
  return u"";
}

// The normal layout's height, which the column layout shares.
TwipSize ProblemChoicesClientSize() {
  return {kClientWidth, LayOut(SheetKind::Normal, nullptr)};
}

std::vector<Control> ProblemChoicesControls(SheetKind kind) {
  std::vector<Control> controls;
  LayOut(kind, &controls);
  return controls;
}

}  // namespace tavimo
