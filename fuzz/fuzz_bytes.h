#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tavimo {

// A fuzzer's input read from the front, a byte or a run of bytes at a time; zeros once it runs out.
class FuzzBytes {
 public:
  FuzzBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Empty() const { return position_ >= size_; }
  std::uint8_t Next() { return Empty() ? 0 : data_[position_++]; }
  std::string Take(std::size_t count) {
    count = std::min(count, size_ - std::min(position_, size_));
    std::string taken(reinterpret_cast<const char*>(data_ + position_), count);
    position_ += count;
    return taken;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

}  // namespace tavimo
