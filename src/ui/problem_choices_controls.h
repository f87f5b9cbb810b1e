#pragma once

#include <array>
#include <string_view>

#include "core/problem_choices.h"

namespace tavimo::problem_choices_form {

// The forms of 「問題の種類…」, one for each kind of sheet, and their controls: scripts and the
// widgets use these names, the code uses what they mean.

inline constexpr std::string_view kNormalForm = "ShuruiSet";
inline constexpr std::string_view kColumnForm = "ShuruiSet2";

inline constexpr std::string_view kHeading = "Label1";  // "問題の種類（普通）" / "（筆算）"

// What a division leaves, and its check line.
inline constexpr std::string_view kRemainderFrame = "Frame1";  // "割り算のあまり"
inline constexpr std::string_view kNoRemainder = "Option1";
inline constexpr std::string_view kEveryRemainder = "Option2";
inline constexpr std::string_view kMixedRemainder = "Option3";
inline constexpr std::string_view kCheckLine = "Check1";
inline constexpr std::string_view kRemainderNote = "Label2";  // why the frame is grey

// The types, one check box each in the order of kProblemTypes.
inline constexpr std::string_view kTypesFrame = "Frame2";  // "問題の型"
inline constexpr std::array<std::string_view, 6> kTypeChecks{"Check2", "Check3", "Check4",
                                                             "Check5", "Check6", "Check7"};
inline constexpr std::string_view kTypesNote = "Label3";  // why some types are grey

// Each number's own range and the answer's, a box for each end; empty boxes keep the settings'.
inline constexpr std::string_view kBoundsFrame = "Frame3";  // "数の範囲"
inline constexpr std::string_view kFirstLabel = "Label4";
inline constexpr std::string_view kFirstMinimum = "Text1";
inline constexpr std::string_view kFirstMaximum = "Text2";
inline constexpr std::string_view kSecondLabel = "Label5";
inline constexpr std::string_view kSecondMinimum = "Text3";
inline constexpr std::string_view kSecondMaximum = "Text4";
inline constexpr std::string_view kAnswerLabel = "Label6";
inline constexpr std::string_view kAnswerMinimum = "Text5";
inline constexpr std::string_view kAnswerMaximum = "Text6";
inline constexpr std::string_view kBoundsHint = "Label7";

inline constexpr std::string_view kSheetFrame = "Frame4";  // "1枚の中の問題"
inline constexpr std::string_view kNoRepeatOnSheet = "Check8";
inline constexpr std::string_view kNoTrivialProblems = "Check9";

inline constexpr std::string_view kDefaults = "Command1";  // "すべて元に戻す"
inline constexpr std::string_view kOk = "Command2";        // "OK"
inline constexpr std::string_view kCancel = "Command3";    // "キャンセル"

inline constexpr std::string_view kStatusLine = "StatusBar1";

// The button that opens the form from the settings dialogs and the class-set dialogs: one name in
// each, beside their designed controls.
inline constexpr std::string_view kOpenButton = "CommandShurui";

}  // namespace tavimo::problem_choices_form
