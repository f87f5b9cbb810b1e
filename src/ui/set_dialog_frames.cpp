/*
 * Lays out, in twips, the frames every set dialog shares. Each helper pushes its frame and the
 * controls inside it, placed relative to the frame by its name, and returns where the next part
 * starts. A dialog calls them top to bottom, passing each returned top on, then Buttons, whose
 * return is the client area's bottom, then StatusLine under it.
 */
#include "ui/set_dialog_frames.h"

#include "ui/class_set_dialog_controls.h"

namespace tavimo::set_dialog_frames {

namespace dialog = class_set_dialog;

Control Box(std::string_view name, std::string_view frame, TwipRect geometry) {
  return DesignedControl(name, ControlKind::TextBox, u"", frame, geometry, 9.75);
}

Control Button(std::string_view name, std::u16string caption, std::string_view frame,
               TwipRect geometry) {
  return DesignedControl(name, ControlKind::CommandButton, std::move(caption), frame, geometry,
                         10.5);
}

int TitleFrame(std::vector<Control>& c, int top, int left) {
  constexpr int kHeight = 690;
  c.push_back(DesignedControl(dialog::kTitleFrame, ControlKind::Frame, u"プリントの名称", "",
                              {left, top, kFrameWidth, kHeight}));
  // kFrameWidth is 7440 − 480 = 6960, so the title box is 6480 wide, 240 in from each side.
  Control title = Box(dialog::kTitle, dialog::kTitleFrame, {240, 300, kFrameWidth - 480, 285});
  // Where the teacher starts, and where Enter presses 「プレビュー」, not 「数の設定…」 above it.
  title.firstFocus = true;
  c.push_back(title);
  return top + kHeight + kGap;
}

int SheetsFrame(std::vector<Control>& c, int top, int left) {
  // The names box starts at 1020, below the by-names row at 660 and the read-names button, which
  // ends at 615 + 375 = 990. The frame is 1020 + 1260 + 165 = 2445 tall.
  constexpr int kNamesTop = 1020;
  constexpr int kNamesHeight = 1260;
  constexpr int kHeight = kNamesTop + kNamesHeight + 165;
  c.push_back(DesignedControl(dialog::kSheetsFrame, ControlKind::Frame, u"枚数・名前", "",
                              {left, top, kFrameWidth, kHeight}));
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

int PrintFrames(std::vector<Control>& c, int top, int left) {
  constexpr int kHeight = 690;
  constexpr int kPaperWidth = 1920;
  c.push_back(DesignedControl(dialog::kPaperFrame, ControlKind::Frame, u"用紙", "",
                              {left, top, kPaperWidth, kHeight}));
  c.push_back(
      DesignedOption(dialog::kPaperA4, u"A4", dialog::kPaperFrame, {240, 300, 735, kRow}, true));
  c.push_back(DesignedOption(dialog::kPaperB5, u"B5", dialog::kPaperFrame, {1020, 300, 735, kRow}));
  // The answers frame starts 120 right of the 1920-wide paper frame and ends where the other
  // frames do: with left 240, it starts at 2280 and is 240 + 6960 − 2280 = 4920 wide.
  const int answersLeft = left + kPaperWidth + 120;
  c.push_back(DesignedControl(dialog::kAnswersFrame, ControlKind::Frame, u"解答のページ", "",
                              {answersLeft, top, left + kFrameWidth - answersLeft, kHeight}));
  c.push_back(DesignedOption(dialog::kAnswersAfterAll, u"最後にまとめて", dialog::kAnswersFrame,
                             {240, 300, 1680, kRow}, true));
  c.push_back(DesignedOption(dialog::kAnswersAfterEach, u"1枚ごとに", dialog::kAnswersFrame,
                             {1980, 300, 1320, kRow}));
  c.push_back(DesignedOption(dialog::kNoAnswers, u"付けない", dialog::kAnswersFrame,
                             {3360, 300, 1200, kRow}));
  return top + kHeight + kGap;
}

int CodeFrame(std::vector<Control>& c, int top, int left) {
  constexpr int kHeight = 870;
  c.push_back(DesignedControl(dialog::kCodeFrame, ControlKind::Frame, u"番号から1枚だけ作り直す",
                              "", {left, top, kFrameWidth, kHeight}));
  c.push_back(Box(dialog::kCode, dialog::kCodeFrame, {240, 300, 2760, 285}));
  // The hint fills the frame right of the 2760 code box: kFrameWidth − 3360 = 3600 wide and 510
  // tall, two lines.
  Control hint = DesignedControl(dialog::kCodeHint, ControlKind::Label,
                                 u"プリントの右下の番号を入れると、その1枚と解答だけを作ります。",
                                 dialog::kCodeFrame, {3120, 270, kFrameWidth - 3360, 510}, 8.25);
  hint.font.bold = false;
  c.push_back(hint);
  return top + kHeight + kGap;
}

// Five buttons from left + 240 to left + 6120 + 1080 = left + 7200, so with left 0 the last ends
// 240 short of kClientWidth. Preview gets Enter, and close gets Esc.
int Buttons(std::vector<Control>& c, int top, int left) {
  c.push_back(Button(dialog::kNewProblems, u"問題を入れ替える", "",
                     {left + kFrameLeft, top, 1800, kButtonHeight}));
  Control preview =
      Button(dialog::kPreview, u"プレビュー", "", {left + 2160, top, 1260, kButtonHeight});
  preview.defaultButton = true;
  c.push_back(preview);
  c.push_back(Button(dialog::kSavePdf, u"PDFに保存…", "", {left + 3480, top, 1380, kButtonHeight}));
  c.push_back(Button(dialog::kPrint, u"印刷…", "", {left + 4920, top, 1080, kButtonHeight}));
  Control close = Button(dialog::kClose, u"閉じる", "", {left + 6120, top, 1080, kButtonHeight});
  close.cancelButton = true;
  c.push_back(close);
  // Adds 120 under the buttons; this is the client area's bottom.
  return top + kButtonHeight + 120;
}

// Tells the teacher why a set could not be made, or what was made: three lines, for a narrow
// window and messages that carry numbers and what to do.
void StatusLine(std::vector<Control>& c, int bottom, int width) {
  // Three 330 rows under the client area, across the given width.
  c.push_back(DesignedControl(dialog::kStatusLine, ControlKind::StatusBar, u"", "",
                              {0, bottom, width, 3 * 330}));
}

}  // namespace tavimo::set_dialog_frames
