/*
 * Appends JSON text to one growing string: strings are quoted and escaped byte by byte, and each
 * member key after the first in its object gets a comma before it.
 */
#include "core/json_writer.h"

#include <cstdio>

#include "core/decimal_text.h"
#include "core/sheet_text.h"
#include "core/utf8.h"

namespace tavimo {

void JsonWriter::String(std::u16string_view text) {
  String(ToUtf8(text));
}

void JsonWriter::String(std::string_view utf8) {
  out_ += '"';
  for (char c : utf8) {
    switch (c) {
      case '"':
        out_ += "\\\"";
        break;
      case '\\':
        out_ += "\\\\";
        break;
      case '\r':
        out_ += "\\r";
        break;
      case '\n':
        out_ += "\\n";
        break;
      case '\t':
        out_ += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          out_ += escaped;
        } else {
          out_ += c;
        }
    }
  }
  out_ += '"';
}

void JsonWriter::Number(long long value) {
  out_ += std::to_string(value);
}

void JsonWriter::Number(double value) {
  out_ += ShortestDecimal(value);
}

// first belongs to the caller's object and is cleared here, so every later key of that object gets
// a comma.
void JsonWriter::Key(std::string_view name, bool& first) {
  if (!first) out_ += ',';
  first = false;
  String(name);
  out_ += ':';
}

}  // namespace tavimo
