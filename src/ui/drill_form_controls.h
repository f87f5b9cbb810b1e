#pragma once

#include <array>
#include <string_view>

namespace tavimo::drill_form {

// 「百ます計算・九九…」: the daily drills as a class's set. The frames it shares with the class-set
// dialog (title, sheets or names, paper, answers, code, the commands, the status line) keep that
// dialog's names (class_set_dialog_controls.h); its own go on from there. Scripts, dumps and the
// widgets use these names, the code uses what they mean.

inline constexpr std::string_view kForm = "DrillSet";

inline constexpr std::string_view kHeading = "Label1";  // "百ます計算・九九"

inline constexpr std::string_view kDrillFrame = "Frame9";    // "ドリル"
inline constexpr std::string_view kGrid = "Option10";        // "百ます計算"
inline constexpr std::string_view kTimesTable = "Option11";  // "九九"

// 百ます計算: the operation, the side, how the class gets its grids, and the page.
inline constexpr std::string_view kOperationFrame = "Frame10";  // "百ます計算の計算"
inline constexpr std::array<std::string_view, 4> kOperations{"Option12", "Option13", "Option14",
                                                             "Option15"};  // ＋ － × ÷
inline constexpr std::string_view kSizeFrame = "Frame11";                  // "ますの数"
inline constexpr std::array<std::string_view, 4> kSizes{"Option16", "Option17", "Option18",
                                                        "Option19"};  // 10 8 6 5
inline constexpr std::string_view kHandOutFrame = "Frame12";          // "配り方"
inline constexpr std::string_view kEachOwnGrid = "Option20";
inline constexpr std::string_view kSameGrid = "Option21";
inline constexpr std::string_view kRepeatedGrid = "Option22";
inline constexpr std::string_view kDays = "Text5";
inline constexpr std::string_view kDaysHint = "Label5";        // "枚ずつ（1～1000）"
inline constexpr std::string_view kGridPageFrame = "Frame13";  // "百ます計算の用紙"
inline constexpr std::string_view kLeftHanded = "Check5";
inline constexpr std::string_view kRecordSheet = "Check6";

// 九九: the 段, their order, the facts on a sheet, and the weights.
inline constexpr std::string_view kDanFrame = "Frame14";  // "九九の段"
inline constexpr std::array<std::string_view, 9> kDan{
    "Check7", "Check8", "Check9", "Check10", "Check11", "Check12", "Check13", "Check14", "Check15"};
inline constexpr std::string_view kOrderFrame = "Frame15";  // "順番"
inline constexpr std::string_view kOrderUp = "Option23";
inline constexpr std::string_view kOrderDown = "Option24";
inline constexpr std::string_view kOrderShuffled = "Option25";
inline constexpr std::string_view kLengthFrame = "Frame16";  // "1枚の問題数"
inline constexpr std::string_view kFifteen = "Option26";
inline constexpr std::string_view kTwelve = "Option27";
inline constexpr std::string_view kAllFacts = "Option28";
inline constexpr std::string_view kWeakFactsFrame = "Frame17";  // "まちがえやすい九九"
inline constexpr std::string_view kWeakFacts = "Check16";

// A click on the days box or its hint chooses one grid on several sheets.
inline constexpr std::array<std::string_view, 2> kDaysParts{kDays, kDaysHint};

}  // namespace tavimo::drill_form
