/*
 * Chooses a font family for each design and remembers the choice per face, size, weight and slant.
 * Candidates are the design's face plus a fixed list for its pitch. A candidate counts only when
 * some installed face answers to it, and for the fixed-pitch design only when every column sheet
 * character is in it with one equal advance. When none counts, the system's general or fixed font
 * family is used.
 */
#include "qt/font_faces.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>

#include "qt/qt_text.h"

namespace tavimo {

QStringList ProportionalGothicFaces() {
  return {ToQString(kProportionalGothic), QStringLiteral("IPAPGothic"),
          QStringLiteral("Noto Sans CJK JP")};
}

QStringList FixedPitchGothicFaces() {
  return {ToQString(kFixedPitchGothic), QStringLiteral("IPAGothic"),
          QStringLiteral("Noto Sans Mono CJK JP")};
}

std::u16string_view ColumnSheetCharacters() {
  // The fixed-pitch face must draw each of these full-width digits, signs and box-drawing pieces
  // at the same advance, so that columns of them line up.
  return u"\u3000０１２３４５６７８９（）＋－×＝─┌│┘";
}

namespace {

QString ResolvedFamily(const QString& family) {
  QFont font(family);
  font.setStyleStrategy(QFont::NoFontMerging);
  return QFontInfo(font).family();
}

}  // namespace

QString InstalledFace(const QString& family) {
  if (QFontDatabase::families().contains(family, Qt::CaseInsensitive)) return family;
  // A face is often listed under its English name only and found by its Japanese one as an
  // alias; a name nothing answers to resolves to the same stand-in as a made-up one.
  const QString resolved = ResolvedFamily(family);
  // An empty answer tells ChooseFace to skip this candidate.
  return resolved == ResolvedFamily(QStringLiteral("Tavimo Face That Does Not Exist")) ? QString()
                                                                                       : resolved;
}

bool TakesOneCellEach(const QFont& font, std::u16string_view characters) {
  QFont own = font;
  // Measured with fallback faces allowed, a missing character would borrow another face's advance.
  own.setStyleStrategy(QFont::NoFontMerging);
  const QFontMetricsF metrics(own);
  // The proportional design passes an empty set, so any installed candidate is accepted for it.
  if (characters.empty()) return true;
  // The first character's advance is the cell every other must equal exactly; a width of zero or
  // less refuses the face.
  const qreal cell = metrics.horizontalAdvance(QChar(characters.front()));
  if (cell <= 0) return false;
  for (const char16_t character : characters) {
    if (!metrics.inFont(QChar(character))) return false;
    if (metrics.horizontalAdvance(QChar(character)) != cell) return false;
  }
  return true;
}

QString ChooseFace(const QStringList& candidates, const QFont& shape,
                   std::u16string_view sameCells) {
  for (const QString& candidate : candidates) {
    const QString family = InstalledFace(candidate);
    if (family.isEmpty()) continue;
    QFont font = shape;
    // The shape's size, weight and slant stay, so the advances are measured as the text will be
    // drawn.
    font.setFamilies({family});
    if (TakesOneCellEach(font, sameCells)) return family;
  }
  return {};
}

QFont FontFaces::FontFor(const FontSpec& design) {
  QFont font;
  font.setPointSizeF(design.points);
  font.setBold(design.bold);
  font.setItalic(design.italic);
  font.setFamilies({FaceFor(design, font)});
  return font;
}

QString FontFaces::FaceFor(const FontSpec& design, const QFont& shape) {
  const auto key = std::make_tuple(design.face, design.points, design.bold, design.italic);
  // The cache lives as long as this FontFaces, so a face installed later is not seen for a key
  // already chosen.
  if (const auto known = chosen_.find(key); known != chosen_.end()) return known->second;

  // Only the fixed-pitch gothic design gets the fixed list and the column check; any other face,
  // even a monospaced one, is treated as proportional.
  const bool fixedPitch = design.face == kFixedPitchGothic;
  QStringList candidates = fixedPitch ? FixedPitchGothicFaces() : ProportionalGothicFaces();
  if (!candidates.contains(ToQString(design.face))) {
    candidates.prepend(ToQString(design.face));
  }
  QString face =
      ChooseFace(candidates, shape, fixedPitch ? ColumnSheetCharacters() : std::u16string_view());
  if (face.isEmpty()) {
    // Nothing better is installed: the system's own face at least shows the text.
    face = QFontDatabase::systemFont(fixedPitch ? QFontDatabase::FixedFont
                                                : QFontDatabase::GeneralFont)
               .family();
  }
  // The system fallback is stored too, so a key with no installed candidate is searched for only
  // once.
  chosen_.emplace(key, face);
  return face;
}

}  // namespace tavimo
