#pragma once

#include <string_view>

namespace tavimo::main_window {

// The main windows and their controls, by the names they were designed with: scripts, dumps and
// the widgets use these names, the code uses what they mean.

inline constexpr std::string_view kNormalWindow = "Tavimo";
inline constexpr std::string_view kColumnWindow = "Tavimo2";

inline constexpr std::string_view kProgramTitle = "Label7";  // "Tavimo"
inline constexpr std::string_view kColumnLabel = "Label1";   // "（筆算）", column window only

inline constexpr std::string_view kNext = "Command12";  // "次へ"
inline constexpr std::string_view kBack = "Command11";  // "戻る"
inline constexpr std::string_view kClear = "Command4";  // "クリア"
inline constexpr std::string_view kEnd = "Command3";    // "終了"

inline constexpr std::string_view kProblemSheet = "Text1";
inline constexpr std::string_view kAnswerSheet = "Text2";
inline constexpr std::string_view kPrintProblems = "Command1";  // "印刷" over the problem sheet
inline constexpr std::string_view kPrintAnswers = "Command2";   // "印刷" over the answer sheet

inline constexpr std::string_view kStatusLine = "StatusBar1";

inline constexpr std::string_view kSettingsItem = "ItemKazu";     // "数の設定"
inline constexpr std::string_view kFillSheet = "ItemFill";        // "残りをまとめて作る"
inline constexpr std::string_view kClassSetItem = "ItemSet";      // "まとめて作成…"
inline constexpr std::string_view kDrillsItem = "ItemDrill";      // "百ます計算・九九…"
inline constexpr std::string_view kEndItem = "ItemEnd";           // "終了"
inline constexpr std::string_view kTransferMenu = "ItemTen";      // "Wordへ転送"
inline constexpr std::string_view kTransferProblems = "ItemMon";  // "問題"
inline constexpr std::string_view kTransferAnswers = "ItenKai";   // "解答"
inline constexpr std::string_view kSavePdf = "ItemPdf";           // "PDFに保存…"
inline constexpr std::string_view kPreview = "ItemPreview";       // "印刷プレビュー"

// Column window only: the answer key with the 筆算 worked out, and the marks it shows.
inline constexpr std::string_view kKeyMenu = "ItemKeyMenu";  // "筆算の解答"
inline constexpr std::string_view kSaveKey = "ItemKey";      // "筆算の解答をPDFに保存…"
inline constexpr std::string_view kPreviewKey = "ItemKeyPreview";  // "筆算の解答をプレビュー"
inline constexpr std::string_view kCarryMarks = "ItemCarryMarks";  // "繰り上がりの印を書く"
inline constexpr std::string_view kBorrowMarks = "ItemBorrowMarks";  // "繰り下がりの印を書く"

}  // namespace tavimo::main_window
