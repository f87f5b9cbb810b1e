#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tavimo {

// Turns arbitrary bytes into driver script lines: mostly actions on real windows and controls,
// with any text typed into any box (empty, huge, full-width, control characters), and now and
// then a raw line for the script parser itself.
std::vector<std::string> ScriptFromBytes(const std::uint8_t* data, std::size_t size);

// Plays the lines in a seeded driver, skipping lines the driver refuses, and checks after every
// line that the sheets still agree with the count. Returns the first broken promise, if any.
std::string PlayAndCheck(const std::vector<std::string>& lines, std::uint64_t seed);

}  // namespace tavimo
