#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "class_set/class_set_maker.h"
#include "class_set/code_symbols.h"
#include "class_set/name_list.h"
#include "class_set/no_problem_cause.h"
#include "class_set/printed_text.h"
#include "output/bounded_file.h"
#include "output/path_kind.h"

namespace tavimo {

// The words of `tavimo-cli make`: English sentences built from the faults the layers below
// return as values, each value the user typed shown through ShownInMessage (escaped, cut).

// The reason of an errno in English words, whatever the locale: no error numbers.
std::string ReasonInWords(int error);

// "a folder", "a symbolic link", "a device", … : what a name holds, said as a noun.
std::string PathKindInWords(PathKind kind);

// 'PATH' as a message shows it.
std::string Quoted(std::string_view text);

// Why -o cannot name what it names: a folder, a link, a device, a FIFO, a socket.
std::string NotAFileMessage(std::string_view path, PathKind kind);

// A file that could not be written: where, and why in words. A name that does not exist (ENOENT)
// in a folder that does is a folder that takes no files (/proc).
std::string NotWrittenMessage(std::string_view path, int error, bool folderExists);

// A names file that could not be read whole, or that gives no names.
std::string NamesFileMessage(std::string_view path, const BoundedFileRead& read);
std::string NameListMessage(std::string_view path, NameListFault fault, int line);

// A title that cannot be printed as typed.
std::string TitleRefusal(const PrintedTextCheck& check);

// Settings that no dialog would apply, and a request that no dialog would make.
std::string SettingsFaultMessage(const SettingsFault& fault);
std::string RequestFaultMessage(const RequestFault& fault);

// A code that does not read.
std::string CodeMessage(std::string_view code, const CodeFault& fault);

// Settings that allow no problem, saying which rule leaves none and what to loosen.
std::string NoProblemFitsMessage(NoProblemCause cause);

// Fewer different problems than the set needs.
std::string TooFewProblemsMessage(std::int64_t available, std::int64_t needed);

// "1 sheet", "2 sheets": a count and its noun, singular or plural.
std::string Counted(std::int64_t count, std::string_view singular, std::string_view plural);

}  // namespace tavimo
