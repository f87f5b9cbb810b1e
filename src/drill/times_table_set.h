#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "class_set/class_set.h"
#include "class_set/set_document.h"
#include "drill/times_table.h"
#include "output/print_document.h"

namespace tavimo {

// A class's 九九 sheets as a class set of multiplications, each sheet with its drill code: the
// sheets of 15 and 12 facts are printed as every normal sheet of a set is. count sheets, or one a
// name when names are given; the caller keeps the seed below kSeedCount and the sheets within
// kMaxSheets.
ClassSet TimesTableSet(const TimesTableRules& rules, std::u16string title, std::uint64_t seed,
                       int count, const std::vector<std::u16string>& names);

// The sheet of a code, alone in a set.
ClassSet TimesTableSetOfCode(const TimesTableRules& rules, std::uint64_t seed, int place,
                             std::u16string title);

// The set as one document: as a class set's pages, but a sheet of every fact of the chosen 段
// (81 for all of them) in three columns, so that its numbers stay large enough to read.
PrintDocument TimesTableDocument(ClassSet set, TimesTableLength length,
                                 const SetPrintOptions& options);

}  // namespace tavimo
