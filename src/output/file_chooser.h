#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "output/service_result.h"

namespace tavimo {

// What the user is asked to choose: the dialog's title, the kind of file in words, the suffixes
// that kind has, and the size beyond which a file cannot be the one asked for.
struct FileChoice {
  std::u16string title;
  std::u16string kind;
  std::vector<std::string> suffixes;  // without the dot: "txt", "csv"
  std::size_t maxBytes = 0;
};

// A chosen file, read whole: result is Cancelled when no file was chosen, and Failed (saying why,
// for the user) when the file cannot be read or is larger than asked for; then bytes is empty.
struct ChosenFile {
  ServiceResult result;
  std::string name;  // the file's name without its folder, whose suffix tells its format
  std::string bytes;
};

// Lets the user choose a file to read, and reads it.
class FileChooser {
 public:
  virtual ~FileChooser() = default;
  virtual ChosenFile ChooseAndRead(const FileChoice& choice) = 0;
};

// What every chooser says of a file it cannot read, and of one larger than the choice allows,
// naming the file as the user knows it.
ChosenFile FileNotRead(std::u16string_view file);
ChosenFile FileTooLarge(std::u16string_view file, const FileChoice& choice);

// Reads the file at path (named shown to the user) whole, unless it holds more than the choice
// allows: one byte beyond the limit is read, since a size the file system reports is no promise
// (a pipe, a file that grows) and the bytes read are.
ChosenFile ReadChosenFile(const std::string& path, std::u16string_view shown,
                          const FileChoice& choice);

}  // namespace tavimo
