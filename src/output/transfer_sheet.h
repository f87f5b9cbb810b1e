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

// A document whose file could not be written (why: the file and the reason, or what went wrong),
// as a word processor's sink reports it.
ServiceResult DocumentFileNotWritten(std::u16string_view why);

// What the user is told when the document of a transfer could not be written: the words
// TransferSheet gives a sink's DocumentFileNotWritten.
std::u16string DocumentNotWrittenMessage(std::u16string_view why);

}  // namespace tavimo
