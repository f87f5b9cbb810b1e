#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string_view>

namespace tavimo {

// The text as an OpenDocument text package (.odt): one paragraph per line (each CR LF ends one),
// spaces and tabs kept as they stand, and every character in the face given, Japanese (Asian)
// text as well as Western, so that a word processor lines the sheet up as the program does. The
// same text and face always give the same bytes. Nothing when the package cannot be made.
std::optional<QByteArray> OpenDocumentText(std::u16string_view text, const QString& face);

}  // namespace tavimo
