#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "class_set/set_document.h"
#include "core/paper_size.h"
#include "core/random_source.h"
#include "output/platform_services.h"
#include "output/print_document.h"
#include "ui/form.h"
#include "ui/output_messages.h"

namespace tavimo {

// What the dialogs that make sets do alike with the frames they share (set_dialog_frames.h): the
// pupils, the names read from a file, the title, paper and answers asked for, and a set sent to
// the preview, a PDF file or the printer. Each returns what to say in the status line.

// The pupils asked for: a number of sheets, or a name each.
struct Pupils {
  int count = 0;
  std::vector<std::u16string> names;  // when given, one sheet each instead of count
};

// A click on the count or its hint chooses a number of sheets; on the list or its button, names.
// Whether the click was one of those.
bool ChoosePupilsBy(Form& form, std::string_view control);

// A list pasted or typed into the box is the teacher's choice of names, however the focus got
// there.
void NamesLeft(Form& form, std::string_view control);

// The pupils of the dialog, or none and the message why.
std::optional<Pupils> PupilsAsked(const Form& form, std::u16string& message);

// Reads a list of names from the file the teacher chooses into the names box; the message says
// how many, or why none (nothing when the teacher cancelled).
std::u16string ReadNamesFile(Form& form, FileChooser* files);

// Why the title cannot be printed as typed, or nothing.
std::optional<std::u16string> TitleRefused(const Form& form);

SetPrintOptions PrintOptionsAsked(const Form& form);
PaperSize PaperAsked(const Form& form);

// A set's seed, drawn when its dialog opens and again at "問題を入れ替える", so that a set
// previewed is the set then saved or printed.
std::uint64_t DrawSetSeed(RandomSource& random);

// What "問題を入れ替える" says.
inline constexpr std::u16string_view kNewProblemsDrawn =
    u"問題を入れ替えました。次に作るときから新しい問題になります。";

// The text box holds nothing but spaces and line ends.
bool IsBlank(std::u16string_view text);

// "35枚（70ページ）", after "番号 CODE の" for a remade sheet.
std::u16string SetInWords(std::size_t sheets, std::size_t pages, std::string_view remadeCode);

// Where the button a set dialog shares sends its set (プレビュー, PDFに保存…, 印刷), or nothing for
// any other control.
std::optional<Output> OutputOfButton(std::string_view control);

// Why the platform cannot take a document to the destination, or nothing.
std::optional<std::u16string_view> MissingService(const PlatformServices& services,
                                                  Output destination);

// A made set, and what it is in words, to the destination: the status line's message.
struct SetToSend {
  PrintDocument document;
  std::u16string what;
  bool repeats = false;  // problems of other sheets were used again
};
std::u16string SendSet(const PlatformServices& services, Output destination, const SetToSend& set);

// Makes the set a dialog asks for, unless the platform cannot take it to the destination, and
// sends it: the status line's message, or nothing when the making said why it made none.
std::optional<std::u16string> MakeAndSendSet(
    const PlatformServices& services, Output destination,
    const std::function<std::optional<SetToSend>()>& makeAsAsked);

}  // namespace tavimo
