#include "class_set/class_set_settings.h"

namespace tavimo {

ClassSetSettings ClassSetSettingsOf(const WorksheetState& state, SheetKind kind) {
  return {SettingsOf(state, kind), state.PrintTitle};
}

}  // namespace tavimo
