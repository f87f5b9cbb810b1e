#pragma once

namespace tavimo {

// The paper a document may ask for, portrait: A4, or B5 as Japanese schools use it (JIS B5,
// 182 × 257 mm).
enum class PaperSize { A4, B5 };

}  // namespace tavimo
