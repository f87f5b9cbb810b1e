#pragma once

namespace tavimo {

// Each sheet comes as two: the problems a pupil fills in, and the answers to mark them by.
enum class SheetSide { Problems, Answers };

}  // namespace tavimo
