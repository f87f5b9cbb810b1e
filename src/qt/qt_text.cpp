/*
 * Converts between standard UTF-16 strings and QString by copying code units, with no re-encoding.
 */
#include "qt/qt_text.h"

namespace tavimo {

QString ToQString(std::u16string_view text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

std::u16string FromQString(const QString& text) {
  return text.toStdU16String();
}

}  // namespace tavimo
