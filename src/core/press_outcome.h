#pragma once

namespace tavimo {

// What a press of "次へ" did; the main window tells the user about the last one.
enum class PressOutcome {
  Added,             // one problem more on both sheets
  SheetFull,         // the sheet already holds its problems; nothing changed
  NothingApplied,    // no operation applied yet; nothing changed
  NoFittingProblem,  // the settings admit no problem; nothing changed
};

}  // namespace tavimo
