#pragma once

#include <array>
#include <string>
#include <string_view>
#include <type_traits>

namespace tavimo {

// Builds one line of JSON by hand, for the driver's dumps and the files other tools read: the
// program's texts are UTF-16 and go out as UTF-8, with every control character escaped.
class JsonWriter {
 public:
  std::string Take() { return std::move(out_); }

  void Raw(std::string_view text) { out_ += text; }

  void String(std::u16string_view text);
  void String(std::string_view utf8);
  void Number(long long value);
  void Number(double value);
  void Bool(bool value) { out_ += value ? "true" : "false"; }

  // "name": with the separator before it when it is not the first of its object.
  void Key(std::string_view name, bool& first);

  template <typename T, std::size_t N>
  void Array(const std::array<T, N>& values) {
    out_ += '[';
    for (std::size_t i = 0; i < N; ++i) {
      if (i > 0) out_ += ',';
      if constexpr (std::is_same_v<T, std::u16string>) {
        String(values[i]);
      } else {
        Number(static_cast<long long>(values[i]));
      }
    }
    out_ += ']';
  }

 private:
  std::string out_;
};

// One JSON object written from its opening brace to its closing one (at the end of its scope),
// with the commas between its members.
class JsonObject {
 public:
  explicit JsonObject(JsonWriter& json) : json_(json) { json_.Raw("{"); }
  ~JsonObject() { json_.Raw("}"); }
  JsonObject(const JsonObject&) = delete;
  JsonObject& operator=(const JsonObject&) = delete;

  // The writer, after "name": of the next member.
  JsonWriter& Key(std::string_view name) {
    json_.Key(name, first_);
    return json_;
  }
  void Number(std::string_view name, long long value) { Key(name).Number(value); }
  void Bool(std::string_view name, bool value) { Key(name).Bool(value); }

 private:
  JsonWriter& json_;
  bool first_ = true;
};

}  // namespace tavimo
