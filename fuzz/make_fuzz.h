#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tavimo {

// What `tavimo-cli make` is given: its arguments after "make", and the bytes of a names file that
// an argument "{names}" stands for. The files it writes are kept in memory; their pages are laid
// out only when the input asks.
struct MakeInput {
  std::vector<std::string> arguments;
  std::string namesFile;
  bool layOutPages = false;
};

// Turns arbitrary bytes into a make command: mostly the real options with values near and beyond
// their limits (a few sheets at most), any text as a title, a code or a value, names files of a
// few lines with any bytes in them, and now and then a raw argument.
MakeInput MakeInputFromBytes(const std::uint8_t* data, std::size_t size);

// Parses and runs the command with the names file at namesPath, and checks what make promises:
// an exit status that says what happened, one line of reason that a terminal shows as it is, no
// fault escaping, and a set made as asked. Returns the first broken promise, if any.
std::string MakeAndCheck(const MakeInput& input, const std::string& namesPath);

}  // namespace tavimo
