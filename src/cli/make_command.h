#pragma once

#include <iosfwd>
#include <string>

#include "class_set/set_document.h"
#include "cli/make_options.h"
#include "output/path_kind.h"
#include "output/print_document.h"

namespace tavimo {

// What became of a file that make wrote: written whole, or not there at all.
struct SetFileWrite {
  enum class Outcome {
    Written,
    NotAFile,     // the name holds something a file may not replace (existing says what)
    Failed,       // error (an errno) says why
    NotDrawn,     // the PDF could not be drawn
    Unavailable,  // this build writes no files
  };
  Outcome outcome = Outcome::Written;
  int error = 0;
  PathKind existing = PathKind::Nothing;

  bool Written() const { return outcome == Outcome::Written; }
};

// Where `tavimo-cli make` writes its files, each whole or not at all; a regular file of the name
// is replaced, nothing else is.
class SetFiles {
 public:
  virtual ~SetFiles() = default;
  virtual SetFileWrite WritePdf(const PrintDocument& document, PaperSize paper,
                                const std::string& path) = 0;
  virtual SetFileWrite WriteText(const std::string& text, const std::string& path) = 0;
};

// The exit statuses of `tavimo-cli make`.
inline constexpr int kMade = 0;
inline constexpr int kNotWritten = 1;
inline constexpr int kBadOptions = 2;
inline constexpr int kTooFewProblems = 3;

// Makes the set the options ask for (or remakes the sheet of a code) and writes it: the PDF, or
// the JSON to the file or to out. Says on err why it could not, in one line, and returns the exit
// status; whatever goes wrong, nothing escapes and no file is left but one written whole.
int RunMake(const MakeOptions& options, SetFiles& files, std::ostream& out, std::ostream& err);

}  // namespace tavimo
