#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string_view>

namespace tavimo {

// The text as an OpenDocument text package (.odt) in the face given: the files of
// output/open_document_text.h in one zip archive. The same text and face always give the same
// bytes. Nothing when the package cannot be made.
std::optional<QByteArray> OpenDocumentText(std::u16string_view text, const QString& face);

}  // namespace tavimo
