/*
 * Shared steps of the set dialogs: taking the pupils (a sheet count or a list of names) from a
 * Form, reading a names file into the names box, checking the title, and reading answers and
 * paper. MakeAndSendSet asks MissingService whether the destination's service exists, then runs
 * the dialog's maker, then SendSet, which calls the service and builds the message. Each step
 * returns what the status line should say instead of showing it.
 */
#include "ui/set_dialog_parts.h"

#include <algorithm>

#include "class_set/class_set_settings.h"
#include "class_set/name_list.h"
#include "class_set/printed_text.h"
#include "class_set/sheet_code.h"
#include "core/sheet_text.h"
#include "core/utf8.h"
#include "settings/box_number.h"
#include "ui/class_set_dialog_controls.h"
#include "ui/class_set_messages.h"

namespace tavimo {

namespace {

namespace dialog = class_set_dialog;

constexpr std::u16string_view kNoPdf = u"PDFに保存できませんでした（この環境では使えません）。";
constexpr std::u16string_view kNoPreview =
    u"印刷プレビューを表示できません（この環境では使えません）。";
constexpr std::u16string_view kNoPrinter = u"印刷できません（この環境では使えません）。";
constexpr std::u16string_view kNoFiles = u"ファイルを開けません（この環境では使えません）。";
constexpr std::u16string_view kBadSheetCount = u"枚数は1から1000までの数で入れてください。";
constexpr std::u16string_view kRepeatsUsed =
    u"問題が足りないので、ほかの枚と同じ問題も使っています。";

// kCrLf goes only between lines, so there is no trailing line end: {"a","b"} gives "a" CR LF "b",
// and an empty list gives an empty string.
std::u16string JoinedLines(const std::vector<std::u16string>& lines) {
  std::u16string text;
  for (const std::u16string& line : lines) {
    if (!text.empty()) text += kCrLf;
    text += line;
  }
  return text;
}

template <std::size_t N>
bool IsOneOf(const std::array<std::string_view, N>& parts, std::string_view control) {
  return std::find(parts.begin(), parts.end(), control) != parts.end();
}

}  // namespace

// The upper bound is cast to int32 for Draw, so kSeedCount must fit in int32; the drawn value is
// widened back to uint64.
std::uint64_t DrawSetSeed(RandomSource& random) {
  return static_cast<std::uint64_t>(random.Draw(0, static_cast<std::int32_t>(kSeedCount)));
}

// ASCII space, tab, CR, LF and the ideographic space U+3000 count as blank; an empty text is blank
// too, since all_of over nothing is true.
bool IsBlank(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\u3000';
  });
}

bool ChoosePupilsBy(Form& form, std::string_view control) {
  // The sheet-count parts are tested first, so a control listed in both groups would choose
  // sheets.
  if (IsOneOf(dialog::kSheetCountParts, control)) {
    form.SelectOption(dialog::kBySheetCount);
    return true;
  }
  if (IsOneOf(dialog::kNamesParts, control)) {
    form.SelectOption(dialog::kByNames);
    return true;
  }
  return false;
}

void NamesLeft(Form& form, std::string_view control) {
  // Only the names box losing the focus counts, and only with non-blank text; emptying the box
  // leaves whichever option was chosen.
  if (control == dialog::kNames && !IsBlank(form.At(dialog::kNames).text)) {
    form.SelectOption(dialog::kByNames);
  }
}

std::optional<Pupils> PupilsAsked(const Form& form, std::u16string& message) {
  Pupils pupils;
  // With names chosen, the sheet-count box is never read and count stays 0; the box text is
  // converted to UTF-8 and parsed as plain text.
  if (form.At(dialog::kByNames).value) {
    NameList list = ReadNameList(ToUtf8(form.At(dialog::kNames).text), NameListFormat::Text);
    if (list.fault != NameListFault::None) {
      message = NameListMessage(list.fault, list.line);
      return std::nullopt;
    }
    pupils.names = std::move(list.names);
    return pupils;
  }
  const BoxNumber count = ReadBoxNumber(form.At(dialog::kSheetCount).text);
  // Text that does not read as a number, or a number outside 1 to kMaxSheets, gets the same
  // message; "0" fails here.
  if (!count.IsNumber() || count.value < 1 || count.value > kMaxSheets) {
    message = kBadSheetCount;
    return std::nullopt;
  }
  pupils.count = count.value;
  return pupils;
}

std::u16string ReadNamesFile(Form& form, FileChooser* files) {
  // Without a chooser the message comes back at once and the form is left unchanged.
  if (files == nullptr) return std::u16string(kNoFiles);
  const ChosenFile chosen =
      files->ChooseAndRead({u"名前の一覧を読む", u"名前の一覧", {"txt", "csv"}, kLargestNameList});
  // A cancel gives an empty message, so the status line says nothing; any other failure passes on
  // the service's own message.
  if (chosen.result.outcome == ServiceResult::Outcome::Cancelled) return {};
  if (!chosen.result.Succeeded()) return chosen.result.message;
  const std::u16string file = Joined({u"「", FromUtf8(chosen.name), u"」"});
  // The parse format follows the file's name, and the bracketed file name starts both messages; on
  // a fault the names box keeps its old text.
  const NameList list = ReadNameList(chosen.bytes, NameListFormatOf(chosen.name));
  if (list.fault != NameListFault::None) {
    return Joined({file, u"　", NameListMessage(list.fault, list.line)});
  }
  // Success replaces the box's whole text, one name per CR LF line.
  form.At(dialog::kNames).text = JoinedLines(list.names);
  return Joined({file, u"から", DigitsOf(list.names.size()), u"人の名前を読みました。"});
}

std::optional<std::u16string> TitleRefused(const Form& form) {
  const PrintedTextCheck title = CheckPrintedText(form.At(dialog::kTitle).text, kMaxTitleLength);
  if (title.fault == PrintedTextFault::None) return std::nullopt;
  return TitleMessage(title);
}

std::optional<Output> OutputOfButton(std::string_view control) {
  if (control == dialog::kPreview) return Output::Preview;
  if (control == dialog::kSavePdf) return Output::PdfFile;
  if (control == dialog::kPrint) return Output::Printer;
  return std::nullopt;
}

SetPrintOptions PrintOptionsAsked(const Form& form) {
  SetPrintOptions options;
  // The no-answers test runs second, so it wins if both options are set. The one-line control is
  // looked up with Find, so a form without it keeps the default column form.
  if (form.At(dialog::kAnswersAfterEach).value) options.answerOrder = AnswerOrder::AfterEachSheet;
  if (form.At(dialog::kNoAnswers).value) options.answerOrder = AnswerOrder::None;
  const Control* oneLine = form.Find(dialog::kOneLineAnswers);
  if (oneLine != nullptr && oneLine->value) options.columnAnswers = ColumnAnswerForm::OneLine;
  return options;
}

PaperSize PaperAsked(const Form& form) {
  return form.At(dialog::kPaperB5).value ? PaperSize::B5 : PaperSize::A4;
}

std::u16string SetInWords(std::size_t sheets, std::size_t pages, std::string_view remadeCode) {
  // An empty code drops the prefix, so (35, 70, "") gives only the count and pages.
  const std::u16string ofCode =
      remadeCode.empty() ? std::u16string() : Joined({u"番号 ", FromUtf8(remadeCode), u" の"});
  return Joined({ofCode, DigitsOf(sheets), u"枚（", DigitsOf(pages), u"ページ）"});
}

std::optional<std::u16string_view> MissingService(const PlatformServices& services,
                                                  Output destination) {
  switch (destination) {
    case Output::Preview:
      if (services.preview == nullptr) return kNoPreview;
      break;
    case Output::PdfFile:
      if (services.pdf == nullptr) return kNoPdf;
      break;
    case Output::Printer:
      if (services.documentPrinter == nullptr) return kNoPrinter;
      break;
  }
  return std::nullopt;
}

// The destination's service pointer is used without a null test, so callers check MissingService
// first, as MakeAndSendSet does.
std::u16string SendSet(const PlatformServices& services, Output destination, const SetToSend& set) {
  ServiceResult result;
  std::u16string done;
  switch (destination) {
    case Output::Preview:
      result = services.preview->Show(set.document);
      break;
    case Output::PdfFile:
      result = services.pdf->Save(set.document);
      // Preview gets no success text; saving and printing name the set.
      done = Joined({set.what, u"をPDFに保存しました。"});
      break;
    case Output::Printer:
      result = services.documentPrinter->Print(set.document);
      done = Joined({set.what, u"を印刷しました。"});
      break;
  }
  // The repeats notice is added only after a successful send.
  const bool repeated = result.Succeeded() && set.repeats;
  return Joined({OutputMessage(result, destination, done), repeated ? kRepeatsUsed : u""});
}

std::optional<std::u16string> MakeAndSendSet(
    const PlatformServices& services, Output destination,
    const std::function<std::optional<SetToSend>()>& makeAsAsked) {
  // The service is checked before the maker runs, so no set is made for a destination that cannot
  // take it.
  if (const auto missing = MissingService(services, destination)) return std::u16string(*missing);
  const std::optional<SetToSend> made = makeAsAsked();
  // A maker that returns nothing has already given its reason, so nothing is returned.
  if (!made) return std::nullopt;
  return SendSet(services, destination, *made);
}

}  // namespace tavimo
