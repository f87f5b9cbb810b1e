#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavimo {

// Writes one XML document as UTF-8, on one line: elements with their attributes, character data
// escaped, an element that gets no content closed as an empty one ("<a/>"). Names are written as
// given, prefixes and all. A character XML 1.0 cannot carry (a control character but the tab,
// U+FFFE, U+FFFF, a lone surrogate) stands as U+FFFD.
class XmlWriter {
 public:
  XmlWriter();  // the XML declaration
  void StartElement(std::string_view name);
  void Attribute(std::string_view name, std::u16string_view value);
  void Attribute(std::string_view name, std::string_view ascii) {
    Attribute(name, std::u16string(ascii.begin(), ascii.end()));
  }
  void EmptyElement(std::string_view name);
  void Characters(std::u16string_view text);
  void EndElement();
  // Closes every element still open and ends the document with a line end.
  std::string Take();

 private:
  void CloseStartTag();
  void Escaped(std::u16string_view text, bool inAttribute);

  std::string out_;
  std::vector<std::string> open_;
  bool inStartTag_ = false;
  bool empty_ = false;  // the element started last is to close as an empty one
};

}  // namespace tavimo
