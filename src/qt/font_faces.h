#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <map>
#include <string_view>
#include <tuple>

#include "ui/control.h"

namespace tavimo {

// The designed faces, each followed by the faces that stand in for it where it is not installed,
// closest first (IPA fonts are drawn to the same metrics; Noto CJK is the last resort).
QStringList ProportionalGothicFaces();
QStringList FixedPitchGothicFaces();

// Every character a column problem sheet is made of. Its rows line up only if all of them take
// one and the same advance in the face that shows or prints the sheet.
std::u16string_view ColumnSheetCharacters();

// The installed face that the name stands for (itself, or the face it is another name of); empty
// when the font matcher would only put an unrelated stand-in in its place.
QString InstalledFace(const QString& family);

// Whether the font's own face, without any fallback face, has every character and gives each the
// same advance.
bool TakesOneCellEach(const QFont& font, std::u16string_view characters);

// The installed face of the first candidate that is installed and, when sameCells is not empty,
// in which those characters take one cell each, measured in the size and weight of shape. Empty
// when no candidate qualifies.
QString ChooseFace(const QStringList& candidates, const QFont& shape,
                   std::u16string_view sameCells);

// Turns the forms' font descriptions into fonts of this machine, choosing the face once per
// description: measuring faces is too slow to repeat at every refresh.
class FontFaces {
 public:
  QFont FontFor(const FontSpec& design);

 private:
  QString FaceFor(const FontSpec& design, const QFont& shape);

  std::map<std::tuple<std::u16string, double, bool, bool>, QString> chosen_;
};

}  // namespace tavimo
