#include "ui/settings_dialog_layout.h"

#include <string>

namespace tavimo {

namespace {

Control Make(std::string name, ControlKind kind, std::u16string caption, std::string container,
             TwipRect geometry, double points = 9) {
  return DesignedControl(std::move(name), kind, std::move(caption), std::move(container), geometry,
                         points);
}

Control Option(std::string name, std::u16string caption, std::string frame, TwipRect geometry,
               bool selected = false) {
  Control option = Make(std::move(name), ControlKind::OptionButton, std::move(caption),
                        std::move(frame), geometry);
  option.value = selected;
  return option;
}

Control Box(std::string name, std::u16string text, std::string frame, TwipRect geometry,
            double points) {
  Control box = Make(std::move(name), ControlKind::TextBox, u"", std::move(frame), geometry, points);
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

  Control heading = Make("Label1", K::Label, normal ? u"Tavimoの設定（普通）" : u"Tavimoの設定（筆算）",
                         "", {120, 120, 4455, 375}, 14.25);
  heading.foreColor = normal ? kNavy : kDarkRed;
  c.push_back(heading);

  c.push_back(Make("Frame4", K::Frame, u"プリントの名称", "", {240, 600, 5175, 735}));
  c.push_back(Box("Text3", u"宿　題", "Frame4", {240, 320, 4695, 270}, 9));

  c.push_back(Make("Frame1", K::Frame, u"計算の選択", "", {240, 1440, 5175, 1215}));
  c.push_back(Option("Option3", u"足し算", "Frame1", {480, 240, 1095, 375}, true));
  c.push_back(Option("Option4", u"引き算", "Frame1", {1800, 240, 1215, 375}));
  Control random = Option("Option5", u"足し引き（ランダム）", "Frame1", {3120, 240, 1935, 375});
  random.enabled = normal;  // column sheets work with one fixed operation
  c.push_back(random);
  c.push_back(Option("Option6", u"掛け算", "Frame1", {480, 720, 1095, 375}));
  c.push_back(Option("Option7", u"割り算", "Frame1", {1800, 720, 1095, 375}));

  c.push_back(Make("Frame2", K::Frame, u"数の設定", "", {240, 2760, 5175, 2175}));
  c.push_back(Option("Option8", u"", "Frame2", {480, 240, 255, 375}, true));
  c.push_back(Make("Label5", K::Label, u"最小の数", "Frame2", {720, 330, 855, 255}));
  c.push_back(Box("Text1", u"1", "Frame2", {1560, 290, 615, 285}, 9.75));
  c.push_back(Make("Label6", K::Label, u"～", "Frame2", {2280, 330, 255, 255}));
  c.push_back(Make("Label2", K::Label, u"最大の数", "Frame2", {2520, 330, 855, 255}));
  c.push_back(Box("Text2", u"10", "Frame2", {3360, 290, 615, 285}, 9.75));
  c.push_back(Make("Label3", K::Label, u"（0～9999）", "Frame2", {4080, 330, 975, 255}));
  const char16_t* pairs[] = {u"1桁－2桁", u"2桁－1桁", u"2桁－2桁", u"2桁－3桁", u"3桁－2桁",
                             u"3桁－3桁", u"3桁－4桁", u"4桁－3桁", u"4桁－4桁"};
  for (int i = 0; i < 9; ++i) {
    c.push_back(Option("Option" + std::to_string(11 + i), pairs[i], "Frame2",
                       {480 + 1320 * (i % 3), 720 + 480 * (i / 3), 1095, 375}));
  }

  c.push_back(Make("Frame3", K::Frame, u"繰り上がり・繰り下がり", "", {240, 5040, 5175, 735}));
  c.push_back(Option("Option1", u"混ぜる", "Frame3", {480, 240, 1935, 375}, true));
  c.push_back(Option("Option2", u"無し", "Frame3", {1800, 240, normal ? 975 : 1215, 375}));
  c.push_back(Option("Option20", u"有り（1カ所以上）", "Frame3", {2880, 240, 1935, 375}));

  c.push_back(Make("Frame5", K::Frame, u"問題数・文字の大きさ", "", {240, 5880, 5175, 735}));
  c.push_back(Option("Option10", u"15問（文字15P）", "Frame5", {480, 240, 1815, 375}, true));
  Control twelve = Option("Option9", normal ? u"12問（文字19P）" : u"12問（文字20P）", "Frame5",
                          {2280, 240, 1695, 375});
  twelve.enabled = normal;  // column sheets always take 15 problems
  c.push_back(twelve);

  c.push_back(Make("Command2", K::CommandButton, normal ? u"筆算問題へ" : u"普通問題へ", "",
                   {360, 6840, 1455, 495}, 11.25));
  Control note = Make("Label4", K::Label, u"※作成中の問題はクリアされます", "",
                      {1920, 6840, 975, 495}, 8.25);
  note.font.bold = false;
  c.push_back(note);
  c.push_back(Make("Command1", K::CommandButton, u"完了", "", {3960, 6840, 1455, 495}, 11.25));
  return c;
}

}  // namespace tavimo
