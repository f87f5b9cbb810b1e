/*
 * Builds the settings dialog's design for a sheet kind: the client size in twips and the controls
 * in form order. Each control's geometry is relative to the frame named as its container, or to
 * the form when that name is empty. Both kinds share one layout. They differ only in the heading's
 * text and colour, the switch and twelve-problem captions, one option's width, the client height,
 * and two options that column sheets disable.
 */
#include "ui/settings_dialog_layout.h"

#include <string>

#include "core/digit_pair.h"
#include "settings/settings_dialog_controls.h"
#include "ui/problem_choices_controls.h"

namespace tavimo {

namespace {

namespace dialog = settings_dialog;

// A text box with no caption; its starting text is set after DesignedControl has built it.
Control Box(std::string_view name, std::u16string text, std::string_view frame, TwipRect geometry,
            double points) {
  Control box = DesignedControl(name, ControlKind::TextBox, u"", frame, geometry, points);
  box.text = std::move(text);
  return box;
}

}  // namespace

TwipSize SettingsDialogClientSize(SheetKind kind) {
  return {5640, kind == SheetKind::Normal ? 7500 : 7515};
}

std::vector<Control> SettingsDialogControls(SheetKind kind) {
  const bool normal = kind == SheetKind::Normal;
  using K = ControlKind;
  std::vector<Control> c;

  // The heading's caption and colour tell the kinds apart: navy for normal sheets, dark red for
  // column sheets.
  Control heading = DesignedControl(dialog::kHeading, K::Label,
                                    normal ? u"Tavimoの設定（普通）" : u"Tavimoの設定（筆算）", "",
                                    {120, 120, 4455, 375}, 14.25);
  heading.foreColor = normal ? kNavy : kDarkRed;
  c.push_back(heading);

  c.push_back(
      DesignedControl(dialog::kTitleFrame, K::Frame, u"プリントの名称", "", {240, 600, 5175, 735}));
  // The title box starts with a default title, in 9-point type.
  c.push_back(Box(dialog::kTitle, u"宿　題", dialog::kTitleFrame, {240, 320, 4695, 270}, 9));

  c.push_back(DesignedControl(dialog::kOperationFrame, K::Frame, u"計算の選択", "",
                              {240, 1440, 5175, 1215}));
  c.push_back(DesignedOption(dialog::kAddition, u"足し算", dialog::kOperationFrame,
                             {480, 240, 1095, 375}, true));
  c.push_back(DesignedOption(dialog::kSubtraction, u"引き算", dialog::kOperationFrame,
                             {1800, 240, 1215, 375}));
  Control random = DesignedOption(dialog::kRandomAddSubtract, u"足し引き（ランダム）",
                                  dialog::kOperationFrame, {3120, 240, 1935, 375});
  random.enabled = normal;  // column sheets work with one fixed operation
  c.push_back(random);
  c.push_back(DesignedOption(dialog::kMultiplication, u"掛け算", dialog::kOperationFrame,
                             {480, 720, 1095, 375}));
  c.push_back(DesignedOption(dialog::kDivision, u"割り算", dialog::kOperationFrame,
                             {1800, 720, 1095, 375}));
  // Ours, not the design's: in the empty place under 「足し引き（ランダム）」.
  Control choices =
      DesignedControl(problem_choices_form::kOpenButton, K::CommandButton, u"問題の種類…",
                      dialog::kOperationFrame, {3120, 690, 1935, 405});
  choices.beyondDesign = true;
  c.push_back(choices);

  c.push_back(
      DesignedControl(dialog::kRangeFrame, K::Frame, u"数の設定", "", {240, 2760, 5175, 2175}));
  c.push_back(
      DesignedOption(dialog::kFreeRange, u"", dialog::kRangeFrame, {480, 240, 255, 375}, true));
  c.push_back(DesignedControl(dialog::kMinimumLabel, K::Label, u"最小の数", dialog::kRangeFrame,
                              {720, 330, 855, 255}));
  c.push_back(Box(dialog::kMinimum, u"1", dialog::kRangeFrame, {1560, 290, 615, 285}, 9.75));
  c.push_back(DesignedControl(dialog::kRangeDash, K::Label, u"～", dialog::kRangeFrame,
                              {2280, 330, 255, 255}));
  c.push_back(DesignedControl(dialog::kMaximumLabel, K::Label, u"最大の数", dialog::kRangeFrame,
                              {2520, 330, 855, 255}));
  c.push_back(Box(dialog::kMaximum, u"10", dialog::kRangeFrame, {3360, 290, 615, 285}, 9.75));
  c.push_back(DesignedControl(dialog::kRangeHint, K::Label, u"（0～9999）", dialog::kRangeFrame,
                              {4080, 330, 975, 255}));
  // One option per digit pair, three to a row in rangeMode order. i = rangeMode - 1 gives column i
  // % 3 and row i / 3, so rangeMode 5 has i 4, left 480 + 1320 = 1800 and top 720 + 480 = 1200. A
  // rangeMode below 1 would give a negative i.
  for (const DigitPair& pair : kDigitPairs) {
    const int i = pair.rangeMode - 1;
    c.push_back(DesignedOption(dialog::RangeOption(pair.rangeMode), DigitPairCaption(pair),
                               dialog::kRangeFrame,
                               {480 + 1320 * (i % 3), 720 + 480 * (i / 3), 1095, 375}));
  }

  c.push_back(DesignedControl(dialog::kCarryFrame, K::Frame, u"繰り上がり・繰り下がり", "",
                              {240, 5040, 5175, 735}));
  c.push_back(DesignedOption(dialog::kCarryMixed, u"混ぜる", dialog::kCarryFrame,
                             {480, 240, 1935, 375}, true));
  // The carry-none option is wider on column sheets: 1215 against 975.
  c.push_back(DesignedOption(dialog::kCarryNone, u"無し", dialog::kCarryFrame,
                             {1800, 240, normal ? 975 : 1215, 375}));
  c.push_back(DesignedOption(dialog::kCarryRequired, u"有り（1カ所以上）", dialog::kCarryFrame,
                             {2880, 240, 1935, 375}));

  c.push_back(DesignedControl(dialog::kProblemCountFrame, K::Frame, u"問題数・文字の大きさ", "",
                              {240, 5880, 5175, 735}));
  c.push_back(DesignedOption(dialog::kFifteenProblems, u"15問（文字15P）",
                             dialog::kProblemCountFrame, {480, 240, 1815, 375}, true));
  // By kind, only the caption's font size and the enabled state differ here.
  Control twelve =
      DesignedOption(dialog::kTwelveProblems, normal ? u"12問（文字19P）" : u"12問（文字20P）",
                     dialog::kProblemCountFrame, {2280, 240, 1695, 375});
  twelve.enabled = normal;  // column sheets always take 15 problems
  c.push_back(twelve);

  // The switch button's caption names the other kind.
  c.push_back(DesignedControl(dialog::kSwitchKind, K::CommandButton,
                              normal ? u"筆算問題へ" : u"普通問題へ", "", {360, 6840, 1455, 495},
                              11.25));
  Control note = DesignedControl(dialog::kSwitchNote, K::Label, u"※作成中の問題はクリアされます",
                                 "", {1920, 6840, 975, 495}, 8.25);
  // The note is the only control here whose bold is turned off after building.
  note.font.bold = false;
  c.push_back(note);
  Control done =
      DesignedControl(dialog::kDone, K::CommandButton, u"完了", "", {3960, 6840, 1455, 495}, 11.25);
  done.defaultButton = true;
  c.push_back(done);
  return c;
}

}  // namespace tavimo
