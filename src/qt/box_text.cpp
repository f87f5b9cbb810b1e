/*
 * Converts between the form's text, whose lines end in CR LF, and the text box's, whose lines end
 * in LF alone, so that a CR LF line end shows as LF and turns back into CR LF on the way out.
 */
#include "qt/box_text.h"

namespace tavimo {

QString ToQString(std::u16string_view text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

std::u16string FromQString(const QString& text) {
  return text.toStdU16String();
}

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
