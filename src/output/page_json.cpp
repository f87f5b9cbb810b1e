/*
 * Turns laid-out pages into JSON by nesting JsonObject scopes on one JsonWriter: first the paper
 * size, then a baseline for each sheet face, then each page's texts and lines. The inner braces in
 * PagesJson end each object's scope before the next key is written, and the writer's text is taken
 * only after the outer document's scope ends.
 */
#include "output/page_json.h"

#include <cstdio>

#include "core/decimal_text.h"
#include "core/json_writer.h"
#include "core/sheet_faces.h"
#include "core/sheet_text.h"
#include "core/utf8.h"
#include "output/designed_widths.h"

namespace tavimo {

namespace {

// The numbers of printed pages are points to a thousandth, and their colours written as the web
// writes them.
void Points(JsonObject& object, std::string_view name, double value) {
  // ThousandthsDecimal gives the text of the value, and Raw writes it unquoted, so it stays a JSON
  // number rather than a string.
  object.Key(name).Raw(ThousandthsDecimal(value));
}

void WriteInk(JsonObject& object, const Ink& ink) {
  // Eight bytes hold the '#', six hex digits and the terminating null. Each channel is 0–255, so
  // %02x gives exactly two digits: red 192, green 0 and blue 0 give #c00000.
  char colour[8];
  std::snprintf(colour, sizeof colour, "#%02x%02x%02x", ink.red, ink.green, ink.blue);
  object.Key("ink").String(std::string_view(colour));
}

void WriteText(JsonWriter& json, const PageText& text) {
  JsonObject object(json);
  Points(object, "left", text.left);
  Points(object, "top", text.top);
  object.Key("text").String(text.text);
  object.Key("face").String(text.face);
  Points(object, "points", text.points);
  WriteInk(object, text.ink);
  object.Key("bold").Bool(text.bold);
}

void WriteLine(JsonWriter& json, const PageLine& line) {
  JsonObject object(json);
  Points(object, "x1", line.x1);
  Points(object, "y1", line.y1);
  Points(object, "x2", line.x2);
  Points(object, "y2", line.y2);
  Points(object, "width", line.width);
  WriteInk(object, line.ink);
}

template <typename Item, typename Write>
void WriteArray(JsonWriter& json, const std::vector<Item>& items, Write write) {
  // The brackets and commas are written here, so each item's writer writes only one element; an
  // empty vector gives [].
  json.Raw("[");
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) json.Raw(",");
    write(json, items[i]);
  }
  json.Raw("]");
}

void WritePage(JsonWriter& json, const Page& page) {
  JsonObject object(json);
  WriteArray(object.Key("texts"), page.texts, WriteText);
  WriteArray(object.Key("lines"), page.lines, WriteLine);
}

}  // namespace

std::string PagesJson(const Paper& paper, const std::vector<Page>& pages) {
  JsonWriter json;
  {
    JsonObject document(json);
    {
      JsonObject size(document.Key("paper"));
      Points(size, "width", paper.width);
      Points(size, "height", paper.height);
    }
    {
      JsonObject faces(document.Key("faces"));
      // Both faces get the same value, DesignedBaseline(), written as its shortest decimal.
      for (const std::u16string& face : {kFixedPitchGothic, kProportionalGothic}) {
        JsonObject metrics(faces.Key(ToUtf8(face)));
        metrics.Key("baseline").Raw(ShortestDecimal(DesignedBaseline()));
      }
    }
    WriteArray(document.Key("pages"), pages, WritePage);
  }
  return json.Take();
}

}  // namespace tavimo
