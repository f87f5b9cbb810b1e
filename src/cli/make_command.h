#pragma once

#include <iosfwd>
#include <string>

#include "class_set/set_document.h"
#include "cli/make_options.h"
#include "output/print_document.h"
#include "output/service_result.h"

namespace tavimo {

// Where `tavimo-cli make` writes its files, each whole or not at all.
class SetFiles {
 public:
  virtual ~SetFiles() = default;
  virtual ServiceResult WritePdf(const PrintDocument& document, SetPaper paper,
                                 const std::string& path) = 0;
  virtual ServiceResult WriteText(const std::string& text, const std::string& path) = 0;
};

// The exit statuses of `tavimo-cli make`.
inline constexpr int kMade = 0;
inline constexpr int kNotWritten = 1;
inline constexpr int kBadOptions = 2;
inline constexpr int kTooFewProblems = 3;

// Makes the set the options ask for (or remakes the sheet of a code) and writes it: the PDF, or
// the JSON to the file or to out. Says on err why it could not, and returns the exit status.
int RunMake(const MakeOptions& options, SetFiles& files, std::ostream& out, std::ostream& err);

}  // namespace tavimo
