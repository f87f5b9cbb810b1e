/*
 * Swaps CR LF and LF with QString::replace; e.g. "a\r\nb" shows as "a\nb" and comes back
 * unchanged.
 */
#include "qt/windows/box_text.h"

namespace tavimo {

QString ToBoxLines(std::u16string_view formText) {
  QString shown = ToQString(formText);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

std::u16string FromBoxLines(const QString& shownText) {
  QString text = shownText;
  text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return FromQString(text);
}

}  // namespace tavimo
