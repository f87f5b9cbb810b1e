#pragma once

#include <string>

namespace tavimo {

// The faces the sheets are designed for; where a machine lacks them, the renderer and the printer
// take the closest faces they have.
inline const std::u16string kProportionalGothic = u"ＭＳ Ｐゴシック";
// Every full-width character takes one cell: the column problem sheet lines up only in this one.
inline const std::u16string kFixedPitchGothic = u"ＭＳ ゴシック";

}  // namespace tavimo
