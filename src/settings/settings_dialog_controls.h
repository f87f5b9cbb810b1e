#pragma once

#include <array>
#include <string_view>

namespace tavimo::settings_dialog {

// The settings dialogs' windows and controls, by the names they were designed with: scripts,
// dumps and the widgets use these names, the code uses what they mean.

inline constexpr std::string_view kNormalDialog = "KazuSet";
inline constexpr std::string_view kColumnDialog = "KazuSet2";

inline constexpr std::string_view kHeading = "Label1";  // "Tavimoの設定（普通）" / "（筆算）"

inline constexpr std::string_view kTitleFrame = "Frame4";  // "プリントの名称"
inline constexpr std::string_view kTitle = "Text3";

inline constexpr std::string_view kOperationFrame = "Frame1";  // "計算の選択"
inline constexpr std::string_view kAddition = "Option3";
inline constexpr std::string_view kSubtraction = "Option4";
inline constexpr std::string_view kRandomAddSubtract = "Option5";  // "足し引き（ランダム）"
inline constexpr std::string_view kMultiplication = "Option6";
inline constexpr std::string_view kDivision = "Option7";

// The options that choose the operation, in the order they stand.
inline constexpr std::array<std::string_view, 5> kOperations{
    kAddition, kSubtraction, kRandomAddSubtract, kMultiplication, kDivision};

inline constexpr std::string_view kRangeFrame = "Frame2";  // "数の設定"
inline constexpr std::string_view kFreeRange = "Option8";  // the minimum and maximum boxes
inline constexpr std::string_view kMinimumLabel = "Label5";
inline constexpr std::string_view kMinimum = "Text1";
inline constexpr std::string_view kRangeDash = "Label6";
inline constexpr std::string_view kMaximumLabel = "Label2";
inline constexpr std::string_view kMaximum = "Text2";
inline constexpr std::string_view kRangeHint = "Label3";  // "（0～9999）"
// The digit-count pairs: the option of range mode m is kDigitPairs[m - 1].
inline constexpr std::array<std::string_view, 9> kDigitPairs{"Option11", "Option12", "Option13",
                                                             "Option14", "Option15", "Option16",
                                                             "Option17", "Option18", "Option19"};

// The option of a range mode: the free range for 0, a digit-count pair for 1 to 9.
constexpr std::string_view RangeOption(int mode) {
  return mode >= 1 && mode <= 9 ? kDigitPairs[static_cast<std::size_t>(mode - 1)] : kFreeRange;
}

inline constexpr std::string_view kCarryFrame = "Frame3";   // "繰り上がり・繰り下がり"
inline constexpr std::string_view kCarryMixed = "Option1";  // "混ぜる"
inline constexpr std::string_view kCarryNone = "Option2";   // "無し"
inline constexpr std::string_view kCarryRequired = "Option20";  // "有り（1カ所以上）"

inline constexpr std::string_view kProblemCountFrame = "Frame5";  // "問題数・文字の大きさ"
inline constexpr std::string_view kFifteenProblems = "Option10";
inline constexpr std::string_view kTwelveProblems = "Option9";

// A click on the free range's boxes or their labels chooses the free range.
inline constexpr std::array<std::string_view, 5> kFreeRangeParts{
    kMinimumLabel, kMinimum, kRangeDash, kMaximumLabel, kMaximum};

inline constexpr std::string_view kSwitchKind = "Command2";  // "筆算問題へ" / "普通問題へ"
inline constexpr std::string_view kSwitchNote = "Label4";
inline constexpr std::string_view kDone = "Command1";  // "完了"

}  // namespace tavimo::settings_dialog
