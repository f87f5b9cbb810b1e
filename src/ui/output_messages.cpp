/*
 * Builds the status-line text for the end of a PDF, print or preview output from the service's
 * outcome. On success it gives the caller's done text plus the file's location; on a stop, a
 * message chosen by the kind of output; on a cancel, nothing; on a failure, the service's own
 * message.
 */
#include "ui/output_messages.h"

#include "core/sheet_text.h"

namespace tavimo {

namespace {

std::u16string_view StoppedMessage(Output output) {
  switch (output) {
    case Output::PdfFile:
      return u"「中止」したので、PDFは作っていません。";
    case Output::Printer:
      return u"「中止」したので、印刷していません。";
    case Output::Preview:
      break;
  }
  return u"「中止」したので、プレビューは出していません。";
}

// The folder first, as a file manager shows it, then the file in it.
std::u16string WhereSaved(const ServiceResult& saved) {
  // With no file name, nothing is added, which leaves only the done text.
  if (saved.file.empty()) return {};
  return Joined({u"ファイルは「", saved.folder, u"」の「", saved.file, u"」です。"});
}

}  // namespace

std::u16string OutputMessage(const ServiceResult& result, Output output, std::u16string_view done) {
  switch (result.outcome) {
    case ServiceResult::Outcome::Success:
      return Joined({done, WhereSaved(result)});
    case ServiceResult::Outcome::Stopped:
      return std::u16string(StoppedMessage(output));
    case ServiceResult::Outcome::Cancelled:
      return {};
    case ServiceResult::Outcome::Failed:
    case ServiceResult::Outcome::NotWritten:
      break;
  }
  return result.message;
}

}  // namespace tavimo
