#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace tavimo {

// The forms and the rules hold UTF-16 text, as Qt does: the one conversion of the Qt layer only
// changes the container.
QString ToQString(std::u16string_view text);
std::u16string FromQString(const QString& text);

}  // namespace tavimo
