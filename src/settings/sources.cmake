target_sources(tavimo_core PRIVATE
  settings/apply_settings.cpp
  settings/box_number.cpp
  settings/dialog_rules.cpp
  settings/switch_sheet_kind.cpp
)
