#pragma once

namespace tavimo {

// A normal sheet has one problem a line; a column sheet lays its problems out as 筆算, three to a
// row.
enum class SheetKind { Normal, Column };

}  // namespace tavimo
