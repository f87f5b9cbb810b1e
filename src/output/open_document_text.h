#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavimo {

// One file of a package, by its path inside the package.
struct PackageFile {
  std::string name;
  std::string bytes;
};

// The name the document of a transfer is handed over under.
inline constexpr std::string_view kTransferDocumentName = "tavimo.odt";

// The files of the text as an OpenDocument text package (.odt), in the order the package keeps
// them: "mimetype" first (to be stored uncompressed, as the format asks), then content.xml,
// styles.xml and META-INF/manifest.xml, as UTF-8. One paragraph per line (each CR LF ends one),
// spaces and tabs kept as they stand, and every character in the face given, Japanese (Asian)
// text as well as Western, so that a word processor lines the sheet up as the program does. The
// same text and face always give the same bytes.
std::vector<PackageFile> OpenDocumentFiles(std::u16string_view text, std::u16string_view face);

}  // namespace tavimo
