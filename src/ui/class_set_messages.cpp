/*
 * Builds the Japanese status-line sentences the class-set dialog shows when it refuses something:
 * a code that does not read, a faulty name list, a title that cannot be printed, or a set with too
 * few different problems. Each function switches on the fault and joins fixed phrases with numbers
 * through Joined and DigitsOf. Large counts go through Grouped to get commas. A fault kind with no
 * sentence of its own breaks out of the switch and gets the default sentence that follows it.
 */
#include "ui/class_set_messages.h"

#include "class_set/sheet_code.h"
#include "core/sheet_text.h"
#include "core/utf8.h"

namespace tavimo {

namespace {

std::u16string OnLine(int line) {
  return Joined({DigitsOf(line), u"行目："});
}

}  // namespace

// Puts a comma before each digit that starts a group of three, counting from the right. For 12345,
// at i = 2 there are 3 digits left, which gives "12,345". The check on the previous character
// keeps a comma from following a leading minus sign: for "-123", i = 1 leaves 3 digits, but the
// sign comes before them.
std::u16string Grouped(std::int64_t count) {
  const std::u16string digits = DigitsOf(count);
  std::u16string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const std::size_t left = digits.size() - i;
    if (i > 0 && left % 3 == 0 && digits[i - 1] != u'-') grouped.push_back(u',');
    grouped.push_back(digits[i]);
  }
  return grouped;
}

std::u16string CodeFaultMessage(const CodeFault& fault) {
  switch (fault.kind) {
    case CodeFault::Kind::UnusedCharacter:
      return Joined({u"番号に「", FromUtf8(fault.character),
                     u"」は使いません。プリントの右下の番号を、そのとおりに入れてください（0とO、"
                     u"1とIのようにまぎらわしい文字は使っていません）。"});
    // Gives the code length nearest to the count of symbols typed, beside that count, so the user
    // sees how far off the entry is.
    case CodeFault::Kind::WrongLength:
      return Joined({u"番号は英字と数字で", DigitsOf(NearestCodeLength(fault.symbols)),
                     u"文字ですが、入っているのは", DigitsOf(fault.symbols), u"文字です。"});
    case CodeFault::Kind::DoesNotCheck:
      return u"番号が合いません。打ちまちがいや、となり合う文字の入れかわりがないか確かめて"
             u"ください。";
    // A code that reads but names no sheet shares the default sentence after the switch with None.
    case CodeFault::Kind::NamesNoSheet:
    case CodeFault::Kind::None:
      break;
  }
  return u"この番号のプリントはありません。プリントの右下の番号を確かめてください。";
}

std::u16string NameListMessage(NameListFault fault, int line) {
  switch (fault) {
    case NameListFault::NotUtf8:
      return Joined({OnLine(line),
                     u"名前の一覧の文字がUTF-8ではありません。表計算ソフトからは「CSV UTF-8」で"
                     u"保存してください。"});
    case NameListFault::UnclosedQuote:
      return Joined({OnLine(line), u"「\"」で始まる名前が閉じていません。"});
    case NameListFault::NameOverLines:
      return Joined({OnLine(line), u"1人の名前が何行にもわたっています。"});
    case NameListFault::NameTooLong:
      return Joined({OnLine(line), DigitsOf(kMaxNameLength),
                     u"文字より長い名前があります。名前の列やファイルがちがっていないか確かめて"
                     u"ください。"});
    case NameListFault::ControlCharacter:
      return Joined(
          {OnLine(line), u"名前に制御文字が入っています。文字だけの名前にしてください。"});
    // No line prefix here: the limit is on the whole list, and both counts are grouped, e.g.
    // "1,000".
    case NameListFault::TooManyNames:
      return Joined({u"名前が", Grouped(kMaxSheets), u"人より多くあります。まとめて作れるのは",
                     Grouped(kMaxSheets), u"枚までです。"});
    // An empty list, and None, fall to the sentence after the switch.
    case NameListFault::NoNames:
    case NameListFault::None:
      break;
  }
  return u"名前の一覧に名前がありません。1行に1人ずつ入れてください。";
}

// Any fault other than a control character is told as a title over kMaxTitleLength, with the
// length the check measured.
std::u16string TitleMessage(const PrintedTextCheck& check) {
  if (check.fault == PrintedTextFault::ControlCharacter) {
    return u"プリントの名称に制御文字が入っています。文字だけの名称にしてください。";
  }
  return Joined({u"プリントの名称は", DigitsOf(kMaxTitleLength), u"文字までです（いまは",
                 DigitsOf(check.length), u"文字）。短くしてください。"});
}

// The two counts are only reported here; whether available falls short of needed is decided by the
// caller.
std::u16string TooFewProblemsMessage(std::int64_t available, std::int64_t needed,
                                     const SetChoices& choices, int sheets) {
  // A set of one sheet, or one that may repeat across its sheets, needs the sheet's problems only.
  const std::u16string without =
      choices.noRepeatInSet && sheets > 1
          ? Joined({DigitsOf(sheets), u"枚を通して同じ問題を出さないには"})
          : std::u16string(u"1枚の中で同じ問題を出さないには");
  return Joined({u"この設定でできる問題は", Grouped(available), u"通りですが、", without,
                 Grouped(needed),
                 u"通りいります。数の範囲を広げるか、枚数を減らすか、「問題が足りないときは、"
                 u"ほかの枚と同じ問題も使う」を選んでください。"});
}

}  // namespace tavimo
