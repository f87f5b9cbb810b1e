#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "column/column_apply.h"
#include "column/column_commands.h"
#include "core/sheet_header.h"
#include "core/sheet_text.h"
#include "core/worksheet_state.h"
#include "support/state_printer.h"

namespace tavimo::testing {

inline constexpr std::u16string_view kTitle = u"宿　題";

// A column sheet as the first apply leaves it, whose problems are placed from chosen operands
// instead of drawn ones, so that whole texts can be compared.
struct ColumnSheet {
  explicit ColumnSheet(Integer opKind, std::u16string_view title = kTitle) {
    state.OpKind = opKind;
    state.OpChoice = kChoiceFixed;
    state.CarryMode = kCarryMixed;
    state.ProblemLimit = 15;
    state.PrintTitle = title;
    state.ProblemText = ProblemHeader(SheetKind::Column, title);
    state.AnswerText = AnswerHeader(SheetKind::Column, title);
    problems = state.ProblemText;
    answers = state.AnswerText;
  }

  SheetBoxes Boxes() { return {problems, answers}; }

  static Long ResultOf(Integer opKind, Long a, Long b) {
    switch (opKind) {
      case kOpAdd:
        return a + b;
      case kOpSubtract:
        return a - b;
      case kOpMultiply:
        return a * b;
      default:
        return b == 0 ? 0 : a / b;
    }
  }

  void Place(Long a, Long b) {
    state.OperandA = a;
    state.OperandB = b;
    state.ResultValue = ResultOf(state.OpKind, a, b);
    PlaceColumnProblem(state, Boxes());
  }

  void Place(std::initializer_list<std::pair<Long, Long>> operands) {
    for (const auto& [a, b] : operands) Place(a, b);
  }

  bool Back() { return TakeBackColumnProblem(state, Boxes()); }

  // The column steps of "完了" as the settings dialog runs them: whole rows, new headers, undo
  // floor, row gap, both boxes shown.
  void Apply(Integer newOpKind) {
    const Integer oldOpKind = state.OpKind;
    KeepWholeRows(state, problems);
    const std::u16string problemBody = TidyColumnBody(SheetBody(state.ProblemText));
    const std::u16string answerBody(SheetBody(state.AnswerText));
    state.ProblemText = ProblemHeader(SheetKind::Column, state.PrintTitle) + problemBody;
    state.AnswerText = AnswerHeader(SheetKind::Column, state.PrintTitle) + answerBody;
    state.OpKind = newOpKind;
    if (oldOpKind != newOpKind) state.UndoFloor = state.ProblemCount;
    RestoreRowGap(state, oldOpKind);
    problems = state.ProblemText;
    answers = state.AnswerText;
  }

  WorksheetState state;
  std::u16string problems;  // Text1
  std::u16string answers;   // Text2
};

}  // namespace tavimo::testing
