#pragma once

#include <array>
#include <string_view>

namespace tavimo::class_set_dialog {

// The dialogs of 「まとめて作成…」, one for each kind of sheet, and their controls: scripts, dumps
// and the widgets use these names, the code uses what they mean.

inline constexpr std::string_view kNormalDialog = "MatomeSet";
inline constexpr std::string_view kColumnDialog = "MatomeSet2";

inline constexpr std::string_view kHeading = "Label1";  // "まとめて作成（普通）" / "（筆算）"
inline constexpr std::string_view kDrills = "Command8";  // "百ます計算・九九…"

// The settings the sheets are drawn by, as the settings dialog applied them, in words.
inline constexpr std::string_view kSettingsFrame = "Frame1";  // "問題の設定"
inline constexpr std::string_view kSettingsSummary = "Label2";
inline constexpr std::string_view kChangeSettings = "Command1";  // "数の設定…"

inline constexpr std::string_view kTitleFrame = "Frame2";  // "プリントの名称"
inline constexpr std::string_view kTitle = "Text1";

// How many sheets: a number of them, or one for each name of a list.
inline constexpr std::string_view kSheetsFrame = "Frame3";    // "枚数・名前"
inline constexpr std::string_view kBySheetCount = "Option1";  // "枚数"
inline constexpr std::string_view kSheetCount = "Text2";
inline constexpr std::string_view kSheetCountHint = "Label3";  // "枚（1～1000）"
inline constexpr std::string_view kByNames = "Option2";        // "名前の一覧から…"
inline constexpr std::string_view kNames = "Text3";            // one name a line
inline constexpr std::string_view kReadNames = "Command2";     // "ファイルから読む…"

// What the set holds no more than once, and what it leaves out.
inline constexpr std::string_view kChoicesFrame = "Frame4";  // "問題の選び方"
inline constexpr std::string_view kNoRepeatOnSheet = "Check1";
inline constexpr std::string_view kNoRepeatInSet = "Check2";
inline constexpr std::string_view kNoTrivialProblems = "Check3";
inline constexpr std::string_view kAllowRepeats = "Check4";  // when the settings hold too few

inline constexpr std::string_view kPaperFrame = "Frame5";  // "用紙"
inline constexpr std::string_view kPaperA4 = "Option3";
inline constexpr std::string_view kPaperB5 = "Option4";

inline constexpr std::string_view kAnswersFrame = "Frame6";  // "解答のページ"
inline constexpr std::string_view kAnswersAfterAll = "Option5";
inline constexpr std::string_view kAnswersAfterEach = "Option6";
inline constexpr std::string_view kNoAnswers = "Option7";

// Column dialog only: the answers worked out as on the board, or one line each.
inline constexpr std::string_view kColumnAnswersFrame = "Frame7";  // "筆算の解答"
inline constexpr std::string_view kWorkedAnswers = "Option8";
inline constexpr std::string_view kOneLineAnswers = "Option9";

// One sheet made again from the code printed in its corner.
inline constexpr std::string_view kCodeFrame = "Frame8";  // "番号から1枚だけ作り直す"
inline constexpr std::string_view kCode = "Text4";
inline constexpr std::string_view kCodeHint = "Label4";

inline constexpr std::string_view kNewProblems = "Command3";  // "問題を入れ替える"
inline constexpr std::string_view kPreview = "Command4";      // "プレビュー"
inline constexpr std::string_view kSavePdf = "Command5";      // "PDFに保存…"
inline constexpr std::string_view kPrint = "Command6";        // "印刷…"
inline constexpr std::string_view kClose = "Command7";        // "閉じる"

inline constexpr std::string_view kStatusLine = "StatusBar1";

// A click on the count or its hint chooses a number of sheets; on the list or its button, names.
inline constexpr std::array<std::string_view, 2> kSheetCountParts{kSheetCount, kSheetCountHint};
inline constexpr std::array<std::string_view, 2> kNamesParts{kNames, kReadNames};

}  // namespace tavimo::class_set_dialog
