/*
 * Turns faults and counts reported elsewhere into the English lines that make prints: errno
 * values, path kinds, name-list and file-read faults, settings and request faults, sheet-code
 * faults and the causes of an empty problem pool. Each builder returns a single line with no
 * prefix and no newline; Refuse adds both when make prints it. Text that came from the user is
 * passed through Quoted or ShownInMessage before it is put into a message, and Counted picks
 * singular or plural from the count.
 */
#include "cli/make_messages.h"

#include <cctype>
#include <cerrno>

#include "class_set/sheet_code.h"
#include "core/operation_name.h"
#include "core/problem_type_name.h"
#include "script/message_text.h"
#include "script/system_error_text.h"

namespace tavimo {

namespace {

std::string CodePoint(char32_t character) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  // Four hex digits from shift 12 down to 0: character 0x1B gives nibbles 0, 0, 1 and B, so the
  // result is "U+001B".
  for (int shift = 12; shift >= 0; shift -= 4) hex += kDigits[(character >> shift) & 0xFu];
  return "U+" + hex;
}

// The system's English words for the errors without words of our own, the same on every C library.
std::string SystemWordsInEnglish(int error) {
  std::string words = SystemErrorText(error);
  // The first letter is lowercased so the words read correctly after a colon, as in "cannot write
  // 'x': no such file or directory".
  if (!words.empty()) words[0] = static_cast<char>(std::tolower(words[0]));
  return words;
}

}  // namespace

// Common write errors get fixed wording of their own; every other errno falls back to the system's
// text.
std::string ReasonInWords(int error) {
  switch (error) {
    case ENOSPC:
      return "the disk is full";
    case EDQUOT:
      return "the disk quota is used up";
    case EACCES:
    case EPERM:
      return "permission denied";
    case EROFS:
      return "the file system is read-only";
    case ENOENT:
      // The wording assumes a write, where a missing entry is the folder. NamesFileMessage handles
      // ENOENT itself when a file is being read.
      return "the folder does not exist";
    case ENOTDIR:
      return "a part of the path is a file, not a folder";
    case EISDIR:
      return "it is a folder";
    case ENAMETOOLONG:
      return "the name is too long for the file system";
    case EIO:
      return "the device failed (input/output error)";
    case EBUSY:
      return "the name is in use by the system (a mount point?)";
    case ENXIO:
    case ENODEV:
      return "the device cannot take a file";
    case EXDEV:
      return "the name lies on another file system";
    case ELOOP:
      return "the path has too many symbolic links";
    default:
      return SystemWordsInEnglish(error);
  }
}

std::string PathKindInWords(PathKind kind) {
  switch (kind) {
    case PathKind::Folder:
      return "a folder";
    case PathKind::SymbolicLink:
      return "a symbolic link";
    case PathKind::CharacterDevice:
    case PathKind::BlockDevice:
      return "a device";
    case PathKind::Fifo:
      return "a FIFO (named pipe)";
    case PathKind::Socket:
      return "a socket";
    case PathKind::File:
      return "a file";
    case PathKind::Nothing:
    case PathKind::Unknown:
      break;
  }
  // Nothing and Unknown reach here, as does any value outside the enum.
  return "something other than a file";
}

std::string Quoted(std::string_view text) {
  // The text goes through ShownInMessage first, so the quotes wrap what ShownInMessage makes of it
  // rather than the raw bytes.
  std::string quoted(1, '\'');
  quoted += ShownInMessage(text);
  quoted += '\'';
  return quoted;
}

std::string NotAFileMessage(std::string_view path, PathKind kind) {
  // For example, ("out", Folder) gives "-o 'out' is a folder: give the name of the file to write
  // in it".
  std::string message = "-o " + Quoted(path) + " is " + PathKindInWords(kind);
  switch (kind) {
    case PathKind::Folder:
      return message + ": give the name of the file to write in it";
    case PathKind::SymbolicLink:
      return message + "; make neither follows nor replaces a link: give the file's own name" +
             " (--json without -o writes to standard output)";
    default:
      return message + "; make replaces only a file";
  }
}

std::string NotWrittenMessage(std::string_view path, int error, bool folderExists) {
  // ENOENT inside a folder that exists cannot mean a missing folder, so it gets wording of its own
  // instead of ReasonInWords.
  const std::string reason = error == ENOENT && folderExists
                                 ? "the folder takes no files (a system folder?)"
                                 : ReasonInWords(error);
  return "cannot write " + Quoted(path) + ": " + reason;
}

std::string NamesFileMessage(std::string_view path, const BoundedFileRead& read) {
  const std::string names = "--names " + Quoted(path);
  switch (read.fault) {
    case FileReadFault::Folder:
      return names + " is a folder, not a list of names";
    case FileReadFault::TooLarge:
      // Integer division by 2^20 turns the byte limit into whole MiB.
      return names + " is larger than " + std::to_string(kLargestNameList / (1 << 20)) +
             " MiB, which no list of names is: is it the right file?";
    case FileReadFault::ReadFailed:
      return names + " could not be read to its end: " + ReasonInWords(read.error);
    case FileReadFault::NotOpened:
      // A names file is read, not written, so ENOENT means the file itself is missing.
      return names + " cannot be read: " +
             (read.error == ENOENT ? std::string("no such file") : ReasonInWords(read.error));
    case FileReadFault::None:
      break;
  }
  return names + " cannot be read";
}

std::string NameListMessage(std::string_view path, NameListFault fault, int line) {
  const std::string names = "--names " + Quoted(path) + ": ";
  // Built for every fault, but TooManyNames and the no-names ending use names alone, since they
  // belong to the whole list and not to one line.
  const std::string onLine = names + "line " + std::to_string(line) + ": ";
  switch (fault) {
    case NameListFault::NotUtf8:
      return onLine +
             "the list is not UTF-8 text; save it as UTF-8 (from a spreadsheet, as \"CSV UTF-8\")";
    case NameListFault::UnclosedQuote:
      return onLine + "a quote opens a name and never closes";
    case NameListFault::NameOverLines:
      return onLine + "a name runs over several lines";
    case NameListFault::NameTooLong:
      return onLine + "a name of more than " + std::to_string(kMaxNameLength) +
             " characters; is this the right column or file?";
    case NameListFault::ControlCharacter:
      return onLine + "a name holds a control character, which no printed name has";
    case NameListFault::TooManyNames:
      return names + "the list holds more than " + std::to_string(kMaxSheets) +
             " names, the most sheets a set has";
    case NameListFault::NoNames:
    // NoNames and None both fall through to the "holds no names" ending.
    case NameListFault::None:
      break;
  }
  return names + "the list holds no names";
}

std::string TitleRefusal(const PrintedTextCheck& check) {
  if (check.fault == PrintedTextFault::ControlCharacter) {
    // The character is shown by code point, because a control character cannot be shown as itself.
    return "--title holds the control character " + CodePoint(check.character) +
           ", which a printed title cannot show";
  }
  return "--title has " + std::to_string(check.length) + " characters; a title has at most " +
         std::to_string(kMaxTitleLength) + ", to fit its line on the page";
}

namespace {

// A type of another operation, by its place in kProblemTypes.
std::string TypeNotOperationMessage(int place) {
  // A place outside kProblemTypes gets a general sentence instead of indexing past the array.
  if (place < 0 || static_cast<std::size_t>(place) >= kProblemTypes.size()) {
    return "a problem type is for another operation";
  }
  const ProblemType type = kProblemTypes[static_cast<std::size_t>(place)];
  // " and mixed" is added for every operation except division and multiplication, whose types
  // belong to them alone.
  return "the problem type " + std::string(ProblemTypeName(type)) + " is for " +
         std::string(OperationName(OperationOfType(type))) +
         (OperationOfType(type) == Operation::Division ||
                  OperationOfType(type) == Operation::Multiplication
              ? ""
              : " and mixed");
}

}  // namespace

std::string SettingsFaultMessage(const SettingsFault& fault) {
  using Kind = SettingsFault::Kind;
  switch (fault.kind) {
    case Kind::MixedOnColumnSheet:
      return "column sheets have no mixed addition and subtraction";
    case Kind::ProblemsPerSheet:
      return "a sheet holds 15 or 12 problems, not " + std::to_string(fault.value);
    case Kind::ColumnProblemsPerSheet:
      return "column sheets always hold 15 problems";
    case Kind::CarryRuleUnknown:
      return "the carry rule is 1 (混ぜる), 2 (無し) or 3 (有り), not " +
             std::to_string(fault.value);
    case Kind::CarryRuleWithoutCarry:
      return "multiplication and division have no carry rule (only 1, 混ぜる)";
    case Kind::RangeModeUnknown:
      return "the range mode is 0 (a free range) or a digit pair 1 to 9, not " +
             std::to_string(fault.value);
    case Kind::BoundOutside:
      return "the numbers lie within 0 to 9999; " + std::to_string(fault.value) + " does not";
    case Kind::MinimumAboveMaximum:
      return "the minimum " + std::to_string(fault.value) + " is above the maximum " +
             std::to_string(fault.other);
    case Kind::ShorterNumberFirst:
      return "digit pair " + std::to_string(fault.value) +
             " puts the shorter number first, which subtraction and division do not take";
    case Kind::ColumnDivisorTooLong:
      return "column division has no four-digit divisor (4桁÷4桁)";
    case Kind::RemainderNotDivision:
      return "only division leaves a remainder";
    case Kind::CheckLineNotDivision:
      return "the check line (確かめ) is for division";
    case Kind::TypeNotOperation:
      return TypeNotOperationMessage(fault.value);
  }
  // Reached only by a kind outside the enum, which gives an empty message.
  return {};
}

std::string RequestFaultMessage(const RequestFault& fault) {
  switch (fault.kind) {
    case RequestFault::Kind::Settings:
      return SettingsFaultMessage(fault.settings);
    case RequestFault::Kind::TooManyNames:
      return "a set has at most " + std::to_string(kMaxSheets) + " sheets, one per name";
    case RequestFault::Kind::SheetCount:
      return "a set has 1 to " + std::to_string(kMaxSheets) + " sheets, not " +
             std::to_string(fault.sheetCount);
    case RequestFault::Kind::Seed:
      return "the seed runs from 0 to " + std::to_string(kSeedCount - 1) + ", not " +
             std::to_string(fault.seed);
  }
  return {};
}

namespace {

// "14, 16, 23, 29 or 35".
std::string CodeLengthsText() {
  std::string text;
  for (std::size_t i = 0; i < kSheetCodeLengths.size(); ++i) {
    // A separator goes before each length after the first, with " or " before the last; a single
    // length gets no separator.
    if (i > 0) text += i + 1 == kSheetCodeLengths.size() ? " or " : ", ";
    text += std::to_string(kSheetCodeLengths[i]);
  }
  return text;
}

}  // namespace

std::string CodeMessage(std::string_view code, const CodeFault& fault) {
  const std::string said = "--code " + Quoted(code) + ": ";
  switch (fault.kind) {
    case CodeFault::Kind::UnusedCharacter:
      // The character is quoted like the code, so one that is hard to see still shows where it
      // starts and ends.
      return said + "no code has the character " + Quoted(fault.character) +
             "; type the code as printed in the sheet's corner";
    case CodeFault::Kind::WrongLength:
      return said + "a code has " + CodeLengthsText() + " letters and digits, not " +
             std::to_string(fault.symbols);
    case CodeFault::Kind::DoesNotCheck:
      return said + "the code does not check: a symbol is mistyped, or two are swapped";
    // NamesNoSheet and None both fall through to the final sentence.
    case CodeFault::Kind::NamesNoSheet:
    case CodeFault::Kind::None:
      break;
  }
  return said + "no set has a sheet of this code";
}

std::string NoProblemFitsMessage(NoProblemCause cause) {
  const std::string none = "no problem fits these settings: ";
  switch (cause) {
    case NoProblemCause::TrivialRule:
      return none +
             "the only ones are trivial (× 0, × 1, + 0, − 0, ÷ 1, 0 ÷ n); widen the numbers "
             "(--digits, --min, --max) or add --allow-trivial";
    case NoProblemCause::ColumnDivisor:
      return none +
             "a column division has a divisor of at most three digits; choose smaller numbers "
             "(--digits, --min, --max) or --kind normal";
    case NoProblemCause::CarryRule:
      return none +
             "none of these numbers has the carry or borrow asked; change --carry or "
             "widen the numbers (--digits, --min, --max)";
    case NoProblemCause::ProblemTypes:
      return none +
             "none of these numbers makes a problem of the types asked; change --type or widen "
             "the numbers (--digits, --min, --max)";
    case NoProblemCause::RemainderRule:
      return none +
             "no division of these numbers leaves what --remainder asks (a remainder needs a "
             "divisor smaller than the dividend); change --remainder or widen the numbers "
             "(--digits, --min, --max)";
    case NoProblemCause::AnswerRange:
      return none +
             "none of these numbers makes a problem whose answer lies within --answer; widen "
             "--answer or change the numbers (--first, --second, --digits, --min, --max)";
    // Range falls through to the general sentence after the switch.
    case NoProblemCause::Range:
      break;
  }
  return none +
         "no two numbers of the range make a problem; widen the numbers (--digits, "
         "--min, --max)";
}

std::string TooFewProblemsMessage(std::int64_t available, std::int64_t needed) {
  // The available count goes through Counted for its noun, so 1 reads "1 different problem";
  // needed is only a number.
  return "the settings allow " + Counted(available, "different problem", "different problems") +
         ", and the set needs " + std::to_string(needed) +
         " to hold none twice. Widen the numbers, make fewer sheets, or add --allow-repeats to let "
         "a problem come again on another sheet";
}

std::string Counted(std::int64_t count, std::string_view singular, std::string_view plural) {
  // Only exactly 1 takes the singular, so 0 reads "0 sheets".
  return std::to_string(count) + " " + std::string(count == 1 ? singular : plural);
}

}  // namespace tavimo
