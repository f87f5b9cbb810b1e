#pragma once

#include <string>
#include <string_view>

#include "drill/drill_request.h"

namespace tavimo {

// Why 「百ます計算・九九…」 makes no set, in Japanese sentences that say what to change.
std::u16string DrillRefusalMessage(const DrillFault& fault);

// A code typed into the form that names no drill sheet.
inline constexpr std::u16string_view kNoDrillCode =
    u"この番号は読めません。百ます計算・九九のプリントの右下の番号を、そのまま入れてください。";

}  // namespace tavimo
