/*
 * Lays out the DrillSet dialog in twips. The heading comes first. The drill's frames stack in the
 * left column and the shared set frames from set_dialog_frames stack in the right. The command
 * buttons go below the longer column, with the status line under them. Each frame builder takes
 * the top it starts at and returns the top for whatever follows. LayOut serves both the controls
 * and the client size, so the two can never disagree.
 */
#include "ui/drill_form_layout.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "ui/drill_form_controls.h"
#include "ui/set_dialog_frames.h"

namespace tavimo {

namespace {

namespace form = drill_form;
using set_dialog_frames::Box;
using set_dialog_frames::kFrameLeft;
using set_dialog_frames::kFrameWidth;
using set_dialog_frames::kGap;
using set_dialog_frames::kRow;

// The drills' frames on the left, the set's on the right, the same width each.
constexpr int kRightLeft = kFrameLeft + kFrameWidth + 120;
// Frame width, then 120 between the columns, then a right margin equal to the left one.
constexpr int kClientWidth = kRightLeft + kFrameWidth + kFrameLeft;
constexpr int kOneRowHeight = 690;

// Returns the frame's bottom plus kGap. When two frames share a row, the same top and height give
// the same result, so callers keep just one of the two returns.
int Frame(std::vector<Control>& c, std::string_view name, std::u16string caption, int top,
          int height, int left = kFrameLeft, int width = kFrameWidth) {
  c.push_back(DesignedControl(name, ControlKind::Frame, std::move(caption), "",
                              {left, top, width, height}));
  return top + height + kGap;
}

struct Choice {
  std::string_view name;
  std::u16string caption;
  int width;  // with the gap to the next
};

// Option buttons in one row of a frame; the first selected.
void OptionRow(std::vector<Control>& c, std::string_view frame, std::initializer_list<Choice> row) {
  // Buttons start 240 in from the frame and 300 down. Each is 60 narrower than its width in the
  // row, leaving a gap: with widths of 660, ＋ sits at 240 and is 600 wide, and － starts at 900.
  int left = 240;
  bool first = true;
  for (const Choice& choice : row) {
    c.push_back(DesignedOption(choice.name, choice.caption, frame,
                               {left, 300, choice.width - 60, kRow}, first));
    left += choice.width;
    first = false;
  }
}

Control Check(std::string_view name, std::u16string caption, std::string_view frame,
              TwipRect geometry) {
  return DesignedControl(name, ControlKind::CheckBox, std::move(caption), frame, geometry);
}

// Being first in its row, 百ます計算 opens selected.
int DrillFrame(std::vector<Control>& c, int top) {
  const int next = Frame(c, form::kDrillFrame, u"ドリル", top, kOneRowHeight);
  OptionRow(c, form::kDrillFrame,
            {{form::kGrid, u"百ます計算", 2400}, {form::kTimesTable, u"九九（段ごと）", 2400}});
  return next;
}

int GridFrames(std::vector<Control>& c, int top) {
  // One sign each for the operations, room for 「10×10」 for the sides.
  constexpr int kOperationsWidth = 2880;
  Frame(c, form::kOperationFrame, u"百ます計算の計算", top, kOneRowHeight, kFrameLeft,
        kOperationsWidth);
  OptionRow(c, form::kOperationFrame,
            {{form::kOperations[0], u"＋", 660},
             {form::kOperations[1], u"－", 660},
             {form::kOperations[2], u"×", 660},
             {form::kOperations[3], u"÷", 660}});
  const int next = Frame(c, form::kSizeFrame, u"ますの数", top, kOneRowHeight,
                         kFrameLeft + kOperationsWidth + 120, kFrameWidth - kOperationsWidth - 120);
  OptionRow(c, form::kSizeFrame,
            {{form::kSizes[0], u"10×10", 960},
             {form::kSizes[1], u"8×8", 900},
             {form::kSizes[2], u"6×6", 900},
             {form::kSizes[3], u"5×5", 900}});
  top = next;

  // Tall enough for three rows of options starting at 270, plus 135 below them.
  top = Frame(c, form::kHandOutFrame, u"配り方", top, 270 + 3 * kRow + 135);
  c.push_back(DesignedOption(form::kEachOwnGrid, u"1人ずつちがう問題", form::kHandOutFrame,
                             {240, 270, kFrameWidth - 480, kRow}, true));
  c.push_back(DesignedOption(form::kSameGrid, u"全員同じ問題（タイムをくらべられる）",
                             form::kHandOutFrame, {240, 270 + kRow, kFrameWidth - 480, kRow}));
  c.push_back(DesignedOption(form::kRepeatedGrid, u"1人に同じ問題を", form::kHandOutFrame,
                             {240, 270 + 2 * kRow, 2160, kRow}));
  // The days box sits on the third option's row, just past that button's right edge at 240 + 2160
  // = 2400.
  Control days = Box(form::kDays, form::kHandOutFrame, {2460, 295 + 2 * kRow, 735, 285});
  days.text.push_back(u'5');  // a school week
  c.push_back(days);
  c.push_back(DesignedControl(form::kDaysHint, ControlKind::Label, u"枚ずつ（1日に1枚）",
                              form::kHandOutFrame, {3300, 330 + 2 * kRow, 3000, 255}));

  // Two rows of check boxes, sized the same way as the hand-out frame.
  top = Frame(c, form::kGridPageFrame, u"百ます計算の用紙", top, 270 + 2 * kRow + 135);
  c.push_back(Check(form::kLeftHanded, u"左きき用（左の数を右側に）", form::kGridPageFrame,
                    {240, 270, kFrameWidth - 480, kRow}));
  c.push_back(Check(form::kRecordSheet, u"記録用紙を付ける（20回分のタイムと正かいの数）",
                    form::kGridPageFrame, {240, 270 + kRow, kFrameWidth - 480, kRow}));
  return top;
}

int TimesTableFrames(std::vector<Control>& c, int top) {
  const int next = Frame(c, form::kDanFrame, u"九九の段（いくつでも）", top, kOneRowHeight);
  for (std::size_t d = 0; d < form::kDan.size(); ++d) {
    // Captions "1" to "9" come from the digit character plus d. The boxes stand 720 apart, each
    // 660 wide.
    std::u16string caption(1, static_cast<char16_t>(u'1' + d));
    Control dan = Check(form::kDan[d], caption, form::kDanFrame,
                        {240 + static_cast<int>(d) * 720, 300, 660, kRow});
    dan.value = true;  // the whole table until the teacher picks 段
    c.push_back(dan);
  }
  top = next;

  // The order buttons need 240 + 780 + 900 + 1080 = 3000 and fit in 3120. The length frame takes
  // the rest of the row after 120.
  constexpr int kOrderWidth = 3120;
  Frame(c, form::kOrderFrame, u"順番", top, kOneRowHeight, kFrameLeft, kOrderWidth);
  OptionRow(c, form::kOrderFrame,
            {{form::kOrderUp, u"順に", 780},
             {form::kOrderDown, u"逆から", 900},
             {form::kOrderShuffled, u"ばらばら", 1080}});
  const int afterOrder = Frame(c, form::kLengthFrame, u"1枚の問題数", top, kOneRowHeight,
                               kFrameLeft + kOrderWidth + 120, kFrameWidth - kOrderWidth - 120);
  OptionRow(c, form::kLengthFrame,
            {{form::kFifteen, u"15問", 840},
             {form::kTwelve, u"12問", 840},
             {form::kAllFacts, u"全部を1枚に", 1500}});
  top = afterOrder;

  top = Frame(c, form::kWeakFactsFrame, u"まちがえやすい九九", top, kOneRowHeight);
  c.push_back(Check(form::kWeakFacts, u"多めに出す（6・7・8の段と、4×9、6×7、7×4、8×7）",
                    form::kWeakFactsFrame, {240, 300, kFrameWidth - 480, kRow}));
  return top;
}

int LayOut(std::vector<Control>* controls) {
  std::vector<Control> ignored;
  // With no vector given, controls go into a local one that is thrown away, and only the returned
  // height is used.
  std::vector<Control>& c = controls != nullptr ? *controls : ignored;
  Control heading = DesignedControl(form::kHeading, ControlKind::Label, u"百ます計算・九九", "",
                                    {120, 90, 6000, 375}, 14.25);
  heading.foreColor = kNavy;
  c.push_back(heading);
  constexpr int kTop = 510;
  int left = DrillFrame(c, kTop);
  left = GridFrames(c, left);
  left = TimesTableFrames(c, left);

  int right = set_dialog_frames::TitleFrame(c, kTop, kRightLeft);
  right = set_dialog_frames::SheetsFrame(c, right, kRightLeft);
  right = set_dialog_frames::PrintFrames(c, right, kRightLeft);
  right = set_dialog_frames::CodeFrame(c, right, kRightLeft);
  // The buttons start below the lower of the two columns and are given kRightLeft - kFrameLeft,
  // which is one frame width plus 120.
  const int bottom = set_dialog_frames::Buttons(c, std::max(left, right), kRightLeft - kFrameLeft);
  set_dialog_frames::StatusLine(c, bottom, kClientWidth);
  // The height returned is the top given to the status line.
  return bottom;
}

}  // namespace

TwipSize DrillFormClientSize() {
  // The client height comes from a layout run that builds controls only to measure them.
  return {kClientWidth, LayOut(nullptr)};
}

std::vector<Control> DrillFormControls() {
  std::vector<Control> controls;
  LayOut(&controls);
  return controls;
}

}  // namespace tavimo
