#pragma once

#include <cstdint>
#include <string>

#include "class_set/class_set_settings.h"
#include "class_set/code_symbols.h"
#include "class_set/name_list.h"
#include "class_set/printed_text.h"

namespace tavimo {

// The class-set dialog's messages that carry what went wrong: Japanese sentences that say what
// happened and what to do.

// A code that does not read.
std::u16string CodeFaultMessage(const CodeFault& fault);

// A list of names, typed or read from a file, that gives no names.
std::u16string NameListMessage(NameListFault fault, int line);

// A title that cannot be printed as typed: too long, or with a control character in it.
std::u16string TitleMessage(const PrintedTextCheck& check);

// Fewer different problems than the set needs to hold none twice as the choices ask.
std::u16string TooFewProblemsMessage(std::int64_t available, std::int64_t needed,
                                     const SetChoices& choices, int sheets);

// A count with the digits in groups of three: "12,345".
std::u16string Grouped(std::int64_t count);

}  // namespace tavimo
