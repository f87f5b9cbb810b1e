#include "script_fuzz.h"

#include <algorithm>
#include <sstream>
#include <string_view>

#include "cli/driver.h"
#include "core/sheet_header.h"
#include "core/sheet_text.h"
#include "fuzz_bytes.h"
#include "ui/application.h"
#include "ui/class_set_dialog_controls.h"
#include "ui/class_set_dialog_layout.h"
#include "ui/main_window_controls.h"
#include "ui/main_window_layout.h"
#include "ui/settings_dialog_layout.h"

namespace tavimo {

namespace {

// Every window with every control its form has, as the forms design them; presses of "次へ" and
// "戻る" come more often, as they do for a user; and a few targets no script can name.
const std::vector<std::string>& Targets() {
  static const std::vector<std::string> targets = [] {
    std::vector<std::string> all;
    const auto add = [&all](std::string_view window, std::string_view control) {
      all.push_back(std::string(window) + "." + std::string(control));
    };
    for (SheetKind kind : {SheetKind::Normal, SheetKind::Column}) {
      for (const Control& control : SettingsDialogControls(kind)) {
        add(SettingsDialogName(kind), control.name);
      }
    }
    for (SheetKind kind : {SheetKind::Normal, SheetKind::Column}) {
      for (const Control& control : ClassSetDialogControls(kind)) {
        add(ClassSetDialogName(kind), control.name);
      }
    }
    for (SheetKind kind : {SheetKind::Normal, SheetKind::Column}) {
      for (const Control& control : MainWindowControls(kind)) {
        add(MainWindowName(kind), control.name);
      }
      for (std::string_view often :
           {main_window::kNext, main_window::kNext, main_window::kNext, main_window::kBack}) {
        add(MainWindowName(kind), often);
      }
    }
    all.push_back("Nowhere.Command1");
    all.push_back("Tavimo.Nothing");
    return all;
  }();
  return targets;
}

const char* const kTexts[] = {
    "",   "0",     "1",     "9",      "10",   "99",       "999",          "9999",
    "-3", "12345", "40000", "-40000", "１０", "９９９９", "abc",          "1.5",
    "-",  " 7 ",   "宿 題", "（題）", "\t",   "\x7f",     "\xe3\x80\x80", "\xff\xfe"};

// What a class-set dialog's count of sheets is typed as: a set of a few sheets meets every rule a
// thousand meet, where a thousand would take the fuzzer's whole second.
const char* const kSheetCounts[] = {"", "0", "1", "2", "3", "4", "-1", "１", "x", "1001"};

bool IsSheetCountBox(std::string_view target) {
  for (SheetKind kind : {SheetKind::Normal, SheetKind::Column}) {
    if (target ==
        std::string(ClassSetDialogName(kind)) + "." + std::string(class_set_dialog::kSheetCount)) {
      return true;
    }
  }
  return false;
}

// A line that types a larger count than those above, as a raw line may.
bool TypesALargeSet(std::string_view line) {
  if (!line.starts_with("type ")) return false;
  line.remove_prefix(5);
  const std::size_t space = line.find(' ');
  if (space == std::string_view::npos || !IsSheetCountBox(line.substr(0, space))) return false;
  return std::ranges::find(kSheetCounts, line.substr(space + 1)) == std::end(kSheetCounts);
}

using Bytes = FuzzBytes;

std::string TypedText(Bytes& bytes) {
  const std::uint8_t kind = bytes.Next();
  if (kind < 160) return kTexts[kind % std::size(kTexts)];
  if (kind < 240) {
    std::string text = bytes.Take(bytes.Next() % 24);
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
  }
  return std::string(256u * (1 + bytes.Next() % 32), kind % 2 == 0 ? '9' : 'x');
}

}  // namespace

// Enough for a long session of a teacher making sheet after sheet; the inputs grow to tens of
// kilobytes.
constexpr std::size_t kMostLines = 20000;

std::vector<std::string> ScriptFromBytes(const std::uint8_t* data, std::size_t size) {
  Bytes bytes(data, size);
  std::vector<std::string> lines;
  while (!bytes.Empty() && lines.size() < kMostLines) {
    const std::uint8_t action = bytes.Next();
    const std::string& target = Targets()[bytes.Next() % Targets().size()];
    if (action < 150) {
      lines.push_back("click " + target);
    } else if (action < 200) {
      const std::string text = IsSheetCountBox(target)
                                   ? kSheetCounts[bytes.Next() % std::size(kSheetCounts)]
                                   : TypedText(bytes);
      lines.push_back("type " + target + " " + text);
    } else if (action < 235) {
      lines.push_back("blur " + target);
    } else if (action < 240) {
      lines.push_back("close " + target.substr(0, target.find('.')));
    } else if (action < 242) {
      lines.push_back("dump");
    } else {
      std::string raw = bytes.Take(bytes.Next());
      std::replace(raw.begin(), raw.end(), '\n', ' ');
      lines.push_back(raw);
    }
  }
  return lines;
}

namespace {

int ProblemNumbersIn(std::u16string_view text) {
  return static_cast<int>(std::count(text.begin(), text.end(), kFullWidthOpenParen));
}

std::string CheckSheets(const Application& app, bool columnBoxTyped) {
  const WorksheetState& s = app.State();
  if (s.ProblemCount < 0 || s.ProblemCount > 15) return "count outside 0 .. 15";
  if (s.ProblemLimit != 0 && s.ProblemCount > s.ProblemLimit) return "count above the limit";
  if (s.AnswerText.empty()) {
    return s.ProblemCount == 0 ? "" : "problems without an answer sheet";
  }
  const SheetKind kind = app.FindWindow(MainWindowName(SheetKind::Column)) != nullptr ||
                                 app.FindWindow(SettingsDialogName(SheetKind::Column)) != nullptr
                             ? SheetKind::Column
                             : SheetKind::Normal;
  const std::u16string answerHeader = AnswerHeader(kind, s.PrintTitle);
  if (!s.AnswerText.starts_with(answerHeader)) return "answer sheet without its header";
  if (ProblemNumbersIn(std::u16string_view(s.AnswerText).substr(answerHeader.size())) !=
      s.ProblemCount) {
    return "answer lines differ from the count";
  }
  // Text typed into the column problem box is saved and may come back by design; only the
  // program's own texts must keep their header. Clear on a column sheet takes the title from the
  // column dialog's box, which may hold a title typed but not yet applied.
  if (!columnBoxTyped) {
    const std::u16string header = ProblemHeader(kind, s.PrintTitle);
    const bool headed =
        kind == SheetKind::Normal
            ? s.ProblemText.starts_with(header)
            : s.ProblemText.starts_with(u"\r\n\u3000\u3000") &&
                  s.ProblemText.find(u"\u3000\u3000\u3000\u3000\u3000\u3000\u3000氏名") !=
                      std::u16string::npos;
    if (!headed) return "problem sheet without its header";
  }
  return "";
}

}  // namespace

std::string PlayAndCheck(const std::vector<std::string>& lines, std::uint64_t seed) {
  Driver driver(DriverOptions{.seed = seed, .printTo = {}, .documentsTo = {}});
  bool columnBoxTyped = false;
  std::ostringstream ignored;
  for (const std::string& line : lines) {
    if (driver.HasEnded()) break;
    if (TypesALargeSet(line)) continue;
    const bool typesIntoColumnBox =
        line.starts_with("type " + std::string(main_window::kColumnWindow) + "." +
                         std::string(main_window::kProblemSheet));
    if (driver.Execute(line, ignored))
      continue;  // refused lines end a real run; here they are skipped
    columnBoxTyped |= typesIntoColumnBox;
    ignored.str("");
    if (driver.HasEnded()) break;  // no window is left to tell the kind of sheet
    if (std::string broken = CheckSheets(driver.App(), columnBoxTyped); !broken.empty()) {
      return broken + " after: " + line;
    }
  }
  return "";
}

}  // namespace tavimo
