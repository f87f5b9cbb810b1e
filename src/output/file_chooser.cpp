/*
 * Reads a chosen file through ReadFileBounded, with the choice's byte limit. On success, it
 * returns the name after the last slash with the bytes. On failure, it returns a failed result
 * whose Japanese message names the file as it was shown to the user, with a message of its own
 * when the file is too large.
 */
#include "output/file_chooser.h"

#include "core/sheet_text.h"
#include "core/utf8.h"
#include "output/bounded_file.h"

namespace tavimo {

namespace {

// The file's name in the corner brackets that Japanese sets names in.
std::u16string Quoted(std::u16string_view file) {
  std::u16string quoted = u"「";
  quoted.append(file);
  quoted.append(u"」");
  return quoted;
}

}  // namespace

ChosenFile FileNotRead(std::u16string_view file) {
  std::u16string message = Quoted(file);
  message.append(u"を読めません。");
  // Both failures return an empty name and empty bytes.
  return {ServiceResult::Failed(std::move(message)), {}, {}};
}

ChosenFile FileTooLarge(std::u16string_view file, const FileChoice& choice) {
  std::u16string message = Quoted(file);
  message.append(u"は");
  message.append(choice.kind);
  message.append(u"にしては大きすぎます（");
  // The limit is shown in KB, rounded up: a maxBytes of 1500 gives (1500 + 1023) / 1024 = 2, so 「2
  // KB」.
  message.append(FromUtf8(std::to_string((choice.maxBytes + 1023) / 1024)));
  message.append(u" KBまで）。");
  return {ServiceResult::Failed(std::move(message)), {}, {}};
}

ChosenFile ReadChosenFile(const std::string& path, std::u16string_view shown,
                          const FileChoice& choice) {
  BoundedFileRead read = ReadFileBounded(path, choice.maxBytes);
  if (read.fault == FileReadFault::TooLarge) return FileTooLarge(shown, choice);
  // Every other fault, including a folder, gets the same message.
  if (read.fault != FileReadFault::None) return FileNotRead(shown);
  const std::size_t slash = path.find_last_of('/');
  // With no slash the whole path is the name.
  return {ServiceResult::Success(), slash == std::string::npos ? path : path.substr(slash + 1),
          std::move(read.bytes)};
}

}  // namespace tavimo
