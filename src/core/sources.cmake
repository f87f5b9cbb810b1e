target_sources(tavimo_core PRIVATE
  core/exact_draw.cpp
  core/json_writer.cpp
  core/operand_rules.cpp
  core/random_source.cpp
  core/sheet_header.cpp
  core/sheet_text.cpp
  core/worksheet_state.cpp
)
