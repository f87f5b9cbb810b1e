#pragma once

#include <QString>
#include <string_view>

#include "qt/font_faces.h"

namespace tavimo {

// The installed face a document asks for in place of the sheet's face: the one the screen and the
// printer use, so that the word processor of this machine finds it (and, for the column problem
// sheet, a face in which every character takes one cell).
QString DocumentFace(FontFaces& faces, std::u16string_view sheetFace);

}  // namespace tavimo
