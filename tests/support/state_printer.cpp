/*
 * Implements GoogleTest's PrintTo for WorksheetState. Scalar fields come on one line, with each
 * digit string joined from thousands to ones and shown with its length. Each column array then
 * gets its own line through PrintTable, followed by the problem text, the answer text and any
 * non-empty saved texts. All texts pass through Visible so that spaces and line ends can be read.
 */
#include "support/state_printer.h"

#include "support/visible_text.h"

namespace tavimo {

namespace {

// Writes name and every element, space-separated, on a new indented line.
template <typename T, std::size_t N>
void PrintTable(std::ostream& out, const char* name, const std::array<T, N>& values) {
  out << "\n  " << name << ":";
  for (const T& value : values) out << ' ' << value;
}

}  // namespace

void PrintTo(const WorksheetState& s, std::ostream* out) {
  using testing::Visible;
  *out << "{OpKind " << s.OpKind << ", OpChoice " << s.OpChoice << ", CarryMode " << s.CarryMode
       << ", RangeMode " << s.RangeMode << ", RangeMin " << s.RangeMin << ", RangeSpan "
       << s.RangeSpan << ", ProblemLimit " << s.ProblemLimit << ", ProblemCount " << s.ProblemCount
       << ", UndoFloor " << s.UndoFloor << ", OperandA " << s.OperandA << ", OperandB "
       << s.OperandB << ", ResultValue " << s.ResultValue << ", digits A "
       << Visible(s.DigitA1000 + s.DigitA100 + s.DigitA10 + s.DigitA1) << " (" << Visible(s.LenA)
       << "), digits B " << Visible(s.DigitB1000 + s.DigitB100 + s.DigitB10 + s.DigitB1) << " ("
       << Visible(s.LenB) << "), PrintTitle " << Visible(s.PrintTitle);
  // Column tables are printed whole, so a failed comparison shows every entry side by side.
  PrintTable(*out, "ColA", s.ColA);
  PrintTable(*out, "ColB", s.ColB);
  PrintTable(*out, "ColWidth", s.ColWidth);
  PrintTable(*out, "ColSlackA", s.ColSlackA);
  PrintTable(*out, "ColSlackB", s.ColSlackB);
  PrintTable(*out, "ColPadA", s.ColPadA);
  PrintTable(*out, "ColPadB", s.ColPadB);
  *out << "\n  ProblemText:\n"
       << Visible(s.ProblemText) << "\n  AnswerText:\n"
       << Visible(s.AnswerText);
  // Only saved texts that are non-empty are printed, each with its index, so the output lists just
  // the slots in use.
  for (std::size_t k = 0; k < s.SavedProblemText.size(); ++k) {
    if (!s.SavedProblemText[k].empty()) {
      *out << "\n  SavedProblemText " << k << ":\n" << Visible(s.SavedProblemText[k]);
    }
  }
  *out << "}";
}

}  // namespace tavimo
