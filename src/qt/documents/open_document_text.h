#pragma once

#include <QString>
#include <string_view>

#include "output/service_result.h"

namespace tavimo {

// Writes the text as a new OpenDocument text file (.odt) with Qt's own writer: one paragraph per
// line (each CR LF ends one) and every character in the face given, Japanese (Asian) text as well
// as Western, so that a word processor lines the sheet up as the program does.
ServiceResult WriteOpenDocumentText(const QString& path, std::u16string_view text,
                                    const QString& face);

}  // namespace tavimo
