#include "output/file_chooser.h"

#include <fstream>

#include "core/sheet_text.h"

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
  return {ServiceResult::Failed(std::move(message)), {}, {}};
}

ChosenFile FileTooLarge(std::u16string_view file, const FileChoice& choice) {
  std::u16string message = Quoted(file);
  message.append(u"は");
  message.append(choice.kind);
  message.append(u"にしては大きすぎます（");
  message.append(FromUtf8(std::to_string((choice.maxBytes + 1023) / 1024)));
  message.append(u" KBまで）。");
  return {ServiceResult::Failed(std::move(message)), {}, {}};
}

ChosenFile ReadChosenFile(const std::string& path, std::u16string_view shown,
                          const FileChoice& choice) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return FileNotRead(shown);
  std::string bytes(choice.maxBytes + 1, '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A folder opens, but reading it fails.
  if (file.bad()) return FileNotRead(shown);
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  if (bytes.size() > choice.maxBytes) return FileTooLarge(shown, choice);
  const std::size_t slash = path.find_last_of('/');
  return {ServiceResult::Success(), slash == std::string::npos ? path : path.substr(slash + 1),
          std::move(bytes)};
}

}  // namespace tavimo
