#include "class_set/sheet_heading.h"

#include <algorithm>

#include "core/sheet_text.h"
#include "core/utf8.h"

namespace tavimo {

namespace {

// Sizes and distances on A4, in points; the frame's scale sets them for other paper.
constexpr double kTitleSize = 22;
constexpr double kLabelSize = 14;
constexpr double kScoreSize = 16;
constexpr double kCodeSize = 8;
constexpr double kNameBandTop = 36;  // below the top of the title

constexpr std::u16string_view kAnswerMark = u"（こたえ）";
constexpr std::u16string_view kNameLabel = u"名前";
constexpr std::u16string_view kDate = u"\u3000\u3000月\u3000\u3000日";

// Full-width characters take one em of the fixed-pitch face.
double Ems(std::u16string_view text, double size) {
  return static_cast<double>(text.size()) * size;
}

void Write(Page& page, double left, double top, std::u16string text, double size,
           Ink ink = kBlackInk) {
  page.texts.push_back({left, top, std::move(text), SetFace(), size, ink});
}

void Rule(Page& page, double x1, double y1, double x2, double y2, double width) {
  page.lines.push_back({x1, y1, x2, y2, width, kBlackInk});
}

// The size at which a text of the given width at size takes no more than room, never larger than
// size: a long title or name is set smaller rather than run into the score box or the day.
double SizeToFit(double width, double size, double room) {
  if (width <= room || width <= 0) return size;
  return size * room / width;
}

}  // namespace

PageBox PlaceSheetHeading(const SheetHeading& heading, const SetPageFrame& frame,
                          TextWidths& widths, Page& page) {
  const PageBox& box = frame.box;
  const double s = frame.scale;
  const double label = kLabelSize * s;
  const double nameTop = box.top + kNameBandTop * s;
  const double nameLineY = nameTop + label * 1.15;

  // The score box stands at the right of both bands: 「　／15」 with room for the score.
  const double score = kScoreSize * s;
  const std::string total = std::to_string(heading.problemsPerSheet);
  const std::u16string outOf = u"／" + std::u16string(total.begin(), total.end());
  const double scoreWidth = score * 6;
  const double scoreLeft = box.right - scoreWidth;
  const double scoreBottom = nameLineY + 2 * s;
  Rule(page, scoreLeft, box.top, box.right, box.top, 0.8);
  Rule(page, scoreLeft, scoreBottom, box.right, scoreBottom, 0.8);
  Rule(page, scoreLeft, box.top, scoreLeft, scoreBottom, 0.8);
  Rule(page, box.right, box.top, box.right, scoreBottom, 0.8);
  Write(page, box.right - score * 0.4 - widths.Width(outOf, SetFace(), score),
        scoreBottom - score * 1.35, outOf, score);

  // The title, and on an answer page the mark that it is one, in the band left of the score box.
  const double titleRoom = scoreLeft - box.left - label;
  const double markWidth = heading.answers ? Ems(kAnswerMark, kTitleSize * s) : 0;
  double titleSize = kTitleSize * s;
  const double titleWidth =
      heading.title.empty() ? 0 : widths.Width(heading.title, SetFace(), titleSize);
  titleSize = SizeToFit(titleWidth + markWidth, titleSize, titleRoom);
  const double shrink = titleSize / (kTitleSize * s);
  if (!heading.title.empty()) Write(page, box.left, box.top, heading.title, titleSize);
  if (heading.answers) {
    Write(page, box.left + titleWidth * shrink, box.top, std::u16string(kAnswerMark), titleSize,
          kAnswerInk);
  }

  // 「名前」 and its line, the pupil's name on it; the day to fill in at its right.
  const double dateLeft = scoreLeft - label - Ems(kDate, label);
  Write(page, dateLeft, nameTop, std::u16string(kDate), label);
  Write(page, box.left, nameTop, std::u16string(kNameLabel), label);
  const double lineLeft = box.left + Ems(kNameLabel, label) + label * 0.5;
  const double lineRight = dateLeft - label * 1.5;
  Rule(page, lineLeft, nameLineY, lineRight, nameLineY, 0.6);
  if (!heading.name.empty()) {
    const double room = lineRight - lineLeft - label;
    const double nameSize = SizeToFit(widths.Width(heading.name, SetFace(), label), label, room);
    Write(page, lineLeft + label * 0.5, nameLineY - nameSize * 1.1, heading.name, nameSize);
  }

  // The problems start below a rule across the page.
  const double ruleY = scoreBottom + 10 * s;
  Rule(page, box.left, ruleY, box.right, ruleY, 0.5);

  // The code in the bottom right corner, small: a teacher reads it off to remake the sheet.
  const double code = kCodeSize * s;
  const std::u16string codeText = FromUtf8(heading.code);
  const double codeWidth = widths.Width(codeText, SetFace(), code);
  Write(page, box.right - codeWidth, box.bottom - code, codeText, code);

  return {box.left, ruleY + 14 * s, box.right, box.bottom - code * 2.5};
}

}  // namespace tavimo
