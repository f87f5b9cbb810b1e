#pragma once

#include <string>
#include <vector>

#include "output/page_model.h"

namespace tavimo {

// Printed pages as one line of JSON, for whoever draws them elsewhere (the browser):
//   {"paper":{"width":595,"height":842},
//    "faces":{"ＭＳ ゴシック":{"baseline":0.88},…},
//    "pages":[{"texts":[{"left":…,"top":…,"text":"…","face":"…","points":12,"ink":"#000000",
//                        "bold":false},…],
//              "lines":[{"x1":…,"y1":…,"x2":…,"y2":…,"width":0.5,"ink":"#c00000"},…]},…]}
// In points from the paper's top left corner, to a thousandth. A text's top is the top of its em
// box (one line of its size high), its baseline lying at the face's baseline share of the em
// below; a line's ends are square, as the desktop's pen draws them, and a box is its four lines.
std::string PagesJson(const Paper& paper, const std::vector<Page>& pages);

}  // namespace tavimo
