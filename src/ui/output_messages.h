#pragma once

#include <string>
#include <string_view>

#include "output/service_result.h"

namespace tavimo {

// What a window hands a document to.
enum class Output { PdfFile, Printer, Preview };

// What the status line says once an output has ended, for every window that makes one: done
// (what was made, "問題と解答をPDFに保存しました。") and where the file went when the user chose
// it; that nothing was made when the user stopped it ("中止"); why it failed. Nothing when the
// user cancelled it before it began.
std::u16string OutputMessage(const ServiceResult& result, Output output, std::u16string_view done);

}  // namespace tavimo
