#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class QString;

namespace tavimo {

// Turns arbitrary bytes into the sheets of one "PDFに保存…" and one transfer: two box texts of any
// UTF-16 code units (line ends, control characters and lone surrogates among them) up to what a
// text box holds, either face, any of the sizes a job prints in, on A4 or B5. Lays them out and
// draws them as a PDF, packs the first as an OpenDocument text, writes both whole into the
// folder and checks what was written. Returns the first broken promise, if any. Needs a
// QGuiApplication.
std::string WriteSheetsAndCheck(const std::uint8_t* data, std::size_t size, const QString& folder);

// The most UTF-16 code units a text box takes.
inline constexpr std::size_t kLongestBoxText = 32767;

}  // namespace tavimo
