#include "ui/main_window_layout.h"

#include <string>

namespace tavimo {

namespace {

Control Make(std::string name, ControlKind kind, std::u16string caption, TwipRect geometry,
             double points, std::string container = "") {
  return DesignedControl(std::move(name), kind, std::move(caption), std::move(container), geometry,
                         points);
}

// The big command buttons above the sheets start disabled, until the first "完了".
Control Command(std::string name, std::u16string caption, int left, Rgb background) {
  Control button = Make(std::move(name), ControlKind::CommandButton, std::move(caption),
                        {left, 240, 1815, 705}, 20.25);
  button.graphical = true;
  button.backColor = background;
  button.enabled = false;
  return button;
}

Control PrintButton(std::string name, int left) {
  Control button =
      Make(std::move(name), ControlKind::CommandButton, u"印刷", {left, 1320, 1455, 615}, 14.25);
  button.enabled = false;
  return button;
}

Control MenuItem(std::string name, std::u16string caption, std::string menu = "") {
  return Make(std::move(name), ControlKind::MenuItem, std::move(caption), {}, 9, std::move(menu));
}

}  // namespace

std::vector<Control> MainWindowControls(SheetKind kind) {
  const bool normal = kind == SheetKind::Normal;
  using K = ControlKind;
  std::vector<Control> c;

  Control title = Make("Label7", K::Label, u"Tavimo", {120, 240, normal ? 6135 : 6495, 735}, 30);
  title.font.italic = true;
  title.foreColor = normal ? kNavy : kDarkRed;
  c.push_back(title);
  if (!normal) {
    Control column = Make("Label1", K::Label, u"（筆算）", {5160, 600, 1215, 495}, 18);
    column.font.italic = true;
    column.foreColor = kDarkRed;
    c.push_back(column);
  }

  c.push_back(Command("Command12", u"次へ", 6480, kPaleYellow));
  c.push_back(Command("Command11", u"戻る", 8640, kLightGrey));
  c.push_back(Command("Command4", u"クリア", 10800, kLightGrey));
  c.push_back(Command("Command3", u"終了", 12960, kLightGrey));

  // Column rows line up only in a face where every full-width character takes one cell.
  Control problems = Make("Text1", K::TextBox, u"",
                          normal ? TwipRect{840, 1140, 6615, 9375} : TwipRect{600, 1140, 7095, 9375},
                          11.25);
  if (!normal) problems.font.face = kFixedPitchGothic;
  problems.multiLine = true;
  c.push_back(problems);
  Control answers = Make("Text2", K::TextBox, u"", {8040, 1140, 6615, 9375}, 11.25);
  answers.multiLine = true;
  c.push_back(answers);
  c.push_back(PrintButton("Command1", 5880));
  c.push_back(PrintButton("Command2", 13080));

  // Tells the user why a command could not act; empty otherwise.
  c.push_back(Make("StatusBar1", K::StatusBar, u"", {0, 10650, 15120, 330}, 9));

  c.push_back(MenuItem("ItemKazu", u"数の設定"));
  c.push_back(MenuItem("ItemEnd", u"終了"));
  c.push_back(MenuItem("ItemTen", u"Wordへ転送"));
  c.push_back(MenuItem("ItemMon", u"問題", "ItemTen"));
  c.push_back(MenuItem("ItenKai", u"解答", "ItemTen"));
  // Both sheets as one PDF file, and a look at the printed pages before paper is spent.
  c.push_back(MenuItem("ItemPdf", u"PDFに保存…"));
  c.push_back(MenuItem("ItemPreview", u"印刷プレビュー"));
  return c;
}

}  // namespace tavimo
