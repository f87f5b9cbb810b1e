#pragma once

#include <string>
#include <vector>

#include "class_set/class_set.h"
#include "class_set/class_set_maker.h"
#include "output/print_document.h"
#include "output/sheet_face.h"

namespace tavimo {

// Where the answer pages go: all of them after all problem pages (the teacher keeps the answers
// apart), each after its own sheet (a pupil marks their own sheet), or none.
enum class AnswerOrder { AfterAllSheets, AfterEachSheet, None };

// A column sheet's answers as the teacher wrote them on the board (the worked 筆算), or each
// problem on one line with its answer, as the answer sheet of the main window shows them.
enum class ColumnAnswerForm { Worked, OneLine };

struct SetPrintOptions {
  AnswerOrder answerOrder = AnswerOrder::AfterAllSheets;
  ColumnAnswerForm columnAnswers = ColumnAnswerForm::Worked;
};

// One page of a set's document: the problems or the answers of the sheet at an index of the set.
struct SetPage {
  std::size_t sheet = 0;
  SheetSide side = SheetSide::Problems;

  bool operator==(const SetPage&) const = default;
};

std::vector<SetPage> SetPageOrder(std::size_t sheetCount, AnswerOrder order);

// One page of a set, for handing out: the heading with the title, the name line, the day and the
// score box; the problems filling the page; the code in the corner.
Page LayOutSetPage(const ClassSet& set, const SetSheet& sheet, SheetSide side,
                   const SetPrintOptions& options, const Paper& paper, TextWidths& widths);

// The whole set as one document to print or save as one PDF, its title the set's.
PrintDocument ClassSetDocument(ClassSet set, const SetPrintOptions& options);

// A set of the one sheet a code remakes, under a title of the caller's: the code carries none.
ClassSet SetOfRemadeSheet(const RemadeSheet& remade, std::u16string title);

}  // namespace tavimo
