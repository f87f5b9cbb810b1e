#pragma once

#include <optional>

#include "core/carry_rule.h"
#include "core/operation.h"
#include "core/settings_fault.h"
#include "core/sheet_kind.h"
#include "core/worksheet_state.h"

namespace tavimo {

// What a settings dialog applies, typed. The range mode is the state's: 0 (kRangeFree) or a
// digit-count pair 1 .. 9.
struct SheetSettings {
  SheetKind kind = SheetKind::Normal;
  Operation operation = Operation::Addition;
  int rangeMode = kRangeFree;
  int minimum = 1;  // the free range, read when rangeMode is kRangeFree
  int maximum = 9;
  CarryRule carryRule = CarryRule::Mixed;
  int problemsPerSheet = 15;

  // The first reason the dialogs would never apply these settings, or nothing when they would.
  std::optional<SettingsFault> Validate() const;

  bool operator==(const SheetSettings&) const = default;
};

// The settings as "完了" left them in the state, on a sheet of the given kind: the one place the
// state's codes become typed settings.
SheetSettings SettingsOf(const WorksheetState& state, SheetKind kind);

}  // namespace tavimo
