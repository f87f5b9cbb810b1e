#include "column/retitle_saved_sheets.h"

#include <string>

#include "core/sheet_header.h"
#include "core/sheet_text.h"

namespace tavimo {

namespace {

// The title line of a saved box: it follows the opening CR LF and runs to the next one; it ends
// with the header's end marker unless the header-gap repair took that away, which stays so.
std::u16string Retitled(std::u16string_view saved, std::u16string_view titleLine) {
  if (!saved.starts_with(kCrLf)) return std::u16string(saved);  // not a sheet the program made
  const auto lineEnd = saved.find(kCrLf, kCrLf.size());
  if (lineEnd == std::u16string_view::npos) return std::u16string(saved);
  const std::u16string_view oldLine = saved.substr(kCrLf.size(), lineEnd - kCrLf.size());
  std::u16string newLine(titleLine);
  if (!oldLine.ends_with(u' ')) newLine.pop_back();
  return std::u16string(kCrLf) + newLine + std::u16string(saved.substr(lineEnd));
}

}  // namespace

void RetitleSavedSheets(WorksheetState& s, std::u16string_view title) {
  const std::u16string header = ProblemHeader(SheetKind::Column, title);
  // Between the opening CR LF and the three closing ones, marker included.
  const std::u16string_view titleLine =
      std::u16string_view(header).substr(kCrLf.size(), header.size() - 4 * kCrLf.size());
  for (int k = 0; k <= s.ProblemCount && k < kColumnTableSize; ++k) {
    s.SavedProblemText[k] = Retitled(s.SavedProblemText[k], titleLine);
  }
}

}  // namespace tavimo
