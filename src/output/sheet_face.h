#pragma once

#include <string>

#include "core/sheet_faces.h"
#include "core/sheet_kind.h"
#include "core/sheet_side.h"

namespace tavimo {

// The face a sheet is printed and handed to the word processor in: the column problem sheet lines
// up only in the fixed-pitch face; every other sheet is set in the proportional one.
inline const std::u16string& SheetFace(SheetKind kind, SheetSide side) {
  const bool columnProblems = kind == SheetKind::Column && side == SheetSide::Problems;
  return columnProblems ? kFixedPitchGothic : kProportionalGothic;
}

}  // namespace tavimo
