#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "qt/qt_text.h"

namespace tavimo {

// A multi-line box shows a form's CR LF line ends as single line breaks (Qt would take a CR for a
// line break of its own); what the user types there goes back into the form with CR LF again.
QString ToBoxLines(std::u16string_view formText);
std::u16string FromBoxLines(const QString& shownText);

}  // namespace tavimo
