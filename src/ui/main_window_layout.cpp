#include "ui/main_window_layout.h"

#include <string>

#include "ui/main_window_controls.h"

namespace tavimo {

namespace {

namespace window = main_window;

Control Make(std::string_view name, ControlKind kind, std::u16string caption, TwipRect geometry,
             double points, std::string_view container = "") {
  return DesignedControl(name, kind, std::move(caption), container, geometry, points);
}

// The big command buttons above the sheets start disabled, until the first "完了".
Control Command(std::string_view name, std::u16string caption, int left, Rgb background,
                std::string shortcut) {
  Control button =
      Make(name, ControlKind::CommandButton, std::move(caption), {left, 240, 1815, 705}, 20.25);
  button.shortcut = std::move(shortcut);
  button.graphical = true;
  button.backColor = background;
  button.enabled = false;
  return button;
}

Control PrintButton(std::string_view name, int left, std::string shortcut) {
  Control button = Make(name, ControlKind::CommandButton, u"印刷", {left, 1320, 1455, 615}, 14.25);
  button.enabled = false;
  button.shortcut = std::move(shortcut);
  return button;
}

Control MenuItem(std::string_view name, std::u16string caption, char16_t accessKey,
                 std::string shortcut = "", std::string_view menu = "") {
  Control item = Make(name, ControlKind::MenuItem, std::move(caption), {}, 9, menu);
  item.accessKey = accessKey;
  item.shortcut = std::move(shortcut);
  return item;
}

// A choice in a menu, on until the user clicks it off.
Control CheckedItem(std::string_view name, std::u16string caption, char16_t accessKey,
                    std::string_view menu) {
  Control item = MenuItem(name, std::move(caption), accessKey, "", menu);
  item.checkable = true;
  item.value = true;
  return item;
}

}  // namespace

std::vector<Control> MainWindowControls(SheetKind kind) {
  const bool normal = kind == SheetKind::Normal;
  using K = ControlKind;
  std::vector<Control> c;

  Control title =
      Make(window::kProgramTitle, K::Label, u"Tavimo", {120, 240, normal ? 6135 : 6495, 735}, 30);
  title.font.italic = true;
  title.foreColor = normal ? kNavy : kDarkRed;
  c.push_back(title);
  if (!normal) {
    Control column = Make(window::kColumnLabel, K::Label, u"（筆算）", {5160, 600, 1215, 495}, 18);
    column.font.italic = true;
    column.foreColor = kDarkRed;
    c.push_back(column);
  }

  // "終了" has its shortcut on the menu item that does the same.
  c.push_back(Command(window::kNext, u"次へ", 6480, kPaleYellow, "Ctrl+N"));
  c.push_back(Command(window::kBack, u"戻る", 8640, kLightGrey, "Ctrl+B"));
  c.push_back(Command(window::kClear, u"クリア", 10800, kLightGrey, "Ctrl+Shift+Del"));
  c.push_back(Command(window::kEnd, u"終了", 12960, kLightGrey, ""));

  // Column rows line up only in a face where every full-width character takes one cell.
  Control problems =
      Make(window::kProblemSheet, K::TextBox, u"",
           normal ? TwipRect{840, 1140, 6615, 9375} : TwipRect{600, 1140, 7095, 9375}, 11.25);
  if (!normal) problems.font.face = kFixedPitchGothic;
  problems.multiLine = true;
  c.push_back(problems);
  Control answers = Make(window::kAnswerSheet, K::TextBox, u"", {8040, 1140, 6615, 9375}, 11.25);
  answers.multiLine = true;
  c.push_back(answers);
  c.push_back(PrintButton(window::kPrintProblems, 5880, "Ctrl+P"));
  c.push_back(PrintButton(window::kPrintAnswers, 13080, "Ctrl+Shift+P"));

  // Tells the user why a command could not act; empty otherwise.
  c.push_back(Make(window::kStatusLine, K::StatusBar, u"", {0, 10650, 15120, 330}, 9));

  c.push_back(MenuItem(window::kSettingsItem, u"数の設定", u'S', "Ctrl+,"));
  // The presses of "次へ" that fill the sheet, in one; it waits for the first "完了" as "次へ"
  // does.
  Control fill = MenuItem(window::kFillSheet, u"残りをまとめて作る", u'F', "Ctrl+Shift+N");
  fill.enabled = false;
  c.push_back(fill);
  // A whole class's different sheets from the settings in force, which it waits for too.
  Control sets = MenuItem(window::kClassSetItem, u"まとめて作成…", u'M', "Ctrl+M");
  sets.enabled = false;
  c.push_back(sets);
  // The daily drills, which take no settings of the sheets and so wait for nothing.
  Control drills = MenuItem(window::kDrillsItem, u"百ます計算・九九…", u'K');
  drills.beyondDesign = true;
  c.push_back(drills);
  c.push_back(MenuItem(window::kEndItem, u"終了", u'X', "Ctrl+Q"));
  c.push_back(MenuItem(window::kTransferMenu, u"Wordへ転送", u'W'));
  c.push_back(MenuItem(window::kTransferProblems, u"問題", u'M', "Ctrl+T", window::kTransferMenu));
  c.push_back(
      MenuItem(window::kTransferAnswers, u"解答", u'K', "Ctrl+Shift+T", window::kTransferMenu));
  // Both sheets as one PDF file, and a look at the printed pages before paper is spent.
  c.push_back(MenuItem(window::kSavePdf, u"PDFに保存…", u'D', "Ctrl+S"));
  c.push_back(MenuItem(window::kPreview, u"印刷プレビュー", u'V', "Ctrl+F2"));
  if (!normal) {
    // The answer key with the work written out, and the marks a teacher may not want on it.
    c.push_back(MenuItem(window::kKeyMenu, u"筆算の解答", u'H'));
    c.push_back(MenuItem(window::kSaveKey, u"筆算の解答をPDFに保存…", u'A', "Ctrl+Shift+S",
                         window::kKeyMenu));
    c.push_back(MenuItem(window::kPreviewKey, u"筆算の解答をプレビュー", u'R', "Ctrl+Shift+F2",
                         window::kKeyMenu));
    c.push_back(CheckedItem(window::kCarryMarks, u"繰り上がりの印を書く", u'U', window::kKeyMenu));
    c.push_back(CheckedItem(window::kBorrowMarks, u"繰り下がりの印を書く", u'G', window::kKeyMenu));
  }
  return c;
}

}  // namespace tavimo
