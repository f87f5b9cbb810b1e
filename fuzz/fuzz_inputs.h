#pragma once

#include <algorithm>
#include <filesystem>
#include <vector>

namespace tavimo {

// The files given on a command line, and the files in the folders given (a corpus), in order.
inline std::vector<std::filesystem::path> FuzzInputsIn(char** first, char** last) {
  std::vector<std::filesystem::path> inputs;
  for (char** given = first; given != last; ++given) {
    if (!std::filesystem::is_directory(*given)) {
      inputs.emplace_back(*given);
      continue;
    }
    std::vector<std::filesystem::path> folder;
    for (const auto& entry : std::filesystem::directory_iterator(*given)) {
      folder.push_back(entry.path());
    }
    std::sort(folder.begin(), folder.end());
    inputs.insert(inputs.end(), folder.begin(), folder.end());
  }
  return inputs;
}

}  // namespace tavimo
