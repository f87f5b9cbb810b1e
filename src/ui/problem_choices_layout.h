#pragma once

#include <string_view>
#include <vector>

#include "core/problem_choices.h"
#include "core/sheet_kind.h"
#include "ui/control.h"
#include "ui/form.h"

namespace tavimo {

// The form of 「問題の種類…」 as designed, with every choice at its default.
TwipSize ProblemChoicesClientSize();
std::vector<Control> ProblemChoicesControls(SheetKind kind);

// The caption of a type's check box: what the type is, and the operation it sorts.
std::u16string_view ProblemTypeCaption(ProblemType type);

}  // namespace tavimo
