#pragma once

#include <string>
#include <string_view>

#include "core/sheet_header.h"
#include "output/clipboard.h"
#include "output/document_sink.h"
#include "output/sheet_face.h"

namespace tavimo {

// "Wordへ転送": the box text goes onto the clipboard and into a new document of the word
// processor. Returns what to tell the user when a step failed; the sheets are never touched.
ServiceResult TransferSheet(Clipboard& clipboard, DocumentSink& sink, SheetKind kind,
                            SheetSide side, std::u16string_view boxText);

}  // namespace tavimo
