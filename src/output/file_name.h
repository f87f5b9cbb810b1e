#pragma once

#include <string>
#include <string_view>

namespace tavimo {

// The name a save dialog proposes for a document of the given title, with the suffix given
// (".pdf"): the title without the spaces at its ends (full-width ones among them), each character
// that separates folders or that some file systems refuse replaced by "_", no leading dot (which
// would hide the file), and short enough for any file system (255 bytes in UTF-8, suffix and
// all). A title that leaves nothing gives fallback.
std::u16string FileNameFor(std::u16string_view title, std::u16string_view suffix,
                           std::u16string_view fallback);

}  // namespace tavimo
