/*
 * Builds one XML document in a single string as calls come in. StartElement leaves its start tag
 * open so that Attribute calls can add to it; the next StartElement, Characters, EndElement or
 * Take closes it, with "/>" when it is to be empty and ">" otherwise. open_ keeps the names still
 * open, innermost last, so that EndElement knows which end tag to write.
 */
#include "output/xml_writer.h"

#include "core/utf8.h"

namespace tavimo {

XmlWriter::XmlWriter() : out_(R"(<?xml version="1.0" encoding="UTF-8"?>)") {}

// Attributes of this element must come right after this call: Attribute writes straight into the
// open start tag.
void XmlWriter::StartElement(std::string_view name) {
  CloseStartTag();
  out_ += '<';
  out_ += name;
  open_.emplace_back(name);
  inStartTag_ = true;
}

// Such an element takes no EndElement of its own: StartElement("a"), EmptyElement("b"),
// EndElement() writes "<a><b/></a>".
void XmlWriter::EmptyElement(std::string_view name) {
  StartElement(name);
  empty_ = true;
}

void XmlWriter::Attribute(std::string_view name, std::u16string_view value) {
  out_ += ' ';
  out_ += name;
  out_ += "=\"";
  Escaped(value, true);
  out_ += '"';
}

void XmlWriter::Characters(std::u16string_view text) {
  CloseStartTag();
  Escaped(text, false);
}

// An element closed while its start tag is still open ends as "<a/>", any other as "</a>"; with
// nothing open nothing is written.
void XmlWriter::EndElement() {
  if (empty_) CloseStartTag();
  if (open_.empty()) return;
  if (inStartTag_) {
    out_ += "/>";
    inStartTag_ = false;
  } else {
    out_ += "</";
    out_ += open_.back();
    out_ += '>';
  }
  open_.pop_back();
}

std::string XmlWriter::Take() {
  CloseStartTag();
  while (!open_.empty()) EndElement();
  out_ += '\n';
  return std::move(out_);
}

void XmlWriter::CloseStartTag() {
  if (!inStartTag_) return;
  inStartTag_ = false;
  if (empty_) {
    out_ += "/>";
    open_.pop_back();
    empty_ = false;
  } else {
    out_ += '>';
  }
}

// Attribute values and text escape alike but for white space: "a<b" and a line feed give
// "a&lt;b&#10;" in an attribute, but "a&lt;b" and a raw line feed in text.
void XmlWriter::Escaped(std::u16string_view text, bool inAttribute) {
  std::u16string escaped;
  escaped.reserve(text.size());
  for (const char16_t c : text) {
    switch (c) {
      case u'<':
        escaped += u"&lt;";
        break;
      case u'>':
        escaped += u"&gt;";
        break;
      case u'&':
        escaped += u"&amp;";
        break;
      case u'"':
        escaped += u"&quot;";
        break;
      // An attribute's value keeps its white space only as references.
      case u'\t':
        escaped += inAttribute ? u"&#9;" : u"\t";
        break;
      case u'\n':
        escaped += inAttribute ? u"&#10;" : u"\n";
        break;
      case u'\r':
        escaped += inAttribute ? u"&#13;" : u"\r";
        break;
      default:
        escaped += c < 0x20 || c == 0xFFFE || c == 0xFFFF ? u'\uFFFD' : c;
        break;
    }
  }
  // A lone surrogate becomes U+FFFD on the way to UTF-8.
  out_ += ToUtf8(escaped);
}

}  // namespace tavimo
