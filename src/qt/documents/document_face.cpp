#include "qt/documents/document_face.h"

namespace tavimo {

QString DocumentFace(FontFaces& faces, std::u16string_view sheetFace) {
  // Measured at the size of a printed sheet; the face does not depend on it.
  return faces.FontFor({std::u16string(sheetFace), 15, false, false}).family();
}

}  // namespace tavimo
