#pragma once

#include <string_view>

namespace tavimo {

// What "次へ", the settings dialog's "完了" and a class set say when the settings in force allow
// no problem at all.
inline constexpr std::u16string_view kNoProblemFits =
    u"この設定に合う問題はありません。「数の設定」で数の範囲や繰り上がり・繰り下がりを変えて"
    u"ください。";

}  // namespace tavimo
